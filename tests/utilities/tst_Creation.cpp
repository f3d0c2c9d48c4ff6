/*
 * Checks that objects come from the copied library by class and interface identity, and that an
 * older file-handler interface reaches the same object and behaves like the current one. It also
 * checks that a class refuses another class's interface, that registration writes and removes
 * registry entries and lets creation work through the registry alone, and that the library exports
 * only its entry points. The single mCopy member is built with the test object before any slot
 * runs, so every slot shares one copy and one load of the library.
 */
#include "LibraryCopy.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <dlfcn.h>

using namespace Utilities;

// Lets com::Guid be the type of a data column, so QTest::addColumn and QFETCH can carry
// identities.
Q_DECLARE_METATYPE(com::Guid)

namespace {

// The functions the library's dynamic symbol table must define, checked once through dlsym and
// once against nm's list.
const char* const kEntryPoints[] = {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"};

// The registry group of an identity, as the registry file writes it.
QString group(const char* kind, const com::Guid& id)
{
    // Skips the first character of the identity's text and keeps the next 36, so the key is the
    // kind, a dot and those 36 characters, which is how the lookups below address the registry
    // file.
    return QLatin1String(kind) + u'.' + id.toString().mid(1, 36);
}

} // namespace

class TestCreation : public QObject {
    Q_OBJECT
private slots:
    void createdByClassIdentity_data();
    void createdByClassIdentity();
    void olderFileHandlerIdentity();
    void unknownInterfaceIsRefused();
    void registration();
    void onlyTheEntryPointsAreExported();

private:
    // Shared by all slots; registration() moves the program folder away and sets it back to this
    // folder at its end.
    LibraryCopy mCopy;
};

// Each row pairs a class with an interface; clsFileHandler and clsAbout appear twice, so creation
// must also accept their 1.0 interfaces.
void TestCreation::createdByClassIdentity_data()
{
    QTest::addColumn<com::Guid>("classId");
    QTest::addColumn<com::Guid>("interfaceId");
    QTest::newRow("clsMultiTask") << CLSID_clsMultiTask << IID_clsMultiTask;
    QTest::newRow("clsServerInfo") << CLSID_clsServerInfo << IID_clsServerInfo;
    QTest::newRow("clsFileHandler") << CLSID_clsFileHandler << IID_clsFileHandler;
    QTest::newRow("clsFileHandler 1.0") << CLSID_clsFileHandler << IID_clsFileHandler_1_0;
    QTest::newRow("clsSupport") << CLSID_clsSupport << IID_clsSupport;
    QTest::newRow("clsTime") << CLSID_clsTime << IID_clsTime;
    QTest::newRow("clsControlActions") << CLSID_clsControlActions << IID_clsControlActions;
    QTest::newRow("clsButtonController") << CLSID_clsButtonController << IID_clsButtonController;
    QTest::newRow("clsTransparentCommandButton") << CLSID_clsTransparentCommandButton
                                                 << IID_clsTransparentCommandButton;
    QTest::newRow("clsComputerSpeed") << CLSID_clsComputerSpeed << IID_clsComputerSpeed;
    QTest::newRow("clsParagraph") << CLSID_clsParagraph << IID_clsParagraph;
    QTest::newRow("clsAbout") << CLSID_clsAbout << IID_clsAbout;
    QTest::newRow("clsAbout 1.0") << CLSID_clsAbout << IID_clsAbout_1_0;
    QTest::newRow("clsMessage") << CLSID_clsMessage << IID_clsMessage;
}

void TestCreation::createdByClassIdentity()
{
    QFETCH(com::Guid, classId);
    QFETCH(com::Guid, interfaceId);
    // CreateObject throws rt::Error on failure, as unknownInterfaceIsRefused relies on, so
    // reaching QVERIFY means some object came back.
    com::Ptr<com::IDispatch> object = com::CreateObject<com::IDispatch>(classId, interfaceId);
    QVERIFY(object);
    // The same object answers its default interface and IDispatch.
    com::Ptr<com::IUnknown> unknown = object.query<com::IUnknown>();
    QVERIFY(unknown);
    // Comparing raw addresses checks that the IUnknown query returns the very pointer created, not
    // a different sub-object.
    QCOMPARE(static_cast<void*>(unknown.get()), static_cast<void*>(object.get()));
}

void TestCreation::olderFileHandlerIdentity()
{
    com::Ptr<_clsFileHandler_1_0> old = create<_clsFileHandler_1_0>();
    com::Ptr<_clsFileHandler> current = old.query<_clsFileHandler>();
    QVERIFY(current);
    QCOMPARE(static_cast<void*>(current.get()), static_cast<void*>(old.get()));

    // The nine members of version 1.0, through the old table, as through the new one.
    _clsFileHandler_1_0* both[] = {old.get(), current.get()};
    for (_clsFileHandler_1_0* files : both) {
        QString text;
        int16_t version = 0;
        int32_t number = 0;
        com::check(files->get_VersionStr(&text));
        QCOMPARE(text, QStringLiteral("1.01"));
        QString file = mCopy.folder() + QStringLiteral("/old.grd");
        QString data = QStringLiteral("line");
        // The append runs once per pass on the same file, which is why the file ends with two
        // lines.
        com::check(files->AppendData(&file, &data));
        // The folder and the extension are both dropped, leaving only "Cross".
        com::check(files->FileName(QStringLiteral("C:\\Grids\\Cross.grd"), &text));
        QCOMPARE(text, QStringLiteral("Cross"));
        QString path = QStringLiteral("archive.tar.gz");
        // Only the text after the last dot counts, so "archive.tar.gz" gives "gz" and not
        // "tar.gz".
        com::check(files->FileExtension(&path, &text));
        QCOMPARE(text, QStringLiteral("gz"));
        com::check(files->get_errAppendData(&number));
        QCOMPARE(number, -2147191474);
        com::check(files->get_errFileName(&number));
        QCOMPARE(number, -2147191473);
        com::check(files->get_errFileExtension(&number));
        QCOMPARE(number, -2147191472);
        com::check(files->get_Name(&text));
        QCOMPARE(text, QStringLiteral("FileHandler"));
        com::check(files->get_VersionInt(&version));
        QCOMPARE(version, int16_t(101));
    }
    // Two passes each appended "line" followed by CR LF.
    QCOMPARE(rt::readText(mCopy.folder() + QStringLiteral("/old.grd")), QStringLiteral("line\r\nline\r\n"));
}

void TestCreation::unknownInterfaceIsRefused()
{
    try {
        // CLSID_clsTime asked for clsMultiTask's interface; reaching QFAIL would mean an object
        // was made anyway.
        com::CreateObject<com::IDispatch>(CLSID_clsTime, IID_clsMultiTask);
        QFAIL("created under another class's interface");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errNoInterface));
    }
}

