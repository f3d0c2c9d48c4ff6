// The program's start-up and shut-down: a second instance, the log trim, the
// one-time indexing, the restore dialogue with its retries, and the close box.
#include <QProcess>

#include <cstdio>

#include "Files.h"
#include "MsgBox.h"
#include "ProgramFolder.h"
#include "clsGrid.h"
#include "frmSelectBooks.h"

namespace {

const QString kSupportTitle = "Sorry.  An Unanticipated Error Has Occurred";
const QString kRestoreQuestion = "Unable to open database:\r\n"
                                 "       %1\r\n"
                                 "\r\n"
                                 "Restoring the database from a backup\r\n"
                                 "can be attempted; however, recent changes\r\n"
                                 "may be lost.\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "Do you want to restore the database from a backup?";
const QString kSecondAttempt = "A second attempt to open the database was\r\n"
                               "unsuccessful.  If this error keeps occuring,\r\n"
                               "you may have to reinstall this program.";

// The instance lock held by another process: the child answers whether it
// found a previous instance, then holds the lock until its input ends.
int lockHolderMain()
{
    rt::setInstanceLockFile(qEnvironmentVariable("SEARCH_LOCK_CHILD"));
    std::printf("%d\n", rt::PrevInstance() ? 1 : 0);
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void secondInstanceEndsSilently();
    void logTrimmed_data();
    void logTrimmed();
    void indexingOnce_data();
    void indexingOnce();
    void restoreDialogue_data();
    void restoreDialogue();
    void exitShutsDown();
    void closeBox_data();
    void closeBox();

private:
    std::unique_ptr<ProgramFolder> mFolder;
};

void TestStartUp::initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }

void TestStartUp::init() { mFolder->reset(); }

void TestStartUp::secondInstanceEndsSilently()
{
    const QString lock = mFolder->path("Search.lock");
    rt::setInstanceLockFile(lock); // lets go of this process's lock
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SEARCH_LOCK_CHILD", lock);
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(holder.waitForStarted());
    QVERIFY(holder.waitForReadyRead());
    QCOMPARE(holder.readLine().trimmed(), QByteArray("0"));

    rt::MsgBoxAnswerer answerer;
    {
        RunningProgram program;
        QVERIFY(program->Ended());
        QVERIFY(!program->isLoaded());
        QVERIFY(!program->isVisible());
        QVERIFY(!gDatabaseOpen);
        QVERIFY(gGrid.existing() == nullptr);
    }
    QVERIFY(answerer.log().empty());
    QVERIFY(!QFile::exists(mFolder->log()));
    // The start went no further: nothing was recorded for the database.
    QCOMPARE(rt::GetSetting("Wordglen", "Database", "Indexed", "missing"), QString("missing"));

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished());
    rt::setInstanceLockFile(lock);
}

void TestStartUp::logTrimmed_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("kept");
    QTest::newRow("5000 bytes") << 5000 << true;
    QTest::newRow("5001 bytes") << 5001 << false;
}

void TestStartUp::logTrimmed()
{
    QFETCH(int, size);
    QFETCH(bool, kept);
    {
        QFile log(mFolder->log());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(QByteArray(size, 'x'));
    }
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    QVERIFY(program->isLoaded());
    QCOMPARE(QFile::exists(mFolder->log()), kept);
    if (kept) QCOMPARE(rt::FileLen(mFolder->log()), int64_t(size));
    QVERIFY(answerer.log().empty());
}

void TestStartUp::indexingOnce_data()
{
    QTest::addColumn<int>("niv");
    QTest::addColumn<QString>("indexed");
    QTest::addColumn<QStringList>("indexes");
    const QStringList both{"NIV.BookID", "NIV.Word"};
    QTest::newRow("first start creates both") << int(NivTable::WithoutIndexes) << QString() << both;
    QTest::newRow("indexes there already") << int(NivTable::WithIndexes) << QString() << both;
    QTest::newRow("no NIV table") << int(NivTable::None) << QString() << QStringList();
    QTest::newRow("done before") << int(NivTable::WithoutIndexes) << QString("Yes") << QStringList();
}

void TestStartUp::indexingOnce()
{
    QFETCH(int, niv);
    QFETCH(QString, indexed);
    QFETCH(QStringList, indexes);
    mFolder->reset(NivTable(niv));
    if (!indexed.isEmpty()) rt::SaveSetting("Wordglen", "Database", "Indexed", indexed);

    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    QVERIFY(program->isLoaded());
    QCOMPARE(rt::GetSetting("Wordglen", "Database", "Indexed"), QString("Yes"));
    QCOMPARE(mFolder->query("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'NIV'"), indexes);
    // A failing step is skipped without a word.
    QVERIFY(answerer.log().empty());
    QVERIFY(!QFile::exists(mFolder->log()));
}

