// The program's start-up and shut-down: a second instance, the log trim, the
// one-time indexing, the restore dialogue with its retries, damaged database
// files and a killed run's log, a backup that cannot be used, the restore's
// note and names already taken, a database another process holds (also one
// it takes while the question waits), copies a killed run left, a settings
// lock a killed run left, settings that do not convert, a database that
// cannot be written, and the close box.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "DBEngine.h"
#include "Text.h"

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

// Another process that holds the database: "exclusive" as a compaction does,
// "open" as another running copy does. It says "held", then holds the file
// until its input ends.
int holderMain(const QByteArray& database, const QByteArray& mode)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(database.constData(), &db) != SQLITE_OK) return 2;
    const char* sql = mode == "exclusive" ? "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"
                                          : "PRAGMA journal_mode=WAL; SELECT count(*) FROM sqlite_schema;";
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return 3;
    std::printf("held\n");
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    sqlite3_close(db);
    return 0;
}

// A run of the program killed after it added a high score: its log stays
// beside the database, holding that score.
int killedRunMain(const QString& database)
{
    dao::Database db = dao::OpenDatabase(database);
    db.Execute("INSERT INTO HighScores VALUES ('Cross', 'Killed', 5000, 180, 0)");
    std::printf("written\n");
    std::fflush(stdout);
    char line[16];
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

// The start-up on a database that the user may read but not write: as
// another user when the tests run as root, whom permissions do not stop.
// Prints each box as "title|text" and whether the program started.
int readOnlyMain(const QString& what)
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 4;
    ProgramFolder folder;
    folder.reset();
    const QString dir = QFileInfo(folder.database()).absolutePath();
    const QString target = what == "file" ? folder.database() : dir;
    ::chmod(QFile::encodeName(target).constData(), what == "file" ? 0444 : 0555);
    {
        rt::MsgBoxAnswerer answerer;
        {
            RunningProgram program;
            std::printf("loaded=%d\n", program->isLoaded() ? 1 : 0);
        }
        for (const rt::MsgBoxRecord& box : answerer.log())
            std::printf("%s|%s\n", qPrintable(box.title), qPrintable(QString(box.text).replace("\r\n", "/")));
    }
    ::chmod(QFile::encodeName(target).constData(), what == "file" ? 0644 : 0755);
    return 0;
}

// The holder child on `database`, once it holds the file.
void startHolder(QProcess& holder, const QString& database, const QString& mode)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SEARCH_HOLD_DB", database);
    env.insert("SEARCH_HOLD_MODE", mode);
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The file with one page of the word table KJV overwritten: SQLite's quick
// check fails, while the verses and the high scores still read.
QByteArray withDamagedPage(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = 'KJV'", -1, &s, nullptr);
    const int root = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_close(db);
    QByteArray bytes = bytesOf(file);
    if (root > 0) bytes.replace(4096 * (root - 1), 4096, QByteArray(4096, '\x5a'));
    return bytes;
}

// What the player is told of the damaged file kept as `kept`.
QString keptText(const QString& kept)
{
    return "The damaged database was kept as:\r\n       " + kept + "\r\n\r\nIt may still hold your latest changes.";
}

// What the player is told of a database another copy holds.
QString inUseText(const QString& database)
{
    return "The database is in use by another copy of the program:\r\n       " + database +
           "\r\n\r\nNothing was changed; try again when the other copy has finished.";
}

// The texts of the boxes shown.
QStringList boxTexts(const rt::MsgBoxAnswerer& answerer)
{
    QStringList texts;
    for (const rt::MsgBoxRecord& box : answerer.log()) texts << box.text;
    return texts;
}

ino_t inodeOf(const QString& file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
}

// Puts under `path` what a player may have there: "file", "folder", "link"
// (to a file of the player's, "Notes.txt" beside it) or "link to nothing".
void standUnder(const QString& path, const QString& kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == "file") writeBytes(path, "the player's own file");
    if (kind == "folder") QVERIFY(QDir().mkdir(path));
    if (kind == "link") {
        writeBytes(QFileInfo(path).absolutePath() + "/Notes.txt", "the player's notes");
        QCOMPARE(::symlink("Notes.txt", name.constData()), 0);
    }
    if (kind == "link to nothing") QCOMPARE(::symlink("nowhere", name.constData()), 0);
}

// What stands under `path`, links not followed: to see that it is untouched.
QString standingAt(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) return "nothing";
    if (S_ISDIR(st.st_mode))
        return "folder of " + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ");
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(name.constData(), target, sizeof target);
        return "link to " + QString::fromLocal8Bit(target, n < 0 ? 0 : int(n)) + " holding " +
               QString::fromUtf8(bytesOf(path));
    }
    return "file holding " + QString::fromUtf8(bytesOf(path));
}

// Takes away what standUnder put, and the player's notes.
void removeStanding(const QString& path)
{
    if (!QDir().rmdir(path)) ::unlink(QFile::encodeName(path).constData());
    QFile::remove(QFileInfo(path).absolutePath() + "/Notes.txt");
}

