// The weekly compaction of the database into the backup and back, and the
// moment it records; a compaction killed at each of its steps, and one that
// finds the database open in another program; the removal of what a killed
// run left, by the names on the disk.
#include <QProcess>
#include <QScopeGuard>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "DBEngine.h"
#include "Files.h"
#include "MsgBox.h"
#include "ProgramFolder.h"
#include "Text.h"
#include "clsDatabaseOperations.h"
#include "clsGrid.h"

namespace {

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

void makeDue()
{
    rt::SaveSetting("Wordglen", "Database", "Compact Date",
                    rt::dateTimeText(QDateTime::currentDateTime().addDays(-10)));
}

// The high scores the player has: what no upkeep may lose.
const QStringList kHighScores{"Cross|Ruth|900", "Cross|Boaz|800", "Custom|Naomi|700"};

void addHighScores(const QString& database)
{
    ProgramFolder::execute(database, "INSERT INTO HighScores VALUES ('Cross', 'Ruth', 900, 180, 0), "
                                     "('Cross', 'Boaz', 800, 180, 0), ('Custom', 'Naomi', 700, 120, 0);");
}

// The database in `file` (a copy of it, so that a lock on the file does not
// matter) when it is whole and holds every high score; else why not.
QString soundnessOf(const QString& file)
{
    if (!QFile::exists(file)) return "missing";
    QTemporaryDir dir;
    const QString copy = dir.filePath("copy.db");
    if (!QFile::copy(file, copy)) return "unreadable";
    sqlite3* db = nullptr;
    QString result;
    if (sqlite3_open_v2(copy.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        result = "no database";
    } else {
        QStringList rows;
        sqlite3_stmt* s = nullptr;
        const char* sql = "SELECT (SELECT group_concat(integrity_check) FROM pragma_integrity_check), "
                          "GameName || '|' || PlayerName || '|' || Score FROM HighScores ORDER BY Score DESC";
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            result = sqlite3_errmsg(db);
        } else {
            QString check;
            while (sqlite3_step(s) == SQLITE_ROW) {
                check = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
                rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
            }
            result = check != "ok" ? "damaged: " + check : rows != kHighScores ? "rows: " + rows.join(", ") : "sound";
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return result;
}

ino_t inodeOf(const QString& file)
{
    struct stat st {};
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
}

// The child of killedCompaction: the program's compaction on the folder it
// is given, stopping after each step until the parent answers (or kills it).
int compactionChild(const QString& folder)
{
    rt::setProgramFolder(folder);
    rt::setSettingsFolder(folder + "/settings");
    com::setRegistryFolder(folder + "/registry");
    com::setFallbackLibrary("libutilities.so");
    gErrorLogFile = folder + "/Wordglen.txt";
    dao::setFileStepObserver([](const char* step) {
        std::printf("%s\n", step);
        std::fflush(stdout);
        char line[16];
        if (!std::fgets(line, sizeof line, stdin)) std::exit(3);
    });
    rt::MsgBoxAnswerer answerer;
    clsDatabaseOperations().DatabaseCompact("Wordglen", folder + "/Bibles.mdb", folder + "/Compacted.bak");
    std::printf("%s\n", answerer.log().empty() ? "done" : "reported");
    return 0;
}

// The child of compactionLeavesADatabaseInUse: another program with the
// database open, which adds a high score when told to.
int holderChild(const QString& database)
{
    dao::Database db = dao::OpenDatabase(database);
    db.OpenRecordset("SELECT * FROM HighScores", dao::dbOpenForwardOnly).Close();
    std::printf("open\n");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin)) return 3;
    db.Execute("INSERT INTO HighScores VALUES ('Cross', 'Jesse', 100, 180, 0)");
    db.Close();
    std::printf("written\n");
    return 0;
}

// The user the removal runs as in leftoverNames, who may delete only the files given to it.
constexpr uid_t kOtherUser = 65534;

// The child of leftoverNames: the removal as the other user; says whether it raised.
int leftoversChild(const QString& folder)
{
    if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) return 4;
    try {
        RemoveLeftovers(folder + "/Bibles.mdb", folder + "/Custom Grids");
    } catch (const rt::Error& e) {
        std::printf("raised %d\n", int(e.Number));
        return 0;
    }
    std::printf("done\n");
    return 0;
}

