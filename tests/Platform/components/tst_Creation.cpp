/*
 * Checks how component objects are created from a class identity, and how they behave once made,
 * against a test server library built beside this binary. Each test starts with the server
 * unregistered and the program folder empty, both set in init. Creation can then succeed only
 * after a test registers the server, points the program folder at the server's folder, or relies
 * on the fallback library name set once in initTestCase. Failures are checked as the rt::Error
 * values that creation and com::check raise, caught by raisedBy. Later tests follow objects
 * through interface queries, release of the last holder and unloading of the library.
 */
#include "Client.h"
#include "Program.h"
#include "Registry.h"
#include "TestServer.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The test server is built beside this test, never linked: TEST_SERVER_PATH.
static const QString kServer = QFileInfo(QStringLiteral(TEST_SERVER_PATH)).canonicalFilePath();

// Runs f and returns the rt::Error it throws, so a test can compare its Number, Source and
// Description; other exception types pass through uncaught.
template <class F>
static rt::Error raisedBy(F&& f)
{
    try {
        f();
    } catch (const rt::Error& e) {
        return e;
    }
    // Number 0 is the sign that f raised nothing, so a comparison against any expected error
    // number fails and shows this description.
    return rt::Error(0, QString(), QStringLiteral("nothing raised"));
}

class TestCreation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void createdThroughRegistry();
    void createdThroughProgramFolder();
    void missingLibraryRaises429_data();
    void missingLibraryRaises429();
    void unsupportedInterfaceRaises430();
    void failingMemberRaisesItsError();
    void membersCrossTheBoundary();
    void olderIdentityIsTheSameObject();
    void startUpRunsOncePerLoad();
    void lastReleaseRunsTheEnd();
    void unloadsOnlyWithoutInstances();

private:
    // Registry folder for every test in this class; QTemporaryDir deletes it when the test object
    // goes away.
    QTemporaryDir mRegistry;
    // Kept empty so that a program folder pointed here never holds a library.
    QTemporaryDir mEmptyFolder;
};

void TestCreation::initTestCase()
{
    // Fails the whole run early, showing the configured path, when the server was not built where
    // expected.
    QVERIFY2(QFileInfo(kServer).isFile(), TEST_SERVER_PATH);
    com::setRegistryFolder(mRegistry.path());
    // Only the file name is given, so the test expects it to be looked up in whatever program
    // folder is current.
    com::setFallbackLibrary(QFileInfo(kServer).fileName());
}

void TestCreation::init()
{
    // Neither registered nor in the program folder, unless a test says so.
    com::UnregisterServer(kServer);
    // Resets any program folder that an earlier test pointed at the server's folder.
    rt::setProgramFolder(mEmptyFolder.path());
}