// The names in the folder of `database` that begin with `prefix`, links to nothing and folders included.
QStringList namesBeginning(const QString& database, const QString& prefix)
{
    QStringList names = QDir(QFileInfo(database).absolutePath())
                            .entryList({prefix + "*"}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Every box answered with its default button: Yes to the restore.
int yesToRestore(const rt::MsgBoxRecord& box) { return box.buttons == rt::vbYesNo ? rt::vbYes : rt::vbOK; }

// Leaves beside `database` the log of a killed run that holds its last high score.
void leaveKilledRunLog(const QString& database)
{
    QProcess run;
    startChild(run, "SEARCH_KILLED_RUN_DB", database);
    QVERIFY(run.waitForReadyRead(10000));
    QCOMPARE(run.readLine().trimmed(), QByteArray("written"));
    run.kill();
    QVERIFY(run.waitForFinished());
    QVERIFY(QFileInfo(database + "-wal").size() > 0);
}

// A damaged database whose log holds the player's newest score, and a sound
// backup without it, whose scores are `backupScores`.
void leaveDamagedDatabase(const ProgramFolder& folder, QStringList& backupScores)
{
    const QString database = folder.database();
    rt::SaveSetting("Wordglen", "Database", "Indexed", "Yes");
    QVERIFY(QFile::copy(database, folder.backup()));
    backupScores = folder.query("SELECT PlayerName FROM HighScores");
    leaveKilledRunLog(database);
    writeBytes(database, withDamagedPage(database));
}

// The database's files in the program folder, by name: what a kill leaves of them.
std::map<QString, QByteArray> databaseFiles(const ProgramFolder& folder)
{
    std::map<QString, QByteArray> files;
    const QDir dir(QFileInfo(folder.database()).absolutePath());
    for (const QString& name : dir.entryList({"Bibles.mdb*", "Compacted.bak*"}, QDir::Files))
        files[name] = bytesOf(dir.filePath(name));
    return files;
}

void putDatabaseFiles(const ProgramFolder& folder, const std::map<QString, QByteArray>& files)
{
    const QDir dir(QFileInfo(folder.database()).absolutePath());
    for (const QString& name : dir.entryList({"Bibles.mdb*", "Compacted.bak*"}, QDir::Files))
        QVERIFY(QFile::remove(dir.filePath(name)));
    for (const auto& [name, bytes] : files) writeBytes(dir.filePath(name), bytes);
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void secondInstanceEndsSilently();
    void emptySettingsLock();
    void logTrimmed_data();
    void logTrimmed();
    void indexingOnce_data();
    void indexingOnce();
    void restoreDialogue_data();
    void restoreDialogue();
    void damagedDatabase_data();
    void damagedDatabase();
    void unusableBackup_data();
    void unusableBackup();
    void restoreCutShort();
    void restoreNote_data();
    void restoreNote();
    void keptNameTaken_data();
    void keptNameTaken();
    void databaseInUse_data();
    void databaseInUse();
    void anotherCopyMeanwhile_data();
    void anotherCopyMeanwhile();
    void leftoversRemoved_data();
    void leftoversRemoved();
    void badSettings_data();
    void badSettings();
    void unwritableDatabase_data();
    void unwritableDatabase();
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
    QCOMPARE(startLockHolder(holder, lock), QStringLiteral("0"));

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

void TestStartUp::emptySettingsLock()
{
    // A kill between the creation of the settings file's lock and its content.
    const QString lock = rt::settingsFile("Wordglen") + ".lock";
    writeBytes(lock, QByteArray());
    rt::MsgBoxAnswerer answerer;
    QElapsedTimer clock;
    clock.start();
    RunningProgram program;
    QVERIFY(program->isLoaded());
    program->Show();
    // Waiting for such a lock to grow stale takes over half a minute.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString("the window showed after %1 ms").arg(clock.elapsed())));
    QVERIFY(!QFile::exists(lock));
    clock.restart();
    rt::SaveSetting("Wordglen", "OptionDefaults", "TimeLimit", "60");
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString("a setting took %1 ms to store").arg(clock.elapsed())));
    QVERIFY(answerer.log().empty());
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
    const QString noBackup = restoreFailed + "\r\n\r\nThere is no usable backup:\r\n       " + mFolder->backup() +
                             "\r\n\r\nThe database was left as it is.";
    QTest::newRow("missing, backup, Yes")
        << QByteArray("missing") << true << int(rt::vbYes) << true << QStringList{"Praise God!"}
        << QStringList{"Another attempt to open the database was successful!"};
    QTest::newRow("unreadable, no backup, Yes")
        << QByteArray("not a database at all") << false << int(rt::vbYes) << false
        << QStringList{"Database Error", "Database Error", kSupportTitle} << QStringList{noBackup, kSecondAttempt, ""};
    QTest::newRow("missing, no backup, Yes")
        << QByteArray("missing") << false << int(rt::vbYes) << false
        << QStringList{"Database Error", "Database Error", kSupportTitle} << QStringList{noBackup, kSecondAttempt, ""};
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

void TestStartUp::damagedDatabase_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("killedRunLog");
    QTest::addColumn<bool>("backup");
    for (const char* damage : {"empty", "foreign", "truncated", "damaged page"})
        for (const bool log : {false, true})
            for (const bool backup : {true, false})
                QTest::addRow("%s%s, %s", damage, log ? " with a killed run's log" : "",
                              backup ? "backup" : "no backup")
                    << QString(damage) << log << backup;
}

void TestStartUp::damagedDatabase()
{
    QFETCH(QString, damage);
    QFETCH(bool, killedRunLog);
    QFETCH(bool, backup);
    const QString database = mFolder->database();
    ProgramFolder::execute(database, "INSERT INTO HighScores VALUES ('Cross', 'Ruth', 900, 180, 0), "
                                     "('Custom', 'Naomi', 700, 120, 0);");
    const QStringList rows = mFolder->query("SELECT PlayerName FROM HighScores");
    if (backup) QVERIFY(QFile::copy(database, mFolder->backup()));
    const QByteArray backupBytes = bytesOf(mFolder->backup());
    // A compaction is due: it must not take the bad file for the backup.
    rt::SaveSetting("Wordglen", "Database", "Compact Date", rt::dateTimeText(QDateTime::currentDateTime().addDays(-30)));

    if (killedRunLog) leaveKilledRunLog(database);
    // A page that the killed run's log does not hold.
    const QString root = mFolder->query("SELECT rootpage FROM sqlite_schema WHERE name = 'KJV'").value(0);
    QByteArray bytes = bytesOf(database);
    QVERIFY(bytes.size() > 8 * 4096);
    if (damage == "empty") bytes.clear();
    if (damage == "truncated") bytes.truncate(bytes.size() / 2);
    if (damage == "damaged page") bytes.replace(4096 * (root.toInt() - 1), 4096, QByteArray(4096, '\x5a'));
    if (damage == "foreign") {
        QFile::remove(database);
        ProgramFolder::execute(database, "CREATE TABLE Notes (Text TEXT); INSERT INTO Notes VALUES ('mine');");
        bytes = bytesOf(database);
    }
    {
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    rt::MsgBoxAnswerer answerer(yesToRestore);
    {
        RunningProgram program;
        QCOMPARE(program->isLoaded(), backup);
        QCOMPARE(gDatabaseOpen, backup);
    }
    const std::vector<rt::MsgBoxRecord>& boxes = answerer.log();
    QVERIFY(!boxes.empty());
    QCOMPARE(boxes[0].text, kRestoreQuestion.arg(database));
    if (backup) {
        // The bad file was kept aside, and the player told where.
        const QString kept = database + ".damaged";
        QCOMPARE(bytesOf(kept), bytes);
        QCOMPARE(int(boxes.size()), 3);
        QCOMPARE(boxes[1].text, keptText(kept));
        QCOMPARE(boxes[2].title, QString("Praise God!"));
        // Exactly the backup, whole: no row of the killed run's log came back into it.
        QCOMPARE(mFolder->query("PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(mFolder->query("SELECT PlayerName FROM HighScores"), rows);
        QCOMPARE(bytesOf(mFolder->backup()), backupBytes);
    } else {
        QCOMPARE(int(boxes.size()), 4);
        QVERIFY(boxes[1].text.startsWith("Unable to restore database.\r\n\r\nThere is no usable backup:"));
        QCOMPARE(boxes[2].text, kSecondAttempt);
        // The bad file is left as it was.
        QCOMPARE(bytesOf(database), bytes);
        QCOMPARE(boxes[3].title, kSupportTitle);
        QVERIFY(mFolder->logText().contains(database.toUtf8()));
        // No backup was made from the bad file.
        QVERIFY(!QFile::exists(mFolder->backup()));
    }
}

void TestStartUp::unusableBackup_data()
{
    QTest::addColumn<QString>("backup");
    for (const char* kind : {"empty", "random", "truncated", "damaged page", "foreign", "sound"})
        QTest::newRow(kind) << QString(kind);
}

void TestStartUp::unusableBackup()
{
    QFETCH(QString, backup);
    const QString database = mFolder->database();
    ProgramFolder::execute(database, "INSERT INTO Verses (Category, VerseName, Verse) "
                                     "VALUES ('Mine', 'Micah 6:8', 'Do justly, love mercy, walk humbly.');");
    const QByteArray sound = bytesOf(database);
    QByteArray backupBytes;
    if (backup == "random") {
        for (int i = 0; i < 64 * 1024; ++i) backupBytes += char((i * 7919 + i / 13) & 0xff);
    } else if (backup == "truncated") {
        backupBytes = sound.left(sound.size() / 2);
    } else if (backup == "damaged page") {
        backupBytes = withDamagedPage(database);
    } else if (backup == "foreign") {
        const QString other = mFolder->path("other.db");
        QFile::remove(other);
        ProgramFolder::execute(other, "CREATE TABLE Notes (Text TEXT);");
        backupBytes = bytesOf(other);
    } else if (backup == "sound") {
        backupBytes = sound;
    }
    writeBytes(mFolder->backup(), backupBytes);
    // The player's database: its verse still reads, its quick check fails.
    const QByteArray damaged = withDamagedPage(database);
    writeBytes(database, damaged);
    QCOMPARE(mFolder->query("SELECT VerseName FROM Verses WHERE Category = 'Mine'"), QStringList{"Micah 6:8"});

    rt::MsgBoxAnswerer answerer(yesToRestore);
    {
        RunningProgram program;
        QCOMPARE(program->isLoaded(), backup == "sound");
    }
    const std::vector<rt::MsgBoxRecord>& boxes = answerer.log();
    QVERIFY(boxes.size() >= 2);
    QCOMPARE(boxes[0].text, kRestoreQuestion.arg(database));
    if (backup == "sound") {
        // The damaged file is kept beside the restored one, and the player told so.
        QCOMPARE(bytesOf(database + ".damaged"), damaged);
        QCOMPARE(boxes[1].text, keptText(database + ".damaged"));
        QCOMPARE(bytesOf(mFolder->backup()), backupBytes);
    } else {
        // Nothing was touched: the player's file is where it was, as it was.
        QCOMPARE(bytesOf(database), damaged);
        QCOMPARE(bytesOf(mFolder->backup()), backupBytes);
        QVERIFY(!QFile::exists(database + ".damaged"));
        QCOMPARE(boxes[1].text, "Unable to restore database.\r\n\r\nThere is no usable backup:\r\n       " +
                                    mFolder->backup() + "\r\n\r\nThe database was left as it is.");
        QCOMPARE(boxes[2].text, kSecondAttempt);
    }
}

void TestStartUp::restoreCutShort()
{
    const QString database = mFolder->database();
    QStringList backupScores;
    leaveDamagedDatabase(*mFolder, backupScores);
    const std::map<QString, QByteArray> damaged = databaseFiles(*mFolder);
    QVERIFY(damaged.count("Bibles.mdb-wal"));
    const QString kept = database + ".damaged";

    const auto told = [&](const rt::MsgBoxAnswerer& answerer) {
        return std::any_of(answerer.log().begin(), answerer.log().end(),
                           [&](const rt::MsgBoxRecord& box) { return box.text == keptText(kept); });
    };
    for (int kill = 1;; ++kill) {
        putDatabaseFiles(*mFolder, damaged);
        // The restore, killed after its kill-th change to the folder.
        int changes = 0;
        std::optional<std::map<QString, QByteArray>> left;
        bool toldBeforeKill = false;
        {
            rt::MsgBoxAnswerer answerer(yesToRestore);
            rt::setFileChangeObserver([&](const QString& path) {
                if (QFileInfo(path).absolutePath() != QFileInfo(database).absolutePath() || ++changes != kill) return;
                left = databaseFiles(*mFolder);
                toldBeforeKill = told(answerer);
            });
            RunningProgram program;
            QVERIFY(program->isLoaded());
            rt::setFileChangeObserver(nullptr);
            QVERIFY(told(answerer));
        }
        QVERIFY2(changes > 1, "the restore changed nothing");
        if (!left) break; // the restore ran to its end
        putDatabaseFiles(*mFolder, *left);

        // The next start finishes or redoes the restore and, unless the kill
        // came after it, names the file that holds the newest score.
        const QString when = QString("killed after change %1").arg(kill);
        rt::MsgBoxAnswerer answerer(yesToRestore);
        {
            RunningProgram program;
            QVERIFY2(program->isLoaded(), qPrintable(when));
        }
        QStringList texts;
        for (const rt::MsgBoxRecord& box : answerer.log()) texts << box.text;
        QVERIFY2(toldBeforeKill || told(answerer), qPrintable(when + ": " + texts.join(" | ")));
        // The damaged file and its log, together and whole.
        QVERIFY2(bytesOf(kept) == damaged.at("Bibles.mdb"), qPrintable(when));
        QVERIFY2(bytesOf(kept + "-wal") == damaged.at("Bibles.mdb-wal"), qPrintable(when));
        QStringList names;
        for (const auto& entry : databaseFiles(*mFolder)) names << entry.first;
        QVERIFY2(names == (QStringList{"Bibles.mdb", "Bibles.mdb.damaged", "Bibles.mdb.damaged-wal", "Compacted.bak"}),
                 qPrintable(when + ": " + names.join(", ")));
        // The restored database is the backup.
        QCOMPARE(mFolder->query("PRAGMA integrity_check"), QStringList{"ok"});
        QCOMPARE(mFolder->query("SELECT PlayerName FROM HighScores"), backupScores);
    }
    // The kept file, read with its log, holds the newest score.
    QVERIFY(QFile::copy(kept, mFolder->path("read.mdb")) && QFile::copy(kept + "-wal", mFolder->path("read.mdb-wal")));
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(mFolder->path("read.mdb").toUtf8().constData(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, "SELECT count(*) FROM HighScores WHERE PlayerName = 'Killed'", -1, &statement,
                                nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_step(statement), SQLITE_ROW);
    const int newest = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    QCOMPARE(newest, 1);
    for (const char* name : {"read.mdb", "read.mdb-wal", "read.mdb-shm"}) QFile::remove(mFolder->path(name));
}

void TestStartUp::restoreNote_data()
{
    QTest::addColumn<QByteArray>("note");  // the bytes of Bibles.mdb.wordglen-restore
    QTest::addColumn<bool>("damaged");     // the database fails the open's check
    QTest::addColumn<QString>("standing"); // what stands under Bibles.mdb.damaged beforehand (see standUnder)
    QTest::addColumn<QString>("told");     // the kept name the player is told, "" none
    QTest::addColumn<bool>("asked");       // the restore question comes

    const QByteArray name = "Bibles.mdb.damaged";
    // Left from another time: the sound database is neither moved nor asked about.
    QTest::newRow("the name") << name << false << "" << "" << false;
    QTest::newRow("a numbered name") << name + "-2" << false << "" << "" << false;
    QTest::newRow("the name and a line feed") << name + "\n" << false << "" << "" << false;
    QTest::newRow("the name and CR LF") << name + "\r\n" << false << "" << "" << false;
    QTest::newRow("a byte-order mark and the name") << "\xef\xbb\xbf" + name << false << "" << "" << false;
    QTest::newRow("the name and a blank") << name + " " << false << "" << "" << false;
    QTest::newRow("the name, a folder under it") << name << false << "folder" << "" << false;
    QTest::newRow("the name, a link under it") << name << false << "link" << "" << false;
    QTest::newRow("the name, a link to nothing under it") << name << false << "link to nothing" << "" << false;
    // The restore it notes is under way: finished, and the kept file named.
    QTest::newRow("the name, the database damaged") << name << true << "" << QString(name) << false;
    QTest::newRow("a numbered name, the database damaged")
        << name + "-2" << true << "" << QString(name + "-2") << false;
    QTest::newRow("the name, the file kept already") << name << false << "file" << QString(name) << false;
    // No name the program writes: the damaged database is offered for a restore of its own.
    QTest::newRow("the name and a line feed, the database damaged")
        << name + "\n" << true << "" << QString(name) << true;
    QTest::newRow("a number with a leading 0, the database damaged")
        << name + "-02" << true << "" << QString(name) << true;
}

void TestStartUp::restoreNote()
{
    QFETCH(QByteArray, note);
    QFETCH(bool, damaged);
    QFETCH(QString, standing);
    QFETCH(QString, told);
    QFETCH(bool, asked);
    const QString database = mFolder->database();
    QVERIFY(QFile::copy(database, mFolder->backup()));
    const QStringList backupScores = mFolder->query("SELECT PlayerName FROM HighScores");
    // The player's newest score, which the backup lacks.
    ProgramFolder::execute(database, "INSERT INTO HighScores VALUES ('Cross', 'Newest', 900, 180, 0)");
    const QStringList scores = mFolder->query("SELECT PlayerName FROM HighScores");
    const QByteArray damagedBytes = withDamagedPage(database);
    if (damaged) writeBytes(database, damagedBytes);
    const QString under = database + ".damaged";
    standUnder(under, standing);
    const auto cleanup = qScopeGuard([&] { removeStanding(under); });
    const QString before = standingAt(under);
    writeBytes(database + ".wordglen-restore", note);

    rt::MsgBoxAnswerer answerer(yesToRestore);
    {
        RunningProgram program;
        QVERIFY(program->isLoaded());
    }
    QStringList texts;
    if (asked) texts << kRestoreQuestion.arg(database);
    if (!told.isEmpty()) texts << keptText(mFolder->path(told));
    if (asked) texts << "Another attempt to open the database was successful!";
    QCOMPARE(boxTexts(answerer), texts);
    QVERIFY(!QFile::exists(database + ".wordglen-restore"));
    if (!standing.isEmpty()) QCOMPARE(standingAt(under), before);
    // Nothing else was kept aside.
    QStringList kept;
    if (!standing.isEmpty()) kept << "Bibles.mdb.damaged";
    if (!told.isEmpty() && !kept.contains(told)) kept << told;
    kept.sort();
    QCOMPARE(namesBeginning(database, "Bibles.mdb.damaged"), kept);
    if (damaged) {
        QCOMPARE(bytesOf(mFolder->path(told)), damagedBytes);
        QCOMPARE(mFolder->query("SELECT PlayerName FROM HighScores"), backupScores);
    } else {
        // The player's database, with the newest score, where it was.
        QCOMPARE(mFolder->query("SELECT PlayerName FROM HighScores"), scores);
    }
}

void TestStartUp::keptNameTaken_data()
{
    QTest::addColumn<QString>("under");    // the name something stands under
    QTest::addColumn<QString>("standing"); // what stands there (see standUnder)
    QTest::addColumn<bool>("resumed");     // a restore to that name was cut short before anything moved
    for (const char* under : {"Bibles.mdb.damaged", "Bibles.mdb.damaged-wal"})
        for (const char* standing : {"folder", "link", "link to nothing"})
            for (const bool resumed : {false, true})
                QTest::addRow("%s under %s%s", standing, under, resumed ? ", a restore to it cut short" : "")
                    << QString(under) << QString(standing) << resumed;
}

void TestStartUp::keptNameTaken()
{
    QFETCH(QString, under);
    QFETCH(QString, standing);
    QFETCH(bool, resumed);
    const QString database = mFolder->database();
    QStringList backupScores;
    leaveDamagedDatabase(*mFolder, backupScores);
    const std::map<QString, QByteArray> damaged = databaseFiles(*mFolder);
    const QString path = mFolder->path(under);
    standUnder(path, standing);
    const auto cleanup = qScopeGuard([&] { removeStanding(path); });
    const QString before = standingAt(path);
    if (resumed) writeBytes(database + ".wordglen-restore", "Bibles.mdb.damaged");

    rt::MsgBoxAnswerer answerer(yesToRestore);
    {
        RunningProgram program;
        QVERIFY(program->isLoaded());
    }
    // Kept, file and log together, under the next free name; what stood there is untouched.
    const QString kept = database + ".damaged-2";
    QCOMPARE(boxTexts(answerer), QStringList({kRestoreQuestion.arg(database), keptText(kept),
                                              "Another attempt to open the database was successful!"}));
    QCOMPARE(standingAt(path), before);
    QCOMPARE(bytesOf(kept), damaged.at("Bibles.mdb"));
    QCOMPARE(bytesOf(kept + "-wal"), damaged.at("Bibles.mdb-wal"));
    QStringList names{under, "Bibles.mdb.damaged-2", "Bibles.mdb.damaged-2-wal"};
    names.sort();
    QCOMPARE(namesBeginning(database, "Bibles.mdb.damaged"), names);
    QCOMPARE(mFolder->query("SELECT PlayerName FROM HighScores"), backupScores);
    QVERIFY(!QFile::exists(database + ".wordglen-restore"));
}

void TestStartUp::databaseInUse_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("held by another copy's compaction") << "exclusive" << false;
    QTest::newRow("open in another copy, and damaged") << "open" << true;
}

void TestStartUp::databaseInUse()
{
    QFETCH(QString, mode);
    QFETCH(bool, damaged);
    const QString database = mFolder->database();
    QVERIFY(QFile::copy(database, mFolder->backup()));
    const QByteArray backupBytes = bytesOf(mFolder->backup());
    rt::SaveSetting("Wordglen", "Database", "Indexed", "Yes");
    QProcess holder;
    startHolder(holder, database, mode);
    if (damaged) writeBytes(database, withDamagedPage(database));
    const QByteArray held = bytesOf(database);
    const QByteArray log = bytesOf(database + "-wal");

    rt::MsgBoxAnswerer answerer(yesToRestore);
    bool loaded = true;
    {
        RunningProgram program;
        loaded = program->isLoaded();
    }
    // Nothing of the other process's files was deleted or replaced.
    QCOMPARE(bytesOf(database), held);
    QCOMPARE(bytesOf(database + "-wal"), log);
    QCOMPARE(bytesOf(mFolder->backup()), backupBytes);
    QVERIFY(!QFile::exists(database + ".damaged"));
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));

    QVERIFY(!loaded);
    const std::vector<rt::MsgBoxRecord>& boxes = answerer.log();
    QCOMPARE(int(boxes.size()), 1); // no restore offered
    QCOMPARE(boxes[0].title, QString("Database Error"));
    QCOMPARE(boxes[0].buttons, int(rt::vbOKOnly));
    QCOMPARE(boxes[0].text, inUseText(database));
}

void TestStartUp::anotherCopyMeanwhile_data()
{
    QTest::addColumn<QString>("meanwhile"); // what another copy did while the restore question waited
    QTest::newRow("another copy opened the damaged database") << "opened";
    QTest::newRow("another copy's compaction holds it") << "compacting";
    QTest::newRow("another copy restored it and has it open") << "restored, open";
    QTest::newRow("another copy restored it") << "restored";
}

void TestStartUp::anotherCopyMeanwhile()
{
    QFETCH(QString, meanwhile);
    const QString database = mFolder->database();
    rt::SaveSetting("Wordglen", "Database", "Indexed", "Yes");
    QVERIFY(QFile::copy(database, mFolder->backup()));
    const QByteArray damaged = withDamagedPage(database);
    writeBytes(database, damaged);

    QProcess holder;
    QByteArray held;
    QByteArray heldLog;
    ino_t inode = 0;
    const auto otherCopy = [&] {
        if (meanwhile.startsWith("restored")) {
            // As the other copy's restore left it.
            QVERIFY(QFile::rename(database, database + ".damaged"));
            QVERIFY(QFile::copy(mFolder->backup(), database));
        }
        if (meanwhile != "restored") startHolder(holder, database, meanwhile == "compacting" ? "exclusive" : "open");
        held = bytesOf(database);
        heldLog = bytesOf(database + "-wal");
        inode = inodeOf(database);
    };
    rt::MsgBoxAnswerer answerer([&](const rt::MsgBoxRecord& box) {
        if (box.buttons != rt::vbYesNo) return int(rt::vbOK);
        otherCopy();
        return int(rt::vbYes);
    });
    bool loaded = false;
    {
        RunningProgram program;
        loaded = program->isLoaded();
    }
    QVERIFY(inode != 0);
    if (meanwhile.startsWith("restored")) {
        // The database the other copy restored is used as it is; nothing moves.
        QVERIFY(loaded);
        QCOMPARE(boxTexts(answerer), QStringList({kRestoreQuestion.arg(database),
                                                  "Another attempt to open the database was successful!"}));
        QCOMPARE(inodeOf(database), inode);
        QCOMPARE(bytesOf(database + ".damaged"), damaged);
    } else {
        // The other copy's, as at the start: said, and nothing moved or deleted.
        QVERIFY(!loaded);
        QCOMPARE(boxTexts(answerer), QStringList({kRestoreQuestion.arg(database), inUseText(database)}));
        QCOMPARE(bytesOf(database), held);
        QCOMPARE(bytesOf(database + "-wal"), heldLog);
        QVERIFY(!QFile::exists(database + ".damaged"));
    }
    QVERIFY(!QFile::exists(database + ".damaged-2"));
    if (holder.state() != QProcess::NotRunning) {
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
    }
}

void TestStartUp::leftoversRemoved_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("the database free") << false;
    QTest::newRow("the database open in another copy") << true;
}

void TestStartUp::leftoversRemoved()
{
    QFETCH(bool, held);
    rt::SaveSetting("Wordglen", "Database", "Indexed", "Yes");
    const QString designs = mFolder->path("Custom Grids");
    // What a killed copy, compaction or design save leaves: the program's
    // own temporary files, a copy's log with it.
    QStringList leftovers = {rt::temporaryBeside(mFolder->database()), rt::temporaryBeside(mFolder->backup()),
                             rt::temporaryBeside(designs + "/Cross.grd")};
    leftovers << leftovers[1] + "-journal";
    // The player's own copies, whatever they are called, and lookalikes.
    QStringList others;
    for (const char* name : {"Bibles.mdb.backup", "Bibles.mdb.BACKUP", "Bibles.mdb.old123", "Bibles.mdb.Xa7Qz2",
                             "Compacted.bak.weekly", "Compacted.bak.new", "Bibles.mdb.damaged", "Notes.txt",
                             "Bibles.mdb.wordglen-Xa7Qz.tmp", "Bibles.mdb.wordglen-Xa7Qz2.TMP",
                             "Bibles.mdb.wordglen-Xa7Qz2.tmp.mine", "Custom Grids/Cross.grd.backup",
                             "Custom Grids/Cross.grd.Xa7Qz2"})
        others << mFolder->path(name);
    std::map<QString, QByteArray> bytes;
    for (const QString& file : leftovers + others) {
        bytes[file] = file.toUtf8() + bytesOf(mFolder->database());
        writeBytes(file, bytes[file]);
    }
    QProcess holder;
    if (held) startHolder(holder, mFolder->database(), "open");
    rt::MsgBoxAnswerer answerer;
    {
        RunningProgram program;
        QVERIFY(program->isLoaded());
    }
    if (held) {
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
    }
    // While another copy has the file open, its compaction or design save may be writing them.
    for (const QString& file : leftovers) QVERIFY2(QFile::exists(file) == held, qPrintable(file));
    // Nothing else is ever touched.
    for (const QString& file : others) QVERIFY2(bytesOf(file) == bytes[file], qPrintable(file));
    for (const QString& file : leftovers + others) QFile::remove(file);
    QVERIFY(answerer.log().empty());
}

void TestStartUp::badSettings_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("option"); // what is read back, see below
    QTest::addColumn<QString>("expected");
    const QString options = "OptionDefaults";
    QTest::newRow("speed not a number") << options << "ComputerSpeed" << "abc" << "ComputerSpeed" << "131000";
    QTest::newRow("speed beyond any measurement") << options << "ComputerSpeed" << "2147483641" << "ComputerSpeed"
                                                  << "131000";
    QTest::newRow("speed beyond 32 bits") << options << "ComputerSpeed" << "99999999999" << "ComputerSpeed" << "131000";
    QTest::newRow("time limit not a number") << options << "TimeLimit" << "three" << "TimeLimit" << "180";
    QTest::newRow("time limit beyond 16 bits") << options << "TimeLimit" << "99999" << "TimeLimit" << "180";
    QTest::newRow("time limit 0") << options << "TimeLimit" << "0" << "TimeLimit" << "180";
    QTest::newRow("time limit 1") << options << "TimeLimit" << "1" << "TimeLimit" << "180";
    QTest::newRow("time limit above the largest") << options << "TimeLimit" << "3600" << "TimeLimit" << "180";
    QTest::newRow("largest time too large") << options << "TimeMax" << "40000" << "TimeMax" << "3599";
    QTest::newRow("largest time 0") << options << "TimeMax" << "0" << "TimeMax" << "3599";
    QTest::newRow("difficulty 0") << options << "MemorizeReductionFactor" << "0" << "MemorizeReductionFactor" << "7";
    QTest::newRow("difficulty 13") << options << "MemorizeReductionFactor" << "13" << "MemorizeReductionFactor" << "7";
    QTest::newRow("bonus order 3") << options << "BonusSequence" << "3" << "BonusSequence" << "1";
    QTest::newRow("show verse maybe") << options << "ShowVerse" << "maybe" << "ShowVerse" << "True";
    QTest::newRow("direction maybe") << "SearchDirections" << "UpLeft" << "maybe" << "UpLeft" << "True";
    QTest::newRow("compaction in the year 9999") << "Database" << "Compact Date" << "9999" << "compacted" << "True";
    QTest::newRow("compaction in the year 1") << "Database" << "Compact Date" << "1" << "compacted" << "True";
}

