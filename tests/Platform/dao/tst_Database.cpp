// Database files: opening and closing, statements and their errors, index
// creation, transactions, compaction, and a writer killed half-way.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "DBEngine.h"
#include "DaoErrors.h"
#include "DaoFixture.h"

using fixture::column;
using fixture::errorOf;

namespace {

// The child of killedWriterLeavesAReadableFile: adds numbered rows one by
// one, each its own commit, telling the parent how many are stored.
int runWriter(const QString& path)
{
    dao::Database db = dao::OpenDatabase(path);
    dao::Recordset rs = db.OpenRecordset("Numbers", dao::dbOpenTable);
    // The loop never ends on its own; the parent kills this process once it has reported enough
    // rows.
    for (int i = 0;; ++i) {
        rs.AddNew();
        rs.Fields("N") = i;
        // Row i holds 200 copies of the letter i % 26 after 'a', so the parent can check every
        // row's contents.
        rs.Fields("Text") = QString(200, QChar(u'a' + i % 26));
        rs.Update();
        // The count is printed only after Update returns, so each number the parent reads counts
        // rows already committed.
        std::printf("%d\n", i + 1);
        std::fflush(stdout);
    }
}

// The child of compactionRefusals: another program that holds the file open
// until its input ends.
int runHolder(const QString& path)
{
    dao::Database db = dao::OpenDatabase(path);
    // Reads from the file once, so the connection has used it before the parent is told "open".
    db.OpenRecordset("SELECT * FROM WordList", dao::dbOpenForwardOnly).Close();
    // The parent waits for this line before it tries to compact.
    std::printf("open\n");
    std::fflush(stdout);
    char line[16];
    // Holds the connection until standard input ends, which happens when the parent closes its
    // write channel.
    while (std::fgets(line, sizeof line, stdin)) {
    }
    return 0;
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT

private slots:
    void openAndCloseLeaveOneFile();
    void openFailures_data();
    void openFailures();
    void checkedOpenRefusesBadFiles_data();
    void checkedOpenRefusesBadFiles();
    void jetDeleteForms_data();
    void jetDeleteForms();
    void fixedStatements();
    void quotedTableNames();
    void parametersCarryQuotes_data();
    void parametersCarryQuotes();
    void statementErrors_data();
    void statementErrors();
    void closeClosesRecordsets();
    void createIndexTwiceRaises();
    void transactions();
    void transactionGivenUpByTheEngine();
    void compactionKeepsTheRows();
    void compactionRefusals();
    void fileMovesTakeTheLogsAlong();
    void killedWriterLeavesAReadableFile();
};

void TestDatabase::openAndCloseLeaveOneFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("t.db");
    {
        dao::Database db = fixture::create(dir, "t.db");
        fixture::insertWords(db, "WordList", {"a"});
        // While the database is open it uses a write-ahead log beside the file.
        QVERIFY(QFile::exists(path + "-wal")); // the log is in use while open
        QCOMPARE(db.Name(), QFileInfo(path).absoluteFilePath());
        db.Close();
        // Statements on a closed database raise errObjectClosed.
        QCOMPARE(errorOf([&] { db.Execute("DELETE FROM WordList"); }), int(dao::errObjectClosed));
    }
    // Once the object is destroyed, neither the log nor the shared-memory file remains beside the
    // database.
    QVERIFY(!QFile::exists(path + "-wal"));
    QVERIFY(!QFile::exists(path + "-shm"));
    // Back in rollback-journal mode: the file stands on its own.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In the SQLite header, bytes 18 and 19 are the write and read format versions, where 1 means
    // rollback journal and 2 means write-ahead log.
    QCOMPARE(file.read(20).mid(18, 2), QByteArray("\x01\x01", 2));
    file.close();

    dao::Database again = dao::OpenDatabase(path);
    QCOMPARE(column(again, "SELECT Word FROM WordList"), QStringList{"a"});
}

void TestDatabase::openFailures_data()
{
    // A null array creates no file, while a non-null one is written as the file's whole contents.
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<int>("number");
    QTest::newRow("missing") << QByteArray() << int(dao::errFileNotFound);
    // 4096 bytes of 'x' do not start with the SQLite header.
    QTest::newRow("not a database") << QByteArray(4096, 'x') << int(dao::errNotADatabase);
}