// Files by their names on the disk, byte for byte: `name` is relative to `folder`.
QByteArray rawPath(const QString& folder, const QByteArray& name) { return QFile::encodeName(folder) + '/' + name; }

// Writes the file, or makes the link when `entry` is "name -> target", or
// the folder when it ends in "/".
void putRaw(const QString& folder, const QByteArray& entry)
{
    if (entry.endsWith('/')) {
        QCOMPARE(::mkdir(rawPath(folder, entry).constData(), 0755), 0);
        return;
    }
    const qsizetype arrow = entry.indexOf(" -> ");
    if (arrow >= 0) {
        QCOMPARE(::symlink(entry.sliced(arrow + 4).constData(), rawPath(folder, entry.left(arrow)).constData()), 0);
        return;
    }
    const int fd = ::open(rawPath(folder, entry).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY2(fd >= 0, entry.constData());
    QCOMPARE(::write(fd, entry.constData(), size_t(entry.size())), ssize_t(entry.size()));
    ::close(fd);
}

// What the entry is now: its bytes, or its link's target; nothing when it is gone.
std::optional<QByteArray> rawState(const QString& folder, const QByteArray& entry)
{
    const qsizetype arrow = entry.indexOf(" -> ");
    const QByteArray path = rawPath(folder, arrow >= 0 ? entry.left(arrow) : entry);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) return std::nullopt;
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target);
        return entry.left(arrow) + " -> " + QByteArray(target, n < 0 ? 0 : int(n));
    }
    if (S_ISDIR(st.st_mode)) return QByteArray("<folder>");
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0) return QByteArray("<unreadable>");
    QByteArray bytes(int(st.st_size), '\0');
    const ssize_t n = ::read(fd, bytes.data(), size_t(bytes.size()));
    ::close(fd);
    return bytes.left(n < 0 ? 0 : int(n));
}

// The names of `folder` in the order the file system lists them.
QByteArrayList listedNames(const QString& folder)
{
    QByteArrayList names;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir)) names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

// The texts of the boxes shown, for a failure message.
QString boxTexts(const rt::MsgBoxAnswerer& answerer)
{
    QStringList texts;
    for (const rt::MsgBoxRecord& box : answerer.log()) texts << box.title + ": " + box.text;
    return texts.join("; ");
}

} // namespace

class TestClsDatabaseOperations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init() { mFolder->reset(); }
    void compaction_data();
    void compaction();
    void failedCompactionReported();
    void badFilesLeftForTheRestore_data();
    void badFilesLeftForTheRestore();
    void killedCompaction_data();
    void killedCompaction();
    void compactionLeavesADatabaseInUse();
    void leftoverNames_data();
    void leftoverNames();

private:
    std::unique_ptr<ProgramFolder> mFolder;
};

void TestClsDatabaseOperations::compaction_data()
{
    QTest::addColumn<QString>("key");          // "" leaves DatabaseKey out
    QTest::addColumn<QString>("stored");       // "" none, "ago:<seconds>" a moment that long ago, else the text
    QTest::addColumn<bool>("compacts");
    QTest::addColumn<bool>("datesNow");        // the present moment is stored afterwards
    QTest::newRow("first start") << "" << "" << false << true;
    QTest::newRow("7 days 12 hours ago") << "" << QString("ago:%1").arg(7 * kDay + 12 * kHour) << true << true;
    QTest::newRow("7 days 11 hours ago") << "" << QString("ago:%1").arg(7 * kDay + 11 * kHour) << false << false;
    QTest::newRow("30 days ago") << "" << QString("ago:%1").arg(30 * kDay) << true << true;
    QTest::newRow("in the future") << "" << QString("ago:%1").arg(-20 * kDay) << false << false;
    QTest::newRow("not a date") << "" << "next Tuesday" << false << true;
    QTest::newRow("a key of its own") << "Upkeep" << QString("ago:%1").arg(8 * kDay) << true << true;
}