void TestStartUp::badSettings()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    if (key == "Compact Date") value = rt::dateTimeText(QDateTime(QDate(value.toInt(), 6, 1), QTime(12, 0)));
    rt::SaveSetting("Wordglen", section, key, value);
    const QString measure = "Computer Speed Measurement Request";
    rt::MsgBoxAnswerer answerer([&](const rt::MsgBoxRecord& box) {
        return box.title == measure ? rt::vbCancel : rt::vbOK;
    });
    RunningProgram program;

    // The whole program, with the default in the value's place.
    QVERIFY(program->isLoaded());
    QCOMPARE(program->cboBibleVersion->ListCount(), 2);
    QVERIFY(program->cboGame->ListCount() > 1);
    QVERIFY(program->cboPicture->ListCount() > 0);
    // Only a speed that does not stand is measured again.
    QCOMPARE(int(answerer.log().size()), key == "ComputerSpeed" ? 1 : 0);
    if (key == "ComputerSpeed") QCOMPARE(answerer.log()[0].title, measure);
    const std::map<QString, std::function<rt::Variant()>> options{
        {"ComputerSpeed", [] { return rt::Variant(gGrid->ComputerSpeed()); }},
        {"TimeLimit", [] { return rt::Variant(gGrid->TimeLimit()); }},
        {"TimeMax", [] { return rt::Variant(gGrid->TimeMax()); }},
        {"MemorizeReductionFactor", [] { return rt::Variant(gGrid->MemorizeReductionFactor()); }},
        {"BonusSequence", [] { return rt::Variant(gGrid->BonusSequence()); }},
        {"ShowVerse", [] { return rt::Variant(gGrid->ShowVerse()); }},
        {"UpLeft", [] { return rt::Variant(gGrid->GridSearchDirection(1)); }},
        {"compacted", [this] { return rt::Variant(QFile::exists(mFolder->backup())); }},
    };
    QCOMPARE(options.at(option)().toString(), expected);
    if (key == "Compact Date") {
        const QDateTime recorded = rt::parseDateTimeText(rt::GetSetting("Wordglen", section, key));
        QVERIFY(recorded.secsTo(QDateTime::currentDateTime()) < 60);
    }
}