void TestDatabase::openFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    QTemporaryDir dir;
    const QString path = dir.filePath("Bibles.mdb");
    if (!content.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QString description;
    // The description must name the path it failed to open.
    QCOMPARE(errorOf([&] { dao::OpenDatabase(path); }, &description), number);
    QVERIFY2(description.contains(path), qPrintable(description));
    // Opening a missing file must not create it.
    QCOMPARE(QFile::exists(path), !content.isNull()); // nothing created
}

void TestDatabase::checkedOpenRefusesBadFiles_data()
{
    QTest::addColumn<QString>("kind");
    // 0 means the checked open succeeds and the file checks are skipped.
    QTest::addColumn<int>("number"); // 0: opens
    QTest::newRow("sound") << "sound" << 0;
    QTest::newRow("empty") << "empty" << int(dao::errNotADatabase);
    QTest::newRow("without the tables") << "foreign" << int(dao::errNotADatabase);
    QTest::newRow("a damaged page") << "damaged" << int(dao::errNotADatabase);
}

void TestDatabase::checkedOpenRefusesBadFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, number);
    QTemporaryDir dir;
    const QString path = dir.filePath("Bibles.mdb");
    const QStringList tables{"WordList", "Verses"};
    // Has WordList but not Verses, so it fails the check against the two required table names.
    if (kind == "foreign") {
        dao::Database db = dao::CreateDatabase(path);
        db.Execute("CREATE TABLE WordList (Word TEXT)");
    } else if (kind != "empty") {
        dao::Database db = fixture::create(dir, "Bibles.mdb");
        fixture::insertWords(db, "WordList", QStringList(400, QString(300, u'w')));
    }
    QFile file(path);
    // For "empty" nothing has created the file yet, and opening it ReadWrite creates it with zero
    // length.
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (kind == "damaged") {
        // With 4096-byte pages this overwrites the third page, at offset 8192, with 4096 bytes of
        // junk.
        file.seek(4096 * 2); // a page of the first table
        file.write(QByteArray(4096, '\x5a'));
    }
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Snapshot of the file's bytes, compared after the refused open to show it wrote nothing.
    const QByteArray before = file.readAll();
    file.close();

    QString description;
    // Passing the table list makes this the checked form of OpenDatabase; Close runs only when the
    // open succeeds.
    QCOMPARE(errorOf([&] { dao::OpenDatabase(path, tables).Close(); }, &description), number);
    if (number == 0) return;
    QVERIFY2(description.contains(path), qPrintable(description));
    // Nothing was written to it, not even a log.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(!QFile::exists(path + "-wal"));
}

void TestDatabase::jetDeleteForms_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("left");
    // Access-style DELETE forms with * or table.* are expected to run as plain deletes.
    QTest::newRow("DELETE *") << "DELETE * FROM WordList" << QStringList();
    QTest::newRow("DELETE t.*") << "DELETE WordList.* FROM WordList" << QStringList();
    QTest::newRow("lower case, with WHERE") << "delete wordlist.* from WordList where Word = 'b'" << QStringList{"a", "c"};
    QTest::newRow("bracketed name") << "DELETE [WordList].* FROM [WordList] WHERE Word <> 'a'" << QStringList{"a"};
    // 'A' also deletes 'a', because the Word column compares without regard to case.
    QTest::newRow("plain form") << "DELETE FROM WordList WHERE Word = 'A'" << QStringList{"b", "c"};
}

void TestDatabase::jetDeleteForms()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, left);
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    fixture::insertWords(db, "WordList", {"a", "b", "c"});
    // dbDenyWrite is accepted with these forms and leaves the same rows.
    db.Execute(sql, dao::dbDenyWrite);
    QCOMPARE(column(db, "SELECT Word FROM WordList"), left);
}