void TestClsDatabaseOperations::compaction()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(bool, compacts);
    QFETCH(bool, datesNow);
    const QString section = key.isEmpty() ? "Database" : key;
    QString text = stored;
    if (stored.startsWith("ago:"))
        text = rt::dateTimeText(QDateTime::currentDateTime().addSecs(-stored.mid(4).toLongLong()));
    if (!text.isEmpty()) rt::SaveSetting("Wordglen", section, "Compact Date", text);
    // A stale backup, replaced by a compaction.
    writeFile(mFolder->backup(), "an old backup");
    // Room to compact away.
    ProgramFolder::execute(mFolder->database(),
                           "CREATE TABLE Filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 2000) INSERT INTO Filler SELECT randomblob(100) FROM n; DROP TABLE Filler;");
    const QByteArray before = bytesOf(mFolder->database());

    rt::MsgBoxAnswerer answerer;
    clsDatabaseOperations upkeep;
    const QDateTime called = QDateTime::currentDateTime().addSecs(-1);
    if (key.isEmpty())
        upkeep.DatabaseCompact("Wordglen", mFolder->database(), mFolder->backup());
    else
        upkeep.DatabaseCompact("Wordglen", mFolder->database(), mFolder->backup(), key);

    QVERIFY(answerer.log().empty());
    const QByteArray after = bytesOf(mFolder->database());
    if (compacts) {
        QVERIFY(after.size() < before.size());
        QCOMPARE(bytesOf(mFolder->backup()), after);
        QCOMPARE(mFolder->query("SELECT BibleAbbreviation FROM Bibles"), QStringList({"KJV", "WEB"}));
    } else {
        QCOMPARE(after, before);
        QCOMPARE(bytesOf(mFolder->backup()), QByteArray("an old backup"));
    }
    const QString now = rt::GetSetting("Wordglen", section, "Compact Date");
    if (datesNow) {
        const QDateTime moment = rt::parseDateTimeText(now);
        QVERIFY2(moment >= called && moment <= QDateTime::currentDateTime(), qPrintable(now));
    } else {
        QCOMPARE(now, text);
    }
}

void TestClsDatabaseOperations::failedCompactionReported()
{
    const QString due = rt::dateTimeText(QDateTime::currentDateTime().addDays(-10));
    rt::SaveSetting("Wordglen", "Database", "Compact Date", due);
    // A backup that cannot be written: its folder does not exist.
    const QString backup = mFolder->path("gone/Compacted.bak");

    rt::MsgBoxAnswerer answerer;
    clsDatabaseOperations upkeep;
    upkeep.DatabaseCompact("Wordglen", mFolder->database(), backup);

    QCOMPARE(int(answerer.log().size()), 1);
    QCOMPARE(answerer.log()[0].title, QString("Sorry.  An Unanticipated Error Has Occurred"));
    const QByteArray log = mFolder->logText();
    QVERIFY2(log.contains(".Wordglen.clsDatabaseOperations.DatabaseCompact 1.00\r\n"), log.constData());
    QVERIFY2(log.contains("\r\n  ProgramName = Wordglen\r\n  DatabaseKey = Database\r\n  Backup = " +
                          backup.toUtf8() + "\r\n  Original = " + mFolder->database().toUtf8() +
                          "\r\n  NewDate = False\r\n  DateString = " + due.toUtf8() + "\r\n"),
             log.constData());
    // Nothing recorded: the next start tries again. The database is as it was.
    QCOMPARE(rt::GetSetting("Wordglen", "Database", "Compact Date"), due);
    QCOMPARE(mFolder->query("PRAGMA integrity_check"), QStringList{"ok"});
    QCOMPARE(mFolder->query("SELECT BibleAbbreviation FROM Bibles"), QStringList({"KJV", "WEB"}));
}