void TestStartUp::unwritableDatabase_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only folder") << "folder";
}

void TestStartUp::unwritableDatabase()
{
    QFETCH(QString, what);
    QProcess child;
    startChild(child, "SEARCH_READONLY_CHILD", what);
    QVERIFY(child.waitForFinished(30000));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    QVERIFY2(child.exitCode() == 0, qPrintable(output + child.readAllStandardError()));
    const QStringList lines = output.trimmed().split('\n');
    // Said plainly, with the file's place, and the program ends.
    QCOMPARE(lines.value(0), QString("loaded=0"));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(QRegularExpression("^Database Error\\|The database cannot be written:/       /.*/Bibles\\.mdb//")
                 .match(lines[1]).hasMatch(),
             qPrintable(lines[1]));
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
    if (qEnvironmentVariableIsSet(kLockHolder)) return lockHolderMain();
    if (qEnvironmentVariableIsSet("SEARCH_HOLD_DB"))
        return holderMain(qgetenv("SEARCH_HOLD_DB"), qgetenv("SEARCH_HOLD_MODE"));
    if (qEnvironmentVariableIsSet("SEARCH_KILLED_RUN_DB")) return killedRunMain(qEnvironmentVariable("SEARCH_KILLED_RUN_DB"));
    if (qEnvironmentVariableIsSet("SEARCH_READONLY_CHILD")) {
        QApplication app(argc, argv);
        return readOnlyMain(qEnvironmentVariable("SEARCH_READONLY_CHILD"));
    }
    QApplication app(argc, argv);
    TestStartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_StartUp.moc"