void TestDatabase::fixedStatements()
{
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    fixture::insertWords(db, "WordsFound", {"Jesus", "GRACE", "love", "faith"});
    fixture::insertWords(db, "UserWordsFound", {"grace", "FAITH", "grace"});
    db.Execute("DELETE WordsNotFound.* FROM WordsNotFound", dao::dbDenyWrite);
    // NOT IN compares without regard to case, so GRACE is excluded by grace and faith by FAITH,
    // leaving Jesus and love.
    db.Execute("INSERT INTO WordsNotFound SELECT DISTINCT Word FROM WordsFound WHERE Word NOT IN "
               "(SELECT DISTINCT Word FROM UserWordsFound)");
    // Compared without regard to case; in the order of adding.
    QCOMPARE(column(db, "WordsNotFound"), (QStringList{"Jesus", "love"}));

    db.Execute("CREATE TABLE NIV (BookID SMALLINT, Word TEXT COLLATE NOCASE)");
    for (const auto& [book, word] : {std::pair{40, "Love"}, {41, "love"}, {41, "peace"}, {1, "light"}})
        db.Execute("INSERT INTO NIV VALUES (?, ?)", {book, word});
    db.Execute("DELETE WordList.* FROM WordList", dao::dbDenyWrite);
    // DISTINCT on the case-blind column merges Love and love; book 1's light is excluded, leaving
    // 2 rows.
    db.Execute("INSERT INTO WordList SELECT DISTINCT NIV.Word FROM NIV WHERE NIV.BookID = 40 OR NIV.BookID = 41",
               dao::dbDenyWrite);
    QCOMPARE(column(db, "SELECT Word FROM WordList ORDER BY Word").size(), 2); // love once, peace
}

void TestDatabase::quotedTableNames()
{
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    for (const char* b : {"Genesis", "Exodus"})
        db.Execute("INSERT INTO " + dao::quoteIdentifier(u"KJV-BookNames") + " VALUES (?)", {b});
    dao::Recordset rs = db.OpenRecordset("KJV-BookNames", dao::dbOpenTable);
    QCOMPARE(fixture::remaining(rs, "BookName"), (QStringList{"Genesis", "Exodus"}));
    // The bracketed name is accepted as well.
    QCOMPARE(column(db, "SELECT BookName FROM [KJV-BookNames]").size(), 2);
    // A name is a name, whatever it holds.
    QCOMPARE(errorOf([&] { db.OpenRecordset("KJV-BookNames\"; DROP TABLE Verses; --", dao::dbOpenTable); }),
             int(dao::errTableNotFound));
    // Verses still exists, so the DROP in the name never ran.
    QCOMPARE(column(db, "SELECT count(*) FROM Verses"), QStringList{"0"});
}

void TestDatabase::parametersCarryQuotes_data()
{
    QTest::addColumn<QString>("category");
    QTest::newRow("apostrophe") << "God's Love";
    QTest::newRow("double quote") << "The \"Way\"";
    QTest::newRow("statement text") << "x'); DELETE FROM Verses; --";
    QTest::newRow("brackets and star") << "[a]*";
}

void TestDatabase::parametersCarryQuotes()
{
    QFETCH(QString, category);
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    db.Execute("INSERT INTO Verses VALUES ('Other', 'o', 'other')");
    // Numbered placeholders bind the values, so quotes and statement text in the category are
    // stored as plain data.
    db.Execute("INSERT INTO Verses (Category, VerseName, Verse) VALUES (?1, ?2, ?3)", {category, "John 3:16", "text"});
    dao::Recordset rs =
        db.OpenRecordset("SELECT VerseName FROM Verses WHERE Category = ? OR Category = ?", dao::dbOpenDynaset,
                         {category, "nothing"});
    QCOMPARE(fixture::remaining(rs, "VerseName"), QStringList{"John 3:16"});
    // A literal quoted by quoteText selects the same row.
    QCOMPARE(column(db, "SELECT Verse FROM Verses WHERE Category = " + dao::quoteText(category)), QStringList{"text"});
    // 2 rows: the one inserted first and the one for this category, so no text in the value ran as
    // a statement.
    QCOMPARE(column(db, "SELECT count(*) FROM Verses"), QStringList{"2"});
}