void TestStartUp::restoreDialogue_data()
{
    QTest::addColumn<QByteArray>("database"); // "missing" or the bytes of an unreadable file
    QTest::addColumn<bool>("backup");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QStringList>("titles"); // after the restore question
    QTest::addColumn<QStringList>("texts");

    const QString restoreFailed = "Unable to restore database.";
    QTest::newRow("missing, backup, Yes")
        << QByteArray("missing") << true << int(rt::vbYes) << true << QStringList{"Praise God!"}
        << QStringList{"Another attempt to open the database was successful!"};
    QTest::newRow("unreadable, no backup, Yes")
        << QByteArray("not a database at all") << false << int(rt::vbYes) << false
        << QStringList{"Database Error", "Database Error", kSupportTitle} << QStringList{restoreFailed, kSecondAttempt, ""};
    QTest::newRow("missing, no backup, Yes")
        << QByteArray("missing") << false << int(rt::vbYes) << false
        << QStringList{"Database Error", "Database Error", kSupportTitle} << QStringList{restoreFailed, kSecondAttempt, ""};
    QTest::newRow("unreadable, backup, No")
        << QByteArray("not a database at all") << true << int(rt::vbNo) << false
        << QStringList{"Database Error", kSupportTitle} << QStringList{kSecondAttempt, ""};
}

void TestStartUp::restoreDialogue()
{
    QFETCH(QByteArray, database);
    QFETCH(bool, backup);
    QFETCH(int, answer);
    QFETCH(bool, starts);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, texts);

    if (backup) QVERIFY(QFile::copy(mFolder->database(), mFolder->backup()));
    QFile::remove(mFolder->database());
    if (database != "missing") {
        QFile file(mFolder->database());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(database);
    }
    rt::MsgBoxAnswerer answerer([answer](const rt::MsgBoxRecord& box) {
        return box.title == "Database Error" && box.buttons == rt::vbYesNo ? answer : rt::vbOK;
    });
    RunningProgram program;

    const std::vector<rt::MsgBoxRecord>& boxes = answerer.log();
    QCOMPARE(int(boxes.size()), 1 + titles.size());
    QCOMPARE(boxes[0].title, QString("Database Error"));
    QCOMPARE(boxes[0].text, kRestoreQuestion.arg(mFolder->database()));
    QCOMPARE(boxes[0].buttons, int(rt::vbYesNo));
    QCOMPARE(boxes[0].icon, int(rt::vbCritical));
    for (int i = 0; i < titles.size(); ++i) {
        const rt::MsgBoxRecord& box = boxes[std::size_t(i) + 1];
        QCOMPARE(box.title, titles[i]);
        QCOMPARE(box.buttons, int(rt::vbOKOnly));
        if (box.title == kSupportTitle) continue; // the library's report box
        QCOMPARE(box.text, texts[i]);
        QCOMPARE(box.icon, int(box.title == "Praise God!" ? rt::vbExclamation : rt::vbCritical));
    }

    QCOMPARE(program->isLoaded(), starts);
    QCOMPARE(program->Ended(), !starts);
    if (starts) {
        // The backup was put in place, opened and used.
        QVERIFY(gDatabaseOpen);
        QCOMPARE(program->cboBibleVersion->ListCount(), 2);
    } else {
        // The third attempt's failure is in the log, and the program is gone.
        const QByteArray log = mFolder->logText();
        QVERIFY(log.contains(".Wordglen.frmMain.Form_Load 1.00\r\n"));
        QVERIFY(log.contains("\r\n  AFormLoadErrorHasOccured = True\r\n  BeforeOpen = False\r\n  Original = " +
                             mFolder->database().toUtf8() + "\r\n  Backup = " + mFolder->backup().toUtf8()));
        QVERIFY(!gDatabaseOpen);
        QVERIFY(gGrid.existing() == nullptr);
        if (database != "missing") {
            QFile file(mFolder->database());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), database); // nothing was copied over it
        }
    }
}

void TestStartUp::exitShutsDown()
{
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    QVERIFY(program->isLoaded());
    program->Show();
    QPointer<frmSelectBooks> books = qobject_cast<frmSelectBooks*>(&program->frmSelectBooks());
    QVERIFY(books && books->isLoaded());

    program->cmdExit->setValue(true);
    QVERIFY(!program->isLoaded());
    QVERIFY(!program->isVisible());
    QVERIFY(!books || !books->isLoaded());
    QVERIFY(gGrid.existing() == nullptr);
    // An ordinary exit leaves the program to end with its last window.
    QVERIFY(!program->Ended());
    // The database is closed: the file is whole again, without its write-ahead log.
    QVERIFY(!QFile::exists(mFolder->database() + "-wal"));
    QVERIFY(answerer.log().empty());
}

void TestStartUp::closeBox_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Exit usable") << true << true << true;
    QTest::newRow("Exit disabled") << false << true << false;
    QTest::newRow("Exit hidden") << true << false << false;
}

void TestStartUp::closeBox()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(bool, closes);
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    program->Show();
    program->cmdExit->setEnabled(enabled);
    program->cmdExit->setVisible(visible);

    program->close();
    QCOMPARE(!program->isLoaded(), closes);
    QCOMPARE(program->isVisible(), !closes);
    // Closing runs the whole shut-down.
    QCOMPARE(gGrid.existing() == nullptr, closes);

    program->cmdExit->setEnabled(true);
    program->cmdExit->setVisible(true);
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("SEARCH_LOCK_CHILD")) return lockHolderMain();
    QApplication app(argc, argv);
    TestStartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_StartUp.moc"
