/*
 * Tests the rt program-location and single-instance functions. It covers the program folder
 * override, the folder of the library or executable holding an address, and PrevInstance on a lock
 * file. Cross-process cases start this same executable as a lock holder through startLockHolder,
 * and main diverts that child to lockHolderMain before any test runs. The lock tests share one
 * lock path in mDir and each begins by calling setInstanceLockFile.
 */
#include "Program.h"
#include "Random.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "LockHolder.h"

// Its address lies in the test executable, giving libraryFolder an address outside the runtime
// library.
static void inTestExecutable() {}

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void programFolder();
    void libraryFolder();
    void aloneIsNoPreviousInstance();
    void childSeesThisProcess();
    void thisProcessSeesChild();
    void lockOfKilledProcessIsFree();

private:
    QString lockPath() const { return mDir.filePath(QStringLiteral("Search.lock")); }
    // Starts a lock holder on the lock and returns its answer.
    QString startChild(QProcess& child) { return startLockHolder(child, lockPath(), 10000); }
    // Made once for the test object, so every slot uses the same folder and the same lock file.
    QTemporaryDir mDir;
};

void TestProgram::programFolder()
{
    QCOMPARE(rt::programFolder(), QCoreApplication::applicationDirPath());
    // The trailing slash is dropped on reading back, and an empty string restores the
    // application's own folder.
    rt::setProgramFolder(QStringLiteral("/opt/wordglen/"));
    QCOMPARE(rt::programFolder(), QStringLiteral("/opt/wordglen"));
    rt::setProgramFolder(QString());
    QCOMPARE(rt::programFolder(), QCoreApplication::applicationDirPath());
}

void TestProgram::libraryFolder()
{
    // The runtime library lives in the program folder of the build.
    const QString runtime = rt::libraryPath(reinterpret_cast<const void*>(&rt::Rnd));
    QCOMPARE(QFileInfo(runtime).fileName(), QStringLiteral("libplatform_runtime.so"));
    // Both sides are compared as canonical paths, so symbolic links in either path do not make
    // them differ.
    QCOMPARE(rt::libraryFolder(reinterpret_cast<const void*>(&rt::Rnd)),
             QFileInfo(qEnvironmentVariable("WORDGLEN_PROGRAM_DIR")).canonicalFilePath());
    // An address in the executable gives the executable's folder.
    QCOMPARE(rt::libraryFolder(reinterpret_cast<const void*>(&inTestExecutable)),
             QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
}

void TestProgram::aloneIsNoPreviousInstance()
{
    rt::setInstanceLockFile(lockPath());
    QCOMPARE(rt::instanceLockFile(), lockPath());
    QVERIFY(!rt::PrevInstance());
    QVERIFY(QFileInfo::exists(lockPath())); // held for the life of the process
    QVERIFY(!rt::PrevInstance());           // asking again does not find itself
}

void TestProgram::childSeesThisProcess()
{
    rt::setInstanceLockFile(lockPath());
    QVERIFY(!rt::PrevInstance());
    QProcess child;
    // This process took the lock with the PrevInstance call above, so the child is expected to
    // report "1".
    QCOMPARE(startChild(child), QStringLiteral("1"));
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished());
}

void TestProgram::thisProcessSeesChild()
{
    rt::setInstanceLockFile(lockPath()); // releases this process's lock
    QProcess child;
    // The child finds no holder, answers "0" and keeps the lock, so this process must now see a
    // previous instance.
    QCOMPARE(startChild(child), QStringLiteral("0"));
    QVERIFY(rt::PrevInstance());
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished());
    // Pointing at the same file again after the child has finished lets this process take the lock
    // once more.
    rt::setInstanceLockFile(lockPath());
    QVERIFY(!rt::PrevInstance());
}

void TestProgram::lockOfKilledProcessIsFree()
{
    rt::setInstanceLockFile(lockPath());
    QProcess child;
    QCOMPARE(startChild(child), QStringLiteral("0"));
    // Killing the child leaves its lock file on disk, yet PrevInstance must still find no other
    // instance, so the file's presence alone does not count.
    child.kill();
    QVERIFY(child.waitForFinished());
    QVERIFY(QFileInfo::exists(lockPath())); // left behind
    QVERIFY(!rt::PrevInstance());
}

int main(int argc, char* argv[])
{
    // Checked before QCoreApplication is made, so a child started as lock holder never runs the
    // test slots.
    if (qEnvironmentVariableIsSet(kLockHolder)) return lockHolderMain();
    QCoreApplication app(argc, argv);
    TestProgram test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Program.moc"