void TestDatabase::statementErrors_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("parameters");
    QTest::addColumn<int>("number");
    // GRACE duplicates grace under the case-blind unique index.
    QTest::newRow("duplicate key") << "INSERT INTO WordsFound VALUES ('GRACE')" << 0 << int(dao::errDuplicateKey);
    QTest::newRow("missing table") << "DELETE * FROM NIV" << 0 << int(dao::errTableNotFound);
    // An unknown column is reported as errParameters, the same error as a wrong number of values.
    QTest::newRow("unknown column") << "SELECT Wort FROM WordList" << 0 << int(dao::errParameters);
    QTest::newRow("too few values") << "INSERT INTO WordList VALUES (?)" << 0 << int(dao::errParameters);
    // One value given to a statement that has no placeholders.
    QTest::newRow("too many values") << "DELETE FROM WordList" << 1 << int(dao::errParameters);
    QTest::newRow("syntax") << "DELETE FROM WHERE" << 0 << int(dao::errSyntax);
    QTest::newRow("two statements") << "DELETE FROM WordList; DELETE FROM Verses" << 0 << int(dao::errExtraStatement);
}

void TestDatabase::statementErrors()
{
    QFETCH(QString, sql);
    QFETCH(int, parameters);
    QFETCH(int, number);
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    fixture::insertWords(db, "WordsFound", {"grace"});
    fixture::insertWords(db, "WordList", {"a"});
    QList<rt::Variant> values;
    // Values 0 to parameters - 1, which is none except in the "too many values" row.
    for (int i = 0; i < parameters; ++i) values << rt::Variant(i);
    QString description;
    QCOMPARE(errorOf([&] { db.Execute(sql, values); }, &description), number);
    // Every error description repeats the statement text.
    QVERIFY2(description.contains(sql), qPrintable(description));
    // A failing statement changes nothing.
    QCOMPARE(column(db, "SELECT count(*) FROM WordList"), QStringList{"1"});
}

void TestDatabase::closeClosesRecordsets()
{
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    fixture::insertWords(db, "WordList", {"a"});
    dao::Recordset table = db.OpenRecordset("WordList", dao::dbOpenTable);
    dao::Recordset query = db.OpenRecordset("SELECT * FROM WordList");
    // A query opened without a type is a dynaset.
    QCOMPARE(query.Type(), int(dao::dbOpenDynaset));
    db.Close();
    // Closing the database also closes its recordsets, which then raise errObjectClosed.
    QCOMPARE(errorOf([&] { table.MoveFirst(); }), int(dao::errObjectClosed));
    QCOMPARE(errorOf([&] { query.Fields("Word").Value(); }), int(dao::errObjectClosed));
    QVERIFY(!QFile::exists(dir.filePath("test.db-wal")));
}

void TestDatabase::createIndexTwiceRaises()
{
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    db.Execute("CREATE TABLE NIV (BookID SMALLINT, Word TEXT COLLATE NOCASE)");
    db.Execute("CREATE TABLE KJV (BookID SMALLINT, Word TEXT COLLATE NOCASE)");
    db.CreateIndex("NIV", "BookID", "BookID");
    db.CreateIndex("NIV", "Word", "Word");
    // Index names only need to be unique within one table.
    db.CreateIndex("KJV", "Word", "Word"); // the same name on another table is another index
    QString description;
    // Creating a name that already exists on the table raises errIndexExists, and the description
    // names the table.
    QCOMPARE(errorOf([&] { db.CreateIndex("NIV", "Word", "Word"); }, &description), int(dao::errIndexExists));
    QVERIFY2(description.contains("NIV"), qPrintable(description));
    // An unknown name among the arguments raises errItemNotFound.
    QCOMPARE(errorOf([&] { db.CreateIndex("NIV", "Other", "Nope"); }), int(dao::errItemNotFound));
    QCOMPARE(errorOf([&] { db.CreateIndex("ESV", "Word", "Word"); }), int(dao::errTableNotFound));

    // Neither unique nor primary, and usable by its name.
    db.Execute("INSERT INTO NIV VALUES (2, 'Light'), (1, 'light')");
    dao::Recordset rs = db.OpenRecordset("NIV", dao::dbOpenTable);
    rs.setIndex("Word");
    // Seek compares without regard to case and lands on the first of the equal rows, the one
    // inserted first, with BookID 2.
    QVERIFY(rs.Seek("=", "LIGHT"));
    QCOMPARE(rs.Fields("BookID").Value().toInt32(), 2);
}

