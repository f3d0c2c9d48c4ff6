// The pieces of the boundary that need no library: identities, the member
// guard, the client's check and the holder.
#include "Client.h"
#include "ErrorReport.h"
#include "Server.h"

#include <QSet>
#include <QtTest>

#include <optional>
#include <stdexcept>
#include <unordered_set>

namespace {

// An interface and class defined inside the test, so the module's parts can be checked without
// loading a library.
struct _clsProbe : com::IDispatch {
    static constexpr com::Guid interfaceId = com::guid("{52BC7B4B-65A4-48C6-A21E-AD1612A9FB99}");
    virtual com::Status Ping(int32_t* result) = 0;
};

// Counts clsProbe's Terminate calls; holderCountsReferences resets it before use.
int gEnded = 0;

class clsProbe : public com::Object<_clsProbe> {
public:
    com::Status Ping(int32_t* result) override
    {
        *result = 1;
        return com::S_OK;
    }

protected:
    void Terminate() override { ++gEnded; }
};

// The module this test program serves itself. serverModule below returns it, which is why errors
// without a source of their own are expected to carry "Contract".
com::Module gModule({com::guid("{7EB000AC-7422-4CB8-8D98-B480D40E78F3}"), QStringLiteral("Contract"), QStringLiteral("1.0"), QString()},
                    {com::classEntry<clsProbe>(com::guid("{DAE7A3B5-F4F6-483A-A39E-E734BBF2D5F3}"), QStringLiteral("Contract.clsProbe"))});

} // namespace

com::Module& com::serverModule() { return gModule; }

using Body = std::function<void()>;
// Without this declaration, std::function could not be a QTest data column.
Q_DECLARE_METATYPE(Body)

class TestContract : public QObject {
    Q_OBJECT
private slots:
    void guidText_data();
    void guidText();
    void guidRejects_data();
    void guidRejects();
    void guidCompareAndHash();
    void guardTurnsErrorsIntoStatus_data();
    void guardTurnsErrorsIntoStatus();
    void callerErrorsInsideAMemberStayTheCallers();
    void checkWithoutErrorInfo();
    void holderCountsReferences();
    void factoryOfTheModule();
};

void TestContract::guidText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("braced upper") << "{04D80FDC-3842-450C-A2B1-E2FE88AE71ED}" << "{04D80FDC-3842-450C-A2B1-E2FE88AE71ED}";
    // Lower case and missing braces are accepted, and toString gives the braced upper-case form.
    QTest::newRow("lower without braces") << "04d80fdc-3842-450c-a2b1-e2fe88ae71ed" << "{04D80FDC-3842-450C-A2B1-E2FE88AE71ED}";
    QTest::newRow("leading zeros") << "{00000001-0002-0003-0004-000000000005}" << "{00000001-0002-0003-0004-000000000005}";
}

void TestContract::guidText()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    const std::optional<com::Guid> g = com::Guid::fromString(text);
    QVERIFY(g);
    QCOMPARE(g->toString(), formatted);
    // Parsing the formatted text again gives an equal Guid, so fromString and toString agree.
    QCOMPARE(com::Guid::fromString(g->toString()), g);
}

void TestContract::guidRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // One hex digit short in the last group.
    QTest::newRow("short") << "{04D80FDC-3842-450C-A2B1-E2FE88AE71E}";
    QTest::newRow("not hex") << "{04D80FDC-3842-450C-A2B1-E2FE88AE71EG}";
    QTest::newRow("hyphen misplaced") << "{04D80FDC3-842-450C-A2B1-E2FE88AE71ED}";
    // A lone opening brace is refused, although text with no braces at all is accepted.
    QTest::newRow("one brace") << "{04D80FDC-3842-450C-A2B1-E2FE88AE71ED";
}

void TestContract::guidRejects()
{
    QFETCH(QString, text);
    QVERIFY(!com::Guid::fromString(text));
}