void TestClsDatabaseOperations::badFilesLeftForTheRestore_data()
{
    QTest::addColumn<QByteArray>("database"); // "missing" or the file's bytes
    QTest::newRow("missing") << QByteArray("missing");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("not a database") << QByteArray(8192, 'x');
    QTest::newRow("another database") << QByteArray("another");
}

void TestClsDatabaseOperations::badFilesLeftForTheRestore()
{
    QFETCH(QByteArray, database);
    makeDue();
    const QString due = rt::GetSetting("Wordglen", "Database", "Compact Date");
    addHighScores(mFolder->database());
    QVERIFY(QFile::copy(mFolder->database(), mFolder->backup()));
    const QByteArray backup = bytesOf(mFolder->backup());
    QFile::remove(mFolder->database());
    if (database == "another") ProgramFolder::execute(mFolder->database(), "CREATE TABLE Other (x); INSERT INTO Other VALUES (1);");
    else if (database != "missing") writeFile(mFolder->database(), database);
    const QByteArray bad = bytesOf(mFolder->database());

    rt::MsgBoxAnswerer answerer;
    clsDatabaseOperations().DatabaseCompact("Wordglen", mFolder->database(), mFolder->backup());

    // The good backup stays for the restore that the open will offer.
    QVERIFY(answerer.log().empty());
    QCOMPARE(bytesOf(mFolder->backup()), backup);
    QCOMPARE(QFile::exists(mFolder->database()), database != "missing");
    QCOMPARE(bytesOf(mFolder->database()), bad);
    QCOMPARE(rt::GetSetting("Wordglen", "Database", "Compact Date"), due);
}

void TestClsDatabaseOperations::killedCompaction_data()
{
    QTest::addColumn<QString>("step");
    for (const char* step : {"locked", "backup written", "backup in place", "database in place"})
        QTest::newRow(step) << QString(step);
}

void TestClsDatabaseOperations::killedCompaction()
{
    QFETCH(QString, step);
    addHighScores(mFolder->database());
    // Room to compact away, and an older backup that must stay until a new one replaces it.
    QVERIFY(QFile::copy(mFolder->database(), mFolder->backup()));
    const QByteArray oldBackup = bytesOf(mFolder->backup());
    ProgramFolder::execute(mFolder->database(),
                           "CREATE TABLE Filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 2000) INSERT INTO Filler SELECT randomblob(100) FROM n; DROP TABLE Filler;");
    makeDue();

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("UPKEEP_CHILD_FOLDER", QFileInfo(mFolder->database()).absolutePath());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    QStringList seen;
    for (;;) {
        while (!child.canReadLine()) QVERIFY2(child.waitForReadyRead(10000), qPrintable(child.readAllStandardError()));
        const QString line = QString::fromUtf8(child.readLine()).trimmed();
        QVERIFY2(line != "done" && line != "reported", qPrintable("the compaction ended before " + step));
        seen << line;
        // At every step the database is whole, and a backup is either the old one or a whole new one.
        QCOMPARE(soundnessOf(mFolder->database()), QString("sound"));
        if (bytesOf(mFolder->backup()) != oldBackup) QCOMPARE(soundnessOf(mFolder->backup()), QString("sound"));
        if (line == step) break;
        child.write("\n");
    }
    child.kill();
    QVERIFY(child.waitForFinished());

    // The next start runs on the database with every high score, without a
    // question, and completes the compaction that is still due.
    rt::MsgBoxAnswerer answerer;
    {
        RunningProgram program;
        QVERIFY(program->isLoaded());
        QVERIFY(gDatabaseOpen);
        QCOMPARE(program->cboBibleVersion->ListCount(), 2);
    }
    QVERIFY2(answerer.log().empty(), qPrintable(boxTexts(answerer)));
    QCOMPARE(soundnessOf(mFolder->database()), QString("sound"));
    QCOMPARE(soundnessOf(mFolder->backup()), QString("sound"));
    const QDateTime recorded = rt::parseDateTimeText(rt::GetSetting("Wordglen", "Database", "Compact Date"));
    QVERIFY(recorded.secsTo(QDateTime::currentDateTime()) < 60);
    QVERIFY(QDir(QFileInfo(mFolder->database()).absolutePath())
                .entryList({"*.wordglen-*.tmp*"}, QDir::Files)
                .isEmpty());
}