void TestDatabase::transactions()
{
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    // A second connection to the same file shows what is committed.
    dao::Database other = dao::OpenDatabase(dir.filePath("test.db"));
    fixture::insertWords(db, "WordList", {"old"});
    dao::Recordset rs = db.OpenRecordset("WordList", dao::dbOpenTable);
    // The short name "Duplicates" selects the index that the fixture created as
    // "WordList.Duplicates".
    rs.setIndex("Duplicates");

    // Another connection sees nothing until the commit.
    db.BeginTrans();
    fixture::insertWords(db, "WordList", {"new"});
    QCOMPARE(column(db, "SELECT Word FROM WordList"), QStringList({"old", "new"}));
    // The uncommitted row is visible only to the connection that added it.
    QCOMPARE(column(other, "SELECT Word FROM WordList"), QStringList({"old"}));
    db.CommitTrans();
    QCOMPARE(column(other, "SELECT Word FROM WordList"), QStringList({"old", "new"}));

    // A rollback undoes everything since the begin, also in an open table recordset.
    db.BeginTrans();
    db.Execute("DELETE * FROM WordList");
    rs.AddNew();
    rs.Fields("Word") = "added";
    rs.Update();
    // The row added through the table recordset is visible to it inside the transaction.
    QVERIFY(rs.Seek("=", "added"));
    db.Rollback();
    QVERIFY(!rs.Seek("=", "added"));
    QVERIFY(rs.Seek("=", "new"));
    // 2 rows: old and new, as they were before the delete and the add.
    QCOMPARE(rs.RecordCount(), 2);

    // Nested: the outer rollback undoes the inner commit too; the inner one alone undoes its own part.
    db.BeginTrans();
    fixture::insertWords(db, "WordList", {"outer"});
    db.BeginTrans();
    fixture::insertWords(db, "WordList", {"inner"});
    // The inner commit only merges into the outer transaction; nothing is stored yet.
    db.CommitTrans();
    db.BeginTrans();
    fixture::insertWords(db, "WordList", {"undone"});
    // This rollback undoes only the rows since its own BeginTrans.
    db.Rollback();
    QCOMPARE(column(db, "SELECT Word FROM WordList"), QStringList({"old", "new", "outer", "inner"}));
    // The outer rollback removes outer and inner too.
    db.Rollback();
    QCOMPARE(column(db, "SELECT Word FROM WordList"), QStringList({"old", "new"}));

    // Nothing to end.
    QString description;
    // Ending a transaction that was never begun raises errNoTransaction, and the description names
    // the database file.
    QCOMPARE(errorOf([&] { db.CommitTrans(); }, &description), int(dao::errNoTransaction));
    QVERIFY2(description.contains("test.db"), qPrintable(description));
    QCOMPARE(errorOf([&] { db.Rollback(); }), int(dao::errNoTransaction));

    // Closing gives an open transaction up.
    db.BeginTrans();
    fixture::insertWords(db, "WordList", {"lost"});
    // Close with a transaction still open rolls it back, so the other connection never sees
    // "lost".
    db.Close();
    QCOMPARE(column(other, "SELECT Word FROM WordList"), QStringList({"old", "new"}));
}

void TestDatabase::transactionGivenUpByTheEngine()
{
    // A failure that makes SQLite roll the whole transaction back (as a
    // full disk does): the commit reports it, the rollback closes it, and
    // nothing of it is stored.
    QTemporaryDir dir;
    dao::Database db = fixture::create(dir);
    // RAISE(ROLLBACK) in a trigger makes SQLite roll back the whole transaction, not just the
    // failing statement.
    db.Execute("CREATE TRIGGER fail BEFORE INSERT ON WordsFound WHEN NEW.Word = 'bad' "
               "BEGIN SELECT RAISE(ROLLBACK, 'given up'); END");
    dao::Recordset rs = db.OpenRecordset("WordsFound", dao::dbOpenTable);
    db.BeginTrans();
    fixture::insertWords(db, "WordsFound", {"good"});
    // The statement that hit the trigger reports errRuleViolated.
    QCOMPARE(errorOf([&] { fixture::insertWords(db, "WordsFound", {"bad"}); }), int(dao::errRuleViolated));
    QString description;
    // The commit then raises errEngine, saying the transaction was undone.
    QCOMPARE(errorOf([&] { db.CommitTrans(); }, &description), int(dao::errEngine));
    QVERIFY2(description.contains("undone"), qPrintable(description));
    // The rollback is still needed to end the transaction that BeginTrans started.
    db.Rollback();
    // The good row is gone too, since the engine's rollback covered everything since BeginTrans.
    QCOMPARE(rs.RecordCount(), 0);
    QCOMPARE(column(db, "SELECT Word FROM WordsFound"), QStringList());
    // Once rolled back, there is no transaction left to end.
    QCOMPARE(errorOf([&] { db.Rollback(); }), int(dao::errNoTransaction));
    // The next one starts afresh.
    db.BeginTrans();
    fixture::insertWords(db, "WordsFound", {"good"});
    db.CommitTrans();
    QCOMPARE(column(db, "SELECT Word FROM WordsFound"), QStringList({"good"}));
}