void TestContract::guidCompareAndHash()
{
    constexpr com::Guid a = com::guid("{04D80FDC-3842-450C-A2B1-E2FE88AE71ED}");
    constexpr com::Guid b = com::guid("{04D80FDC-3842-450C-A2B1-E2FE88AE71EE}");
    // Parsing, comparison and isNull all work at compile time; a default Guid is null.
    static_assert(a != b && a < b && !a.isNull() && com::Guid{}.isNull());
    // Equal Guids must hash alike for the std and Qt sets below to merge the duplicate a or b into
    // one entry.
    QCOMPARE(com::qHash(a), com::qHash(*com::Guid::fromString(a.toString())));
    std::unordered_set<com::Guid> set{a, b, a};
    QCOMPARE(set.size(), std::size_t(2));
    QSet<com::Guid> qset{a, b, b};
    QCOMPARE(qset.size(), 2);
}

void TestContract::guardTurnsErrorsIntoStatus_data()
{
    QTest::addColumn<Body>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("description");
    QTest::newRow("raised error") << Body([] { rt::raise(rt::ComponentErrorBase + 30070, "Utilities.Time", "TimeToSeconds Error"); })
                                  << (rt::ComponentErrorBase + 30070) << "Utilities.Time" << "TimeToSeconds Error";
    QTest::newRow("platform error") << Body([] { rt::raise(rt::errSubscriptOutOfRange, "Utilities"); }) << 9 << "Utilities"
                                    << "Subscript out of range";
    // An error numbered 0 becomes E_FAIL, so a failure can never come back as S_OK.
    QTest::newRow("error numbered 0 still fails") << Body([] { throw rt::Error(0, "s", "d"); }) << com::E_FAIL << "s" << "d";
    // Without a source of their own, errors are named after the library whose member raised them.
    QTest::newRow("platform error without source") << Body([] { rt::raise(rt::errObjectNotSet); }) << 91 << "Contract"
                                                   << rt::errorText(rt::errObjectNotSet);
    // Standard exceptions get platform numbers: bad_alloc gives 7, "Out of memory"; any other
    // gives 51 with what() as the description. Both are named after this module.
    QTest::newRow("out of memory") << Body([] { throw std::bad_alloc(); }) << 7 << "Contract" << "Out of memory";
    QTest::newRow("other exception") << Body([] { throw std::runtime_error("broken"); }) << 51 << "Contract" << "broken";
}

void TestContract::guardTurnsErrorsIntoStatus()
{
    QFETCH(Body, body);
    QFETCH(int, status);
    QFETCH(QString, source);
    QFETCH(QString, description);
    const com::Status got = com::guard(body);
    QCOMPARE(got, status);
    try {
        // check raises a failed status again as an rt::Error, getting source and description back
        // from the error info that guard left.
        com::check(got);
        QFAIL("a failed status was not raised");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, status);
        QCOMPARE(e.Source, source);
        QCOMPARE(e.Description, description);
    }
    // The error info was taken by the check.
    QVERIFY(!com::TakeErrorInfo());
    QCOMPARE(com::guard([] {}), com::S_OK);
}

void TestContract::callerErrorsInsideAMemberStayTheCallers()
{
    // The caller's handler runs while the member yields, and reports its own error.
    std::optional<rt::Error> handled;
    // An error caught inside the body never reaches guard, which returns S_OK; the caught error
    // stays whole for the caller's own report.
    QCOMPARE(com::guard([&] {
                 try {
                     rt::raise(rt::errObjectNotSet);
                 } catch (const rt::Error& e) {
                     handled = e;
                 }
             }),
             com::S_OK);
    QVERIFY(handled);
    const QString report = rt::errorReport(*handled, QStringLiteral("Wordglen"), QStringLiteral("clsGrid"),
                                           QStringLiteral("Find"), QStringLiteral("1.00"));
    // Only the report's first line, up to CR LF, is compared.
    QCOMPARE(report.section(QStringLiteral("\r\n"), 0, 0), QStringLiteral("Wordglen.Wordglen.clsGrid.Find 1.00"));
}