void TestClsDatabaseOperations::compactionLeavesADatabaseInUse()
{
    addHighScores(mFolder->database());
    makeDue();
    const QString due = rt::GetSetting("Wordglen", "Database", "Compact Date");
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("UPKEEP_HOLDER_DB", mFolder->database());
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(holder.waitForStarted());
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("open"));
    const ino_t inode = inodeOf(mFolder->database());

    rt::MsgBoxAnswerer answerer;
    clsDatabaseOperations().DatabaseCompact("Wordglen", mFolder->database(), mFolder->backup());
    // Skipped without a word, and still due.
    QVERIFY(answerer.log().empty());
    QCOMPARE(inodeOf(mFolder->database()), inode);
    QVERIFY(!QFile::exists(mFolder->backup()));
    QCOMPARE(rt::GetSetting("Wordglen", "Database", "Compact Date"), due);

    // The other program's next score reaches the file.
    holder.write("\n");
    QVERIFY(holder.waitForFinished());
    QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("written"));
    QCOMPARE(mFolder->query("SELECT PlayerName FROM HighScores"), QStringList({"Boaz", "Jesse", "Naomi", "Ruth"}));
    QCOMPARE(mFolder->query("PRAGMA integrity_check"), QStringList{"ok"});
}

void TestClsDatabaseOperations::leftoverNames_data()
{
    // Names relative to the program folder: "Custom Grids/" the designs, "../" the folder above it.
    QTest::addColumn<QByteArrayList>("gone");        // left by a killed run: removed
    QTest::addColumn<QByteArrayList>("kept");        // not the program's own: never touched
    QTest::addColumn<QByteArrayList>("undeletable"); // left by a killed run, but the removal may not delete them

    QTest::newRow("a backslash in a name")
        << QByteArrayList{"..\\outside.wordglen-ab12CD.tmp", "Custom Grids/..\\..\\outside.wordglen-ab12CD.tmp"}
        << QByteArrayList{"../outside.wordglen-ab12CD.tmp", "../outside.wordglen-ab12CD.tmp-journal"}
        << QByteArrayList{};
    QTest::newRow("a byte the local encoding cannot carry")
        << QByteArrayList{"Bibles.mdb\xff.wordglen-ab12CD.tmp", "Bibles.mdb\xff.wordglen-ab12CD.tmp-journal",
                          "Bibles.mdb.wordglen-cd34EF.tmp", "Custom Grids/\xff.grd.wordglen-ab12CD.tmp",
                          "Custom Grids/Cross.grd.wordglen-cd34EF.tmp"}
        << QByteArrayList{"Bibles.mdb\xff", "Bibles.mdb\xff.wordglen-ab12CD.tmp-mine", "Custom Grids/\xff.grd"}
        << QByteArrayList{};
    QTest::newRow("the logs of a copy that is gone")
        << QByteArrayList{"Bibles.mdb.wordglen-ab12CD.tmp-wal", "Bibles.mdb.wordglen-ab12CD.tmp-shm",
                          "Compacted.bak.wordglen-cd34EF.tmp-journal"}
        << QByteArrayList{"Notes.txt-wal", "Bibles.mdb-journal.mine", "Bibles.mdb.wordglen-ab12CD.tmp-wal2",
                          "Bibles.mdb.wordglen-ab12CD.tmp-WAL", "Bibles.mdb.wordglen-ab12C.tmp-shm",
                          "Bibles.mdb.wordglen-ab12CD.tmp.mine-journal",
                          "Custom Grids/Cross.grd.wordglen-ab12CD.tmp-wal"}
        << QByteArrayList{};
    QTest::newRow("a link or a folder under a leftover's name")
        << QByteArrayList{}
        << QByteArrayList{"Notes.txt", "Bibles.mdb.wordglen-ab12CD.tmp -> Notes.txt",
                          "Compacted.bak.wordglen-ab12CD.tmp/",
                          "Bibles.mdb.wordglen-cd34EF.tmp-wal -> Notes.txt",
                          "Custom Grids/Cross.grd.wordglen-ab12CD.tmp -> ../Notes.txt"}
        << QByteArrayList{};
    QByteArrayList gone;
    QByteArrayList undeletable;
    for (const char* folder : {"", "Custom Grids/"})
        for (int n = 10; n < 22; ++n) {
            gone << folder + QByteArray("Cross.grd.wordglen-gone") + QByteArray::number(n) + ".tmp";
            if (n % 4 == 0)
                undeletable << folder + QByteArray("Cross.grd.wordglen-held") + QByteArray::number(n) + ".tmp";
        }
    QTest::newRow("some that cannot be deleted") << gone << QByteArrayList{} << undeletable;
}