void TestDatabase::compactionKeepsTheRows()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("Bibles.mdb");
    const QString backup = dir.filePath("Compacted.bak");
    const auto contents = [](dao::Database& db) {
        return column(db, "SELECT Word FROM WordList") + column(db, "SELECT Category || '|' || Verse FROM Verses");
    };
    QStringList before;
    {
        dao::Database db = fixture::create(dir, "Bibles.mdb");
        // One explicit transaction around the 3000 inserts instead of one commit per row.
        db.Execute("BEGIN");
        // i % 700 gives word0 to word699, each stored four or five times.
        for (int i = 0; i < 3000; ++i) db.Execute("INSERT INTO WordList VALUES (?)", {QString("word%1").arg(i % 700)});
        db.Execute("COMMIT");
        // This compares as text: word2 itself stays, while word20 to word699 are deleted along
        // with every other word after word2, leaving word0, word1, word10 to word19, word100 to
        // word199 and word2.
        db.Execute("DELETE FROM WordList WHERE Word > 'word2'"); // leaves free pages
        db.Execute("INSERT INTO Verses VALUES ('Love', 'John 3:16', 'For God so loved')");
        before = contents(db);
    }
    // Measured after the database has closed at the end of the scope above.
    const qint64 sourceSize = QFileInfo(source).size();
    // Writes a compacted copy to backup and leaves source in place.
    dao::CompactDatabase(source, backup);
    QVERIFY(!QFile::exists(backup + "-wal"));
    QVERIFY(QFileInfo(backup).size() <= sourceSize);
    // The deletes left free pages, so the copy must be strictly smaller here.
    QVERIFY(QFileInfo(backup).size() < sourceSize); // this file had free pages to give back

    dao::Database compacted = dao::OpenDatabase(backup);
    QCOMPARE(contents(compacted), before); // same rows, in the same stored order
    dao::Recordset rs = compacted.OpenRecordset("WordList", dao::dbOpenTable);
    rs.setIndex("Duplicates"); // the indexes come along
    // The index came along with the copy and still matches without regard to case.
    QVERIFY(rs.Seek("=", "WORD1"));
}

void TestDatabase::compactionRefusals()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("Bibles.mdb");
    const QString backup = dir.filePath("Compacted.bak");
    // A missing source raises errFileNotFound before any backup is written.
    QCOMPARE(errorOf([&] { dao::CompactDatabase(source, backup); }), int(dao::errFileNotFound));
    fixture::create(dir, "Bibles.mdb").Close();
    QFile existing(backup);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("previous");
    existing.close();
    QString description;
    // An existing target is refused with errDatabaseExists, and the description names it.
    QCOMPARE(errorOf([&] { dao::CompactDatabase(source, backup); }, &description), int(dao::errDatabaseExists));
    QVERIFY2(description.contains(backup), qPrintable(description));
    // 8 is the length of "previous", so the file was not overwritten.
    QCOMPARE(QFileInfo(backup).size(), qint64(8)); // untouched

    // A source that another program has open is left alone.
    QVERIFY(QFile::remove(backup));
    QProcess other;
    // Runs this same test binary in holder mode; main sends it to runHolder.
    other.start(QCoreApplication::applicationFilePath(), {"--holder", source});
    // Compaction is tried only after the holder reports it has the file open.
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("open"));
    // CompactDatabase raises errLocked, while CompactDatabaseInPlace reports the same refusal by
    // returning false.
    QCOMPARE(errorOf([&] { dao::CompactDatabase(source, backup); }), int(dao::errLocked));
    QCOMPARE(dao::CompactDatabaseInPlace(source, dir.filePath("Other.bak"), {"WordList"}), false);
    // Neither refusal leaves a target file behind.
    QVERIFY(!QFile::exists(backup) && !QFile::exists(dir.filePath("Other.bak")));
    // Ends the holder's input so it exits and releases the file.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished());
}