void TestContract::checkWithoutErrorInfo()
{
    // With the error info cleared, check has only the number to go on, and the description comes
    // from the platform's own error text.
    com::ClearErrorInfo();
    com::check(com::S_OK);
    try {
        com::check(rt::errFileNotFound);
        QFAIL("not raised");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errFileNotFound));
        QCOMPARE(e.Description, QStringLiteral("File not found"));
    }
}

void TestContract::holderCountsReferences()
{
    gEnded = 0;
    {
        // attach takes over the new object's first reference without adding one, so dropping the
        // last holder ends the object.
        auto p = com::Ptr<_clsProbe>::attach(new clsProbe);
        QCOMPARE(gModule.objectCount(), 1);
        com::Ptr<_clsProbe> copy = p;
        com::Ptr<_clsProbe> moved = std::move(copy);
        // A move leaves its source empty and adds no reference; the copy above added one.
        QVERIFY(!copy);
        QVERIFY(moved == p);
        p.reset();
        // moved still holds a reference after p is reset, so the object lives and the module
        // refuses to unload.
        QCOMPARE(gEnded, 0);
        QCOMPARE(gModule.canUnloadNow(), com::S_FALSE);
        int32_t r = 0;
        QCOMPARE(moved->Ping(&r), com::S_OK);
        QCOMPARE(moved.query<com::IDispatch>().get(), static_cast<com::IDispatch*>(moved.get()));
        uint32_t count = 9;
        // The object's IDispatch part reports no type information, and Invoke returns E_NOTIMPL.
        QCOMPARE(moved->GetTypeInfoCount(&count), com::S_OK);
        QCOMPARE(count, 0u);
        QCOMPARE(moved->Invoke(0, com::IUnknown::interfaceId, 0, 0, nullptr, 0, nullptr), com::E_NOTIMPL);
    }
    // Leaving the scope dropped the last reference: Terminate ran once, no objects are alive, and
    // the module may unload.
    QCOMPARE(gEnded, 1);
    QCOMPARE(gModule.objectCount(), 0);
    QCOMPARE(gModule.canUnloadNow(), com::S_OK);
}

void TestContract::factoryOfTheModule()
{
    const com::Guid classId = com::guid("{DAE7A3B5-F4F6-483A-A39E-E734BBF2D5F3}");
    void* object = nullptr;
    // A class the module does not offer gives CLASS_E_CLASSNOTAVAILABLE.
    QCOMPARE(gModule.getClassObject(&com::IUnknown::interfaceId, &com::IClassFactory::interfaceId, &object),
             com::CLASS_E_CLASSNOTAVAILABLE);
    QCOMPARE(gModule.getClassObject(&classId, &com::IClassFactory::interfaceId, &object), com::S_OK);
    auto* factory = static_cast<com::IClassFactory*>(object);
    void* instance = nullptr;
    QCOMPARE(factory->CreateInstance(nullptr, _clsProbe::interfaceId, &instance), com::S_OK);
    // object still held the factory here; a refused interface sets the out-pointer to null, while
    // the factory variable keeps its own copy.
    QCOMPARE(factory->CreateInstance(nullptr, com::IClassFactory::interfaceId, &object), com::E_NOINTERFACE);
    QVERIFY(!object);
    // The factory's lock keeps the module loaded without an instance.
    QCOMPARE(factory->LockServer(true), com::S_OK);
    static_cast<_clsProbe*>(instance)->Release();
    // The instance is already released, so only the factory's lock keeps the module from
    // unloading. Unlocking and releasing the factory lets it unload.
    QCOMPARE(gModule.canUnloadNow(), com::S_FALSE);
    factory->LockServer(false);
    factory->Release();
    QCOMPARE(gModule.canUnloadNow(), com::S_OK);
}

// A QCoreApplication without a GUI is enough, as nothing here draws.
QTEST_GUILESS_MAIN(TestContract)
#include "tst_Contract.moc"