void TestCreation::registration()
{
    // The resolved path of the copy is both what is registered and what each class lookup below
    // must return.
    const QString library = QFileInfo(mCopy.library()).canonicalFilePath();
    com::RegisterServer(library);
    // The registry is an INI file, so each value is read as group/key.
    QSettings registry(com::registryFile(), QSettings::IniFormat);
    QCOMPARE(registry.value(group("Class", CLSID_clsTime) + QStringLiteral("/Name")).toString(),
             QStringLiteral("Utilities.clsTime"));
    // The 1.0 interface is registered under the current interface's name.
    QCOMPARE(registry.value(group("Interface", IID_clsFileHandler_1_0) + QStringLiteral("/Name")).toString(),
             QStringLiteral("_clsFileHandler"));
    QCOMPARE(registry.value(group("TypeLibrary", LIBID_Utilities) + QStringLiteral("/Version")).toString(),
             QStringLiteral("1.2"));
    QCOMPARE(registry.value(group("TypeLibrary", LIBID_Utilities) + QStringLiteral("/HelpString")).toString(),
             QStringLiteral("Quorvane Utility Objects"));
    // All twelve classes must point at this one library.
    for (const com::Guid& id : {CLSID_clsMultiTask, CLSID_clsServerInfo, CLSID_clsFileHandler, CLSID_clsSupport,
                                CLSID_clsTime, CLSID_clsControlActions, CLSID_clsButtonController,
                                CLSID_clsTransparentCommandButton, CLSID_clsComputerSpeed, CLSID_clsAbout,
                                CLSID_clsParagraph, CLSID_clsMessage})
        QCOMPARE(com::registeredLibrary(id), library);

    // Found through the registry alone, with nothing in the program folder.
    QTemporaryDir elsewhere;
    // An empty program folder takes away the fallback library LibraryCopy set up, so this creation
    // can succeed only through the registry.
    rt::setProgramFolder(elsewhere.path());
    QVERIFY(create<_clsTime>());

    // After unregistering, with the program folder still empty, neither route is left, so creation
    // must fail with errCantCreateObject.
    com::UnregisterServer(library);
    QCOMPARE(com::registeredLibrary(CLSID_clsTime), QString());
    try {
        create<_clsTime>();
        QFAIL("created without registry or library");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errCantCreateObject));
    }
    // Put back for the slots that follow, since mCopy and the program folder are shared.
    rt::setProgramFolder(mCopy.folder());
}

void TestCreation::onlyTheEntryPointsAreExported()
{
    // Creating an object loads the library, so dlopen with RTLD_NOLOAD can return its handle;
    // without the load it returns null.
    QVERIFY(create<_clsSupport>()); // loaded
    void* handle = dlopen(QFile::encodeName(mCopy.library()).constData(), RTLD_NOW | RTLD_NOLOAD);
    QVERIFY(handle);
    for (const char* name : kEntryPoints) QVERIFY2(dlsym(handle, name), name);
    // The mangled name of Utilities::Main; dlsym must not find it.
    QVERIFY(!dlsym(handle, "_ZN9Utilities4MainEv")); // Utilities::Main stays inside
    dlclose(handle);

    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    // The second check needs nm; without it the slot stops here after the dlsym checks have
    // passed.
    if (nm.isEmpty()) QSKIP("nm is not installed");
    QProcess process;
    // -D lists dynamic symbols, --defined-only drops imports, and -C demangles, so C++ names show
    // their namespaces.
    process.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral("-C"), mCopy.library()});
    QVERIFY(process.waitForFinished());
    QStringList functions;
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        // Any demangled name from either namespace fails the slot, whatever its symbol type.
        QVERIFY2(!line.contains(QLatin1String("Utilities::")) && !line.contains(QLatin1String("com::")), qPrintable(line));
        // Each nm line is address, type letter, name; "T" is a defined code symbol, and the name
        // is rejoined because a demangled name may hold spaces.
        if (fields.size() >= 3 && fields[1] == QLatin1String("T")) functions << fields.mid(2).join(u' ');
    }
    functions.sort();
    // Sorted, the list must equal exactly the four entry points, so no other function is exported.
    QCOMPARE(functions, (QStringList{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"}));
}

QTEST_MAIN(TestCreation)
#include "tst_Creation.moc"