void TestCreation::createdThroughRegistry()
{
    // Starts unregistered because init unregisters the server.
    QCOMPARE(com::registeredLibrary(CLSID_clsCounter), QString());
    com::RegisterServer(kServer);
    QCOMPARE(com::registeredLibrary(CLSID_clsCounter), kServer);
    QCOMPARE(com::registeredLibrary(CLSID_clsGreeter), kServer);
    // The registry is a single INI file in the folder set in initTestCase.
    QCOMPARE(com::registryFile(), mRegistry.filePath(QStringLiteral("wordglen-components.ini")));
    {
        // Reads the file directly, in its own scope, to check that registration writes class, type
        // library and interface groups.
        QSettings file(com::registryFile(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Class.04D80FDC-3842-450C-A2B1-E2FE88AE71ED/Name")).toString(),
                 QStringLiteral("TestServer.clsCounter"));
        QCOMPARE(file.value(QStringLiteral("TypeLibrary.CB059202-D55F-4661-AB62-F7CABEA398F3/Version")).toString(),
                 QStringLiteral("1.1"));
        QVERIFY(file.childGroups().contains(QStringLiteral("Interface.7C2E1753-2F63-45DD-8AD0-6CF84BC5E7FB")));
    }

    // Found through the registry alone, since the program folder is empty.
    com::Ptr<_clsCounter> counter = com::CreateObject<_clsCounter>(CLSID_clsCounter);
    QVERIFY(counter);
    int16_t count = 0;
    com::check(counter->Add(3, &count));
    QCOMPARE(count, int16_t(3));

    // Unregistering removes the class group from the file, not only the lookup result.
    com::UnregisterServer(kServer);
    QCOMPARE(com::registeredLibrary(CLSID_clsCounter), QString());
    QVERIFY(!QSettings(com::registryFile(), QSettings::IniFormat).childGroups().contains(
        QStringLiteral("Class.04D80FDC-3842-450C-A2B1-E2FE88AE71ED")));
}

void TestCreation::createdThroughProgramFolder()
{
    // With nothing registered and an empty program folder, creation raises errCantCreateObject.
    QCOMPARE(raisedBy([] { com::CreateObject<_clsGreeter>(CLSID_clsGreeter); }).Number, int32_t(rt::errCantCreateObject));
    // After this, the fallback file name set in initTestCase is expected to be found in the
    // server's folder without any registration.
    rt::setProgramFolder(QFileInfo(kServer).absolutePath());
    com::Ptr<_clsGreeter> greeter = com::CreateObject<_clsGreeter>(CLSID_clsGreeter);
    QString text;
    com::check(greeter->Greet(QStringLiteral("Ruth"), &text));
    QCOMPARE(text, QStringLiteral("Hello, Ruth"));
}

void TestCreation::missingLibraryRaises429_data()
{
    // Written over the Library value of the counter class before creating; empty leaves the
    // registry untouched.
    QTest::addColumn<QString>("registered");   // a library path written in the registry, or none
    // "runtime" points the folder at the runtime library's folder, taken from the environment.
    QTest::addColumn<QString>("programFolder"); // "server": the test server's folder
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<bool>("unknownClass");
    QTest::addColumn<QString>("reason");
    QTest::newRow("neither registered nor in the program folder") << "" << "" << "" << false << "does not exist";
    // The registry names a path that does not exist, and the error text is expected to repeat that
    // path.
    QTest::newRow("registered library gone") << "/nonexistent/libgone.so" << "" << "" << false << "/nonexistent/libgone.so";
    // The fallback names the runtime library, which loads but is not a component library.
    QTest::newRow("not a component library") << "" << "runtime" << "libplatform_runtime.so" << false << "not a component library";
    // The server's folder is found, but it is asked for an unregistered class identity.
    QTest::newRow("class not offered") << "" << "server" << "" << true << "does not offer the class";
}

void TestCreation::missingLibraryRaises429()
{
    QFETCH(QString, registered);
    QFETCH(QString, programFolder);
    QFETCH(QString, fallback);
    QFETCH(bool, unknownClass);
    QFETCH(QString, reason);
    // Only the last row asks for CLSID_Unknown; the others ask for the counter class.
    const com::Guid classId = unknownClass ? CLSID_Unknown : CLSID_clsCounter;
    if (!registered.isEmpty()) {
        QSettings file(com::registryFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("Class.04D80FDC-3842-450C-A2B1-E2FE88AE71ED/Library"), registered);
    }
    if (programFolder == QLatin1String("server")) rt::setProgramFolder(QFileInfo(kServer).absolutePath());
    if (programFolder == QLatin1String("runtime")) rt::setProgramFolder(qEnvironmentVariable("WORDGLEN_PROGRAM_DIR"));
    if (!fallback.isEmpty()) com::setFallbackLibrary(fallback);

    const rt::Error e = raisedBy([&] { com::CreateObject<_clsCounter>(classId); });
    // Restored before any check, because a failing QCOMPARE returns at once and would otherwise
    // leave the changed fallback in place for later tests.
    com::setFallbackLibrary(QFileInfo(kServer).fileName());
    QCOMPARE(e.Number, int32_t(rt::errCantCreateObject));
    // Each description starts with the standard text for that error, then names the class identity
    // and the row's reason.
    QVERIFY2(e.Description.startsWith(rt::errorText(rt::errCantCreateObject)), qPrintable(e.Description));
    QVERIFY2(e.Description.contains(classId.toString()), qPrintable(e.Description));
    QVERIFY2(e.Description.contains(reason), qPrintable(e.Description));
}

void TestCreation::unsupportedInterfaceRaises430()
{
    com::RegisterServer(kServer);
    // The counter class exists but does not offer the greeter interface, so the expected error is
    // errNoInterface rather than errCantCreateObject.
    const rt::Error e = raisedBy([] { com::CreateObject<_clsGreeter>(CLSID_clsCounter); });
    QCOMPARE(e.Number, int32_t(rt::errNoInterface));
}

void TestCreation::failingMemberRaisesItsError()
{
    com::RegisterServer(kServer);
    com::Ptr<_clsCounter> counter = com::CreateObject<_clsCounter>(CLSID_clsCounter);
    // Fail hands back a failing status instead of throwing; only com::check turns it into an
    // rt::Error.
    const com::Status status = counter->Fail();
    QCOMPARE(status, errFail);
    const rt::Error e = raisedBy([&] { com::check(status); });
    // The number, source and description the server set are expected to arrive unchanged.
    QCOMPARE(e.Number, int32_t(-2147191484));
    QCOMPARE(e.Source, QStringLiteral("TestServer.Counter"));
    QCOMPARE(e.Description, QStringLiteral("Fail Error"));

    // A platform error inside a member arrives as it is: 32767 + 1 overflows.
    int16_t count = 0;
    // 32767 is the largest int16_t value, so the next Add of 1 overflows inside the server.
    com::check(counter->Add(32767, &count));
    const rt::Error overflow = raisedBy([&] { com::check(counter->Add(1, &count)); });
    QCOMPARE(overflow.Number, int32_t(rt::errOverflow));
    QCOMPARE(overflow.Source, QStringLiteral("TestServer.Counter"));
    QCOMPARE(overflow.Description, QStringLiteral("Overflow"));
    // The output argument is left at 32767, the value from the earlier successful call.
    QCOMPARE(count, int16_t(32767)); // the failed call handed nothing back

    // A call after a failure starts clean.
    com::check(counter->Add(-7, &count));
    // 32767 - 7 = 32760, so the server kept its count after the overflow and raised nothing this
    // time.
    QCOMPARE(count, int16_t(32760));

    // A call through an empty holder is 91.
    counter.reset();
    // After reset the holder is empty, and a call through it is expected to raise errObjectNotSet
    // rather than dereference null.
    QCOMPARE(raisedBy([&] { counter->Fail(); }).Number, int32_t(rt::errObjectNotSet));
}

void TestCreation::membersCrossTheBoundary()
{
    com::RegisterServer(kServer);
    com::Ptr<_clsGreeter> greeter = com::CreateObject<_clsGreeter>(CLSID_clsGreeter);
    QString word = QStringLiteral("amen");
    // An in-out string argument is changed by the server and handed back.
    com::check(greeter->Shout(&word));
    QCOMPARE(word, QStringLiteral("AMEN!"));

    QObject probe;
    probe.setProperty("Visible", true);
    com::Ptr<_clsCounter> counter = com::CreateObject<_clsCounter>(CLSID_clsCounter);
    bool visible = false;
    // Watch reads the probe's "Visible" property into visible, so an object argument crosses to
    // the server and a result comes back.
    com::check(counter->Watch(&probe, &visible));
    QVERIFY(visible);
    // A null object argument is reported as errObjectNotSet.
    const rt::Error e = raisedBy([&] { com::check(counter->Watch(nullptr, &visible)); });
    QCOMPARE(e.Number, int32_t(rt::errObjectNotSet));
}

void TestCreation::olderIdentityIsTheSameObject()
{
    com::RegisterServer(kServer);
    // A client of version 1.0 asks by the older identity and uses the leading members.
    com::Ptr<_clsCounter> old = com::CreateObject<_clsCounter>(CLSID_clsCounter, IID_clsCounter_1_0);
    QVERIFY(old);
    int16_t count = 0;
    com::check(old->Add(5, &count));
    QCOMPARE(count, int16_t(5));
    QCOMPARE(old->Fail(), errFail);

    // Querying the old holder for the current interface must give the same object, which the
    // IUnknown pointer comparison checks.
    com::Ptr<_clsCounter> current = old.query<_clsCounter>();
    QVERIFY(current);
    QCOMPARE(current.query<com::IUnknown>().get(), old.query<com::IUnknown>().get());
    com::check(current->Add(1, &count));
    QCOMPARE(count, int16_t(6)); // the same count: the same object
    // The counter object does not offer the greeter interface, so the query yields an empty
    // holder.
    QVERIFY(!old.query<_clsGreeter>());
}

void TestCreation::startUpRunsOncePerLoad()
{
    com::RegisterServer(kServer);
    std::vector<com::Ptr<_clsCounter>> counters;
    // Three objects are created from a single load of the library.
    for (int i = 0; i < 3; ++i) counters.push_back(com::CreateObject<_clsCounter>(CLSID_clsCounter));
    int32_t runs = 0;
    com::check(counters.back()->StartUpRuns(&runs));
    // 1 rather than 3, so start-up work runs once per load, not once per object.
    QCOMPARE(runs, 1);
}

void TestCreation::lastReleaseRunsTheEnd()
{
    com::RegisterServer(kServer);
    com::Ptr<_clsCounter> first = com::CreateObject<_clsCounter>(CLSID_clsCounter);
    com::Ptr<_clsCounter> other = com::CreateObject<_clsCounter>(CLSID_clsCounter);
    int32_t before = 0;
    // Taken while both objects are alive, so the check after the release can expect one fewer.
    com::check(other->LiveObjects(&before));

    QObject probe;
    bool visible = true;
    // The probe has no "Visible" property, so visible comes back false; the server also keeps the
    // probe to mark its end.
    com::check(first->Watch(&probe, &visible));
    QVERIFY(!visible);
    com::Ptr<_clsCounter> copy = first; // a second holder
    // The copy still holds the object, so its end must not run yet.
    first.reset();
    QVERIFY(!probe.property("Ended").isValid());
    copy.reset();
    // Only the release of the last holder sets "Ended" on the probe.
    QCOMPARE(probe.property("Ended"), QVariant(true));
    int32_t after = 0;
    com::check(other->LiveObjects(&after));
    QCOMPARE(after, before - 1);
}

void TestCreation::unloadsOnlyWithoutInstances()
{
    com::RegisterServer(kServer);
    com::Ptr<_clsGreeter> greeter = com::CreateObject<_clsGreeter>(CLSID_clsGreeter);
    // FreeUnusedLibraries returns how many libraries it unloaded; none while a greeter is alive.
    QCOMPARE(com::FreeUnusedLibraries(), 0);
    greeter.reset();
    // With the last instance released, the server library is unloaded.
    QCOMPARE(com::FreeUnusedLibraries(), 1);
    // Created again after unloading, through a fresh load.
    greeter = com::CreateObject<_clsGreeter>(CLSID_clsGreeter);
    QString text;
    com::check(greeter->Greet(QStringLiteral("Boaz"), &text));
    QCOMPARE(text, QStringLiteral("Hello, Boaz"));
}

QTEST_GUILESS_MAIN(TestCreation)
#include "tst_Creation.moc"
