/*
 * Runs the regsvr tool as a separate process against the test server and checks its exit codes,
 * its output and the registry it leaves behind. The child's configuration folder is pointed at a
 * temporary folder that this process also uses as its registry, so registrations made by the tool
 * show up in com::registeredLibrary and com::CreateObject here. The program folder is kept empty,
 * so creation can succeed only through the registry.
 */
#include "Client.h"
#include "Program.h"
#include "Registry.h"
#include "TestServer.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

static const QString kServer = QFileInfo(QStringLiteral(TEST_SERVER_PATH)).canonicalFilePath();

class TestRegsvr : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void registersAndUnregisters();
    void failuresExitNonZero_data();
    void failuresExitNonZero();

private:
    // Runs regsvr with the user's configuration folder in mConfig.
    int regsvr(const QStringList& args, QString* output = nullptr);
    QTemporaryDir mConfig;
    QTemporaryDir mEmptyFolder;
};

void TestRegsvr::initTestCase()
{
    // The tool's path comes from the build; all later tests depend on it running.
    QVERIFY(QFileInfo(QStringLiteral(REGSVR_PATH)).isExecutable());
    // The registry that regsvr writes into the user's configuration folder.
    com::setRegistryFolder(mConfig.path());
    rt::setProgramFolder(mEmptyFolder.path()); // no fallback: only the registry can find the class
}

int TestRegsvr::regsvr(const QStringList& args, QString* output)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME moves the child's configuration folder into mConfig, the same folder this
    // process reads as its registry.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), mConfig.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(REGSVR_PATH), args);
    // A tool that does not finish within 30 seconds counts as exit code -1.
    if (!p.waitForFinished(30000)) return -1;
    // Standard output and standard error are joined, so messages can be checked wherever the tool
    // printed them.
    if (output) *output = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    // A crash also gives -1, so it never matches an expected exit code.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void TestRegsvr::registersAndUnregisters()
{
    QString output;
    QCOMPARE(regsvr({kServer}, &output), 0);
    QVERIFY2(output.contains(QStringLiteral("DllRegisterServer")) && output.contains(QStringLiteral("succeeded")),
             qPrintable(output));
    QCOMPARE(com::registeredLibrary(CLSID_clsCounter), kServer);

    // Succeeds only through the registry the tool wrote.
    com::Ptr<_clsGreeter> greeter = com::CreateObject<_clsGreeter>(CLSID_clsGreeter);
    QString text;
    com::check(greeter->Greet(QStringLiteral("Naomi"), &text));
    QCOMPARE(text, QStringLiteral("Hello, Naomi"));

    QCOMPARE(regsvr({QStringLiteral("-u"), kServer}, &output), 0);
    QVERIFY2(output.contains(QStringLiteral("DllUnregisterServer")), qPrintable(output));
    QCOMPARE(com::registeredLibrary(CLSID_clsCounter), QString());
    // After unregistering, creation must raise errCantCreateObject; returning an object fails the
    // test.
    try {
        com::CreateObject<_clsGreeter>(CLSID_clsGreeter);
        QFAIL("created after unregistering, with no library in the program folder");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errCantCreateObject));
    }
}

void TestRegsvr::failuresExitNonZero_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing library") << QStringList{mEmptyFolder.filePath(QStringLiteral("libnone.so"))} << 1 << "File not found";
    QTest::newRow("not a component library")
        << QStringList{qEnvironmentVariable("WORDGLEN_PROGRAM_DIR") + QStringLiteral("/libplatform_runtime.so")} << 1
        << "no entry point DllRegisterServer";
    // Exit code 2 with a usage message when no library is named, unlike 1 for a library that
    // cannot be registered.
    QTest::newRow("no library named") << QStringList{} << 2 << "usage";
}

void TestRegsvr::failuresExitNonZero()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QString output;
    QCOMPARE(regsvr(args, &output), exitCode);
    QVERIFY2(output.contains(message), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestRegsvr)
#include "tst_Regsvr.moc"