void TestDatabase::fileMovesTakeTheLogsAlong()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("Compacted.bak");
    const QString target = dir.filePath("Bibles.mdb");
    {
        dao::Database db = fixture::create(dir, "Compacted.bak");
        fixture::insertWords(db, "WordList", {"kept"});
    }
    // A damaged run's logs beside the target.
    fixture::create(dir, "Bibles.mdb").Close();
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        QFile log(target + suffix);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(QByteArray(4096, 'z'));
    }
    // The copy is expected to replace the target and remove all three logs, so none of them can be
    // read back with the new file.
    dao::CopyDatabaseFile(source, target);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) QVERIFY(!QFile::exists(target + suffix));
    {
        dao::Database db = dao::OpenDatabase(target, {"WordList"});
        QCOMPARE(column(db, "SELECT Word FROM WordList"), QStringList{"kept"});
        // The copied file reads back whole and passes SQLite's integrity check.
        QCOMPARE(column(db, "PRAGMA integrity_check"), QStringList{"ok"});
    }
    // An empty log file, to show that DeleteDatabaseFile removes logs as well as the database.
    QFile log(target + "-wal");
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.close();
    dao::DeleteDatabaseFile(target);
    QVERIFY(!QFile::exists(target) && !QFile::exists(target + "-wal"));
    // The target is gone, so copying from it raises errFileNotFound.
    QCOMPARE(errorOf([&] { dao::CopyDatabaseFile(target, source); }), int(dao::errFileNotFound));
}

void TestDatabase::killedWriterLeavesAReadableFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Bibles.mdb");
    {
        dao::Database db = dao::CreateDatabase(path);
        db.Execute("CREATE TABLE Numbers (N INTEGER, Text TEXT)");
    }
    QProcess writer;
    // Runs this same test binary in writer mode; main sends it to runWriter.
    writer.start(QCoreApplication::applicationFilePath(), {"--writer", path});
    QVERIFY(writer.waitForStarted());
    int stored = 0;
    // Reads until 2000 rows are reported, or until 10 seconds pass without output.
    while (stored < 2000 && writer.waitForReadyRead(10000))
        while (writer.canReadLine()) stored = writer.readLine().trimmed().toInt();
    // If the writer fell short, its error output is shown.
    QVERIFY2(stored >= 2000, qPrintable(writer.readAllStandardError()));
    // The writer is killed while its loop is still adding rows.
    writer.kill(); // SIGKILL, in the middle of its writing
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    // The connection opens a file whose writer was killed.
    dao::Database db = dao::OpenDatabase(path);
    QCOMPARE(column(db, "PRAGMA integrity_check"), QStringList{"ok"});
    dao::Recordset rs = db.OpenRecordset("Numbers", dao::dbOpenTable);
    // Every row it reported is there, whole, in order.
    QVERIFY2(rs.RecordCount() >= stored, qPrintable(QString("%1 of %2").arg(rs.RecordCount()).arg(stored)));
    // Rows must come back in the order added, each whole: row 27 has N 27 and 200 copies of 'b',
    // since 27 % 26 = 1.
    for (int i = 0; !rs.EOF_(); ++i, rs.MoveNext()) {
        QCOMPARE(rs.Fields("N").Value().toInt32(), i);
        QCOMPARE(rs.Fields("Text").Value().toString(), QString(200, QChar(u'a' + i % 26)));
    }
}

int main(int argc, char** argv)
{
    // The child modes are checked before QCoreApplication and QTest start, so a child process
    // never runs the tests.
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0) return runWriter(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--holder") == 0) return runHolder(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestDatabase test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Database.moc"