void TestClsDatabaseOperations::leftoverNames()
{
    QFETCH(QByteArrayList, gone);
    QFETCH(QByteArrayList, kept);
    QFETCH(QByteArrayList, undeletable);
    if (!undeletable.isEmpty() && ::geteuid() != 0) QSKIP("only root makes files another user may not delete");
    QTemporaryDir top;
    // By the names on the disk: QTemporaryDir cannot remove a name the local encoding cannot carry.
    const auto cleanup = qScopeGuard([&] {
        ::nftw(QFile::encodeName(top.path()).constData(),
               [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
               FTW_DEPTH | FTW_PHYS);
    });
    const QString folder = top.filePath("program");
    const QString designs = folder + "/Custom Grids";
    QVERIFY(QDir().mkpath(designs));
    for (const QByteArray& entry : gone + kept + undeletable) putRaw(folder, entry);
    std::map<QByteArray, std::optional<QByteArray>> before;
    for (const QByteArray& entry : kept + undeletable) before[entry] = rawState(folder, entry);

    if (undeletable.isEmpty()) {
        try {
            RemoveLeftovers(folder + "/Bibles.mdb", designs);
        } catch (const rt::Error& e) {
            QFAIL(qPrintable(QString("raised %1: %2").arg(e.Number).arg(e.Description)));
        }
    } else {
        // Folders where each may delete only its own files; the test's are not the other user's.
        for (const QString& dir : {folder, designs})
            QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 01777), 0);
        QCOMPARE(::chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
        for (const QByteArray& entry : gone)
            QCOMPARE(::chown(rawPath(folder, entry).constData(), kOtherUser, kOtherUser), 0);
        // One that cannot be deleted comes before others in each folder, or the row shows nothing.
        for (const QString& dir : {folder, designs}) {
            const QByteArrayList listed = listedNames(dir);
            const auto held = std::find_if(listed.begin(), listed.end(),
                                           [](const QByteArray& name) { return name.contains("held"); });
            QVERIFY2(std::any_of(held, listed.end(), [](const QByteArray& name) { return name.contains("gone"); }),
                     qPrintable(dir));
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("UPKEEP_LEFTOVERS_FOLDER", folder);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(30000));
        // The failure is not passed over as success.
        QVERIFY2(child.readAllStandardOutput().startsWith("raised "), child.readAllStandardError().constData());
    }
    for (const QByteArray& entry : gone) QVERIFY2(!rawState(folder, entry), entry.constData());
    for (const QByteArray& entry : kept + undeletable)
        QVERIFY2(rawState(folder, entry) == before[entry], entry.constData());
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet("UPKEEP_HOLDER_DB")) return holderChild(qEnvironmentVariable("UPKEEP_HOLDER_DB"));
    if (qEnvironmentVariableIsSet("UPKEEP_LEFTOVERS_FOLDER"))
        return leftoversChild(qEnvironmentVariable("UPKEEP_LEFTOVERS_FOLDER"));
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("UPKEEP_CHILD_FOLDER")) return compactionChild(qEnvironmentVariable("UPKEEP_CHILD_FOLDER"));
    TestClsDatabaseOperations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clsDatabaseOperations.moc"
