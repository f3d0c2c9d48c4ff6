// Bibles.mdb as the build delivers it, the generator that makes it, the
// schema the tests' fixtures are made from, and the text cleaning of the
// SWORD entries.

#include "BibleText.h"
#include "Schema.h"

#include <sqlite3.h>

#include <swmgr.h>
#include <swmodule.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A connection with a few helpers; queries that fail fail the test.
class Db {
public:
    // The handle opens read-only unless other flags are passed, and ok_ records only whether the
    // open succeeded. The destructor closes whatever handle the open left in db_, and closing a
    // null handle does nothing in SQLite.
    explicit Db(const QString& path, int flags = SQLITE_OPEN_READONLY)
    {
        ok_ = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) == SQLITE_OK;
    }
    ~Db() { sqlite3_close(db_); }
    // Copying is refused so that exactly one object owns, and closes, each sqlite3 handle.
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    bool ok() const { return ok_; }
    sqlite3* handle() const { return db_; }

    // Prepares the statement, binds the parameters, collects every result row as a list of
    // QVariants, then finalizes. If preparation fails, it logs the SQLite message and returns a
    // single row holding the string "<error>" instead of an empty list, so a comparison against an
    // expected row list sees a mismatch.
    QList<QVariantList> rows(const QString& sql, const QVariantList& parameters = {}) const
    {
        QList<QVariantList> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            qWarning("%s in: %s", sqlite3_errmsg(db_), qPrintable(sql));
            return {{QStringLiteral("<error>")}};
        }
        // Parameters bind by position from 1, so a statement using ?1 twice, as words() does,
        // takes its value once. Only Int-typed variants bind as integers; every other variant
        // binds as UTF-8 text. SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed
        // because the temporary QByteArray dies at the end of the statement.
        for (int i = 0; i < parameters.size(); ++i) {
            if (parameters[i].typeId() == QMetaType::Int)
                sqlite3_bind_int(statement, i + 1, parameters[i].toInt());
            else
                sqlite3_bind_text(statement, i + 1, parameters[i].toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        }
        // Stepping stops at the first result that is not a row, so an error in mid-query ends the
        // loop with the rows gathered so far.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QVariantList row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // INTEGER columns come back as qint64, which is why emptyTables compares against
                // QVariant(qint64(0)). NULL becomes an invalid QVariant, and every other storage
                // class is read as UTF-8 text.
                if (sqlite3_column_type(statement, c) == SQLITE_INTEGER)
                    row << sqlite3_column_int64(statement, c);
                else if (sqlite3_column_type(statement, c) == SQLITE_NULL)
                    row << QVariant();
                else
                    row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
            }
            result << row;
        }
        sqlite3_finalize(statement);
        return result;
    }

    // Returns the first column of the first row, or an invalid QVariant when the query yields no
    // rows. A failed prepare yields the "<error>" string here.
    QVariant scalar(const QString& sql, const QVariantList& parameters = {}) const
    {
        const auto r = rows(sql, parameters);
        return r.isEmpty() ? QVariant() : r.first().value(0);
    }

    // sqlite3_exec runs every statement in the string in turn, so whole schema scripts can be
    // passed. On failure the SQLite message is logged as a warning, and fixtureSchema expects that
    // exact text with ignoreMessage. sqlite3_free accepts the null pointer left after a success.
    bool exec(const QString& sql)
    {
        char* error = nullptr;
        const bool done = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK;
        if (!done)
            qWarning("%s", error);
        sqlite3_free(error);
        return done;
    }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

// Double quotes make names such as KJV-BookNames usable as identifiers; a double quote inside the
// name is not escaped.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Finds a module by its Abbreviation configuration entry rather than by its module name, and
// returns the first match in the manager's module map order. Returns nullptr when no module
// carries that abbreviation.
sword::SWModule* module(sword::SWMgr& manager, const char* abbreviation)
{
    for (const auto& [name, m] : manager.getModules())
        if (qstrcmp(m->getConfigEntry("Abbreviation"), abbreviation) == 0)
            return m;
    return nullptr;
}

// SWORD's own plain text, as the generator stores it: blanks collapsed, no
// paragraph signs, the ligature spelt out.
QString swordPlain(sword::SWModule* m)
{
    // stripText gives the entry at the module's current key with SWORD's markup removed. For
    // example, "¶ Cæsar  said" becomes "Caesar said" after the three steps below.
    QString text = QString::fromUtf8(m->stripText());
    text.remove(QChar(0x00B6));
    text.replace(QChar(0x00E6), QStringLiteral("ae")).replace(QChar(0x00C6), QStringLiteral("Ae"));
    // simplified() trims the ends and turns each run of whitespace into one space.
    return text.simplified();
}

// Starts the generator program named by the MKBIBLES build macro and waits up to 180000 ms, three
// minutes. The elapsed time is stored even when the wait times out. Success needs all three of the
// following: the process finished, it exited normally, and its exit code is 0. A program that
// cannot start also fails here, because waitForFinished returns false.
bool runGenerator(const QStringList& arguments, qint64* milliseconds = nullptr)
{
    QProcess generator;
    QElapsedTimer timer;
    timer.start();
    generator.start(QStringLiteral(MKBIBLES), arguments);
    const bool finished = generator.waitForFinished(180000);
    if (milliseconds)
        *milliseconds = timer.elapsed();
    return finished && generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
}

}  // namespace

// All tests of the delivered file share one read-only connection, db_. A single generator run made
// in initTestCase supplies fresh_ to emptyTables and generatorIsRepeatable.
class tst_Bibles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // The delivered file.
    void bibles();
    void wordTables_data();
    void wordTables();
    void words_data();
    void words();
    void bookNames_data();
    void bookNames();
    void histogram_data();
    void histogram();
    void verses();
    void versesAreTheModuleText();
    void webJohn316();
    void indexes_data();
    void indexes();
    void columns_data();
    void columns();
    void textComparesWithoutCase();

    // The generator.
    void emptyTables_data();
    void emptyTables();
    void generatorIsRepeatable();
    void failedRunLeavesNoFile();

    // The schema for fixtures.
    void fixtureSchema();

    // The text cleaning.
    void plainText_data();
    void plainText();
    void wordRuns_data();
    void wordRuns();
    void cumulativeRanges_data();
    void cumulativeRanges();

private:
    // Path of Bibles.mdb in the program directory.
    QString delivered_;
    // The temporary directory lives as long as the test object, and everything the generator
    // writes for these tests goes inside it.
    QTemporaryDir temporary_;
    QString fresh_;  // a file just made by the generator
    // Duration of the first generator run; generatorIsRepeatable checks it against the time limit
    // together with its own run.
    qint64 freshMilliseconds_ = 0;
    std::unique_ptr<Db> db_;
};

// WORDGLEN_PROGRAM_DIR names the directory holding the delivered file. A failure here makes Qt
// Test skip every other test, so all the shared state must be set up before any test runs.
void tst_Bibles::initTestCase()
{
    delivered_ = QDir(qEnvironmentVariable("WORDGLEN_PROGRAM_DIR")).filePath(QStringLiteral("Bibles.mdb"));
    QVERIFY2(QFile::exists(delivered_), qPrintable(delivered_));
    db_ = std::make_unique<Db>(delivered_);
    QVERIFY(db_->ok());
    QVERIFY(temporary_.isValid());
    fresh_ = temporary_.filePath(QStringLiteral("first.mdb"));
    // The first generation runs once here, with the verse list named by the VERSES_LIST macro, so
    // later tests can inspect its output and compare it with a second run.
    QVERIFY(runGenerator({QStringLiteral(VERSES_LIST), fresh_}, &freshMilliseconds_));
}

void tst_Bibles::bibles()
{
    const QList<QVariantList> expected = {
        {QStringLiteral("King James Version"), QStringLiteral("KJV")},
        {QStringLiteral("World English Bible"), QStringLiteral("WEB")},
    };
    // Ordering by rowid checks the insertion order as well: KJV first, then WEB.
    QCOMPARE(db_->rows(QStringLiteral("SELECT BibleName, BibleAbbreviation FROM Bibles ORDER BY rowid")), expected);
}

// The same single prefix column feeds bookNames and histogram.
void tst_Bibles::wordTables_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("KJV") << QStringLiteral("KJV");
    QTest::newRow("WEB") << QStringLiteral("WEB");
}

void tst_Bibles::wordTables()
{
    QFETCH(QString, prefix);
    const QString t = quoted(prefix);
    QVERIFY(db_->scalar("SELECT count(DISTINCT Word) FROM " + t).toInt() > 10000);
    // No stored word is shorter than three characters.
    QCOMPARE(db_->scalar("SELECT count(*) FROM " + t + " WHERE length(Word) < 3").toInt(), 0);
    // GLOB is case-sensitive whatever the column's collation; '*[^A-Za-z]*' matches any word
    // containing a character that is not an ASCII letter.
    QCOMPARE(db_->scalar("SELECT count(*) FROM " + t + " WHERE Word GLOB '*[^A-Za-z]*'").toInt(), 0);
    // Every book has words, and no other book number occurs.
    QCOMPARE(db_->scalar("SELECT count(DISTINCT BookID) FROM " + t).toInt(), 66);
    QCOMPARE(db_->scalar("SELECT count(*) FROM " + t + " WHERE BookID NOT BETWEEN 1 AND 66").toInt(), 0);
    // Distinct rows, one spelling per word, capitals only in front.
    QCOMPARE(db_->scalar("SELECT count(*) - (SELECT count(*) FROM (SELECT DISTINCT BookID, lower(Word) FROM " + t + ")) FROM " + t).toInt(), 0);
    // Across all books, each lower-cased word may have only one exact spelling. COLLATE BINARY is
    // needed because the Word column compares with NOCASE, under which DISTINCT would merge "Lord"
    // and "lord".
    QCOMPARE(db_->scalar("SELECT count(*) FROM (SELECT lower(Word) FROM " + t
                         + " GROUP BY lower(Word) HAVING count(DISTINCT Word COLLATE BINARY) > 1)").toInt(), 0);
    // '?*[A-Z]*' matches a capital anywhere after the first character: "LORD" matches, "Jesus"
    // does not.
    QCOMPARE(db_->scalar("SELECT count(*) FROM " + t + " WHERE Word GLOB '?*[A-Z]*'").toInt(), 0);
}

void tst_Bibles::words_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("present");
    // Never written in lower case, so capitalised; otherwise lower case.
    QTest::newRow("Jesus") << "KJV" << 43 << "Jesus" << true;
    QTest::newRow("Israel") << "WEB" << 1 << "Israel" << true;
    QTest::newRow("Yahweh") << "WEB" << 2 << "Yahweh" << true;
    QTest::newRow("lord in lower case") << "KJV" << 19 << "lord" << true;
    QTest::newRow("no LORD") << "KJV" << 19 << "LORD" << false;
    QTest::newRow("beginning") << "KJV" << 1 << "beginning" << true;
    // Cæsar is one word.
    QTest::newRow("Caesar") << "KJV" << 40 << "Caesar" << true;
    QTest::newRow("no sar") << "KJV" << 40 << "sar" << false;
    // Words of footnotes, Strong's numbers and markup are not words of the text.
    QTest::newRow("no strong") << "KJV" << 43 << "strong" << false;
    QTest::newRow("no lemma") << "WEB" << 43 << "lemma" << false;
    QTest::newRow("no footnote word") << "WEB" << 0 << "begotten" << false;
    // A footnote between two words does not glue them.
    QTest::newRow("born") << "WEB" << 43 << "born" << true;
    QTest::newRow("no bornson") << "WEB" << 43 << "bornson" << false;
    QTest::newRow("no knewEve") << "WEB" << 1 << "knewEve" << false;
    // Words inside one word's markup are kept whole ("give</w>n").
    QTest::newRow("given") << "KJV" << 41 << "given" << true;
    // The canonical titles of the Psalms are text.
    QTest::newRow("Psalm title") << "KJV" << 19 << "Musician" << true;
    // Only the Protestant canon, and not the glossary the WEB appends to
    // Revelation (book 0: any book).
    QTest::newRow("no Judith's Holofernes") << "WEB" << 0 << "Holofernes" << false;
    QTest::newRow("no Tobit") << "WEB" << 0 << "Tobit" << false;
    QTest::newRow("no glossary") << "WEB" << 0 << "alphabet" << false;
    // The first halves of contractions are no words; those that stand alone
    // elsewhere are.
    for (const char* half : {"don", "didn", "doesn", "isn", "aren", "wasn", "weren", "hasn", "hadn", "couldn", "shouldn", "wouldn"})
        QTest::addRow("no %s", half) << "WEB" << 0 << half << false;
    QTest::newRow("can") << "WEB" << 0 << "can" << true;
    QTest::newRow("won") << "WEB" << 0 << "won" << true;
}

void tst_Bibles::words()
{
    QFETCH(QString, prefix);
    QFETCH(int, book);
    QFETCH(QString, word);
    QFETCH(bool, present);
    // Book 0 disables the book filter through "?1 = 0". COLLATE BINARY overrides the column's
    // NOCASE, so "LORD" does not find "lord".
    const int count = db_->scalar("SELECT count(*) FROM " + quoted(prefix)
                                      + " WHERE (?1 = 0 OR BookID = ?1) AND Word = ?2 COLLATE BINARY",
                                  {book, word}).toInt();
    QCOMPARE(count > 0, present);
}

void tst_Bibles::bookNames_data()
{
    wordTables_data();
}

void tst_Bibles::bookNames()
{
    QFETCH(QString, prefix);
    // Row i holds book i + 1, so index 18 is book 19, 38 is book 39 and 39 is book 40, where the
    // New Testament starts.
    const auto names = db_->rows("SELECT BookName FROM " + quoted(prefix + "-BookNames") + " ORDER BY rowid");
    QCOMPARE(names.size(), 66);
    QCOMPARE(names[0][0].toString(), QStringLiteral("Genesis"));
    QCOMPARE(names[18][0].toString(), QStringLiteral("Psalms"));
    QCOMPARE(names[38][0].toString(), QStringLiteral("Malachi"));
    QCOMPARE(names[39][0].toString(), QStringLiteral("Matthew"));
    QCOMPARE(names[65][0].toString(), QStringLiteral("Revelation"));
    QSet<QString> distinct;
    for (const auto& row : names) {
        const QString name = row[0].toString();
        QVERIFY2(!name.isEmpty() && name.size() <= 15, qPrintable(name));  // fits a check box
        distinct.insert(name);
    }
    // Sixty-six distinct names means no two books share a name.
    QCOMPARE(distinct.size(), 66);
}

void tst_Bibles::histogram_data()
{
    wordTables_data();
}

// The 26 rows, in letter order A to Z, hold running totals that must never decrease and must end
// at 10000. The largest step belongs to the most frequent letter. Because the comparison is
// strict, a tie keeps the earlier letter.
void tst_Bibles::histogram()
{
    QFETCH(QString, prefix);
    const auto rows = db_->rows("SELECT RandomRange FROM " + quoted(prefix + "-Histogram") + " ORDER BY rowid");
    QCOMPARE(rows.size(), 26);
    int previous = 0, largestStep = 0, largestLetter = -1;
    for (int k = 0; k < 26; ++k) {
        const int range = rows[k][0].toInt();
        QVERIFY2(range >= previous, qPrintable(QString("row %1").arg(k + 1)));
        if (range - previous > largestStep) {
            largestStep = range - previous;
            largestLetter = k;
        }
        previous = range;
    }
    QCOMPARE(previous, 10000);
    QVERIFY(rows[0][0].toInt() > 0);               // A occurs
    QCOMPARE(largestLetter, int('E' - 'A'));      // the commonest English letter
    // Q's share is row 16, which is Q, minus row 15, which is P.
    QVERIFY(rows[16][0].toInt() - rows[15][0].toInt() < 50);  // Q is rare
}

void tst_Bibles::verses()
{
    QVERIFY(db_->scalar(QStringLiteral("SELECT count(DISTINCT Category) FROM Verses")).toInt() >= 8);
    QVERIFY(db_->scalar(QStringLiteral("SELECT count(*) FROM Verses")).toInt() >= 60);
    // The 255 limit and the empty checks apply to every verse row.
    QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) FROM Verses WHERE length(Verse) > 255 OR length(Verse) = 0 "
                                        "OR Category = '' OR VerseName = '' OR Verse IS NULL")).toInt(), 0);
    // Row count minus distinct "Category|VerseName" keys; zero means no verse is listed twice in
    // one category. The separator keeps ("A", "B C") apart from ("A B", "C").
    QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) - count(DISTINCT Category || '|' || VerseName) FROM Verses")).toInt(), 0);
    const QStringList categories = {"Salvation", "Faith", "Love", "Prayer", "Comfort", "Praise", "Wisdom", "Creation"};
    for (const QString& category : categories)
        QVERIFY2(db_->scalar(QStringLiteral("SELECT count(*) FROM Verses WHERE Category = ?"), {category}).toInt() >= 5,
                 qPrintable(category));
}

// Each stored verse must equal the KJV module's text for its name, cleaned exactly as swordPlain
// cleans it. The first row must be John 3:16.
void tst_Bibles::versesAreTheModuleText()
{
    sword::SWMgr manager;
    sword::SWModule* kjv = module(manager, "KJV");
    QVERIFY(kjv);
    const auto rows = db_->rows(QStringLiteral("SELECT VerseName, Verse FROM Verses ORDER BY rowid"));
    QVERIFY(!rows.isEmpty());
    for (const auto& row : rows) {
        const QString name = row[0].toString();
        // The verse name is handed to SWORD's own key parser, which moves the module to that
        // entry.
        kjv->setKey(name.toUtf8().constData());
        // SWORD's parser agrees on the chapter and verse.
        const QString reference = name.section(QLatin1Char(' '), -1);
        // The last space-separated part of the name, for example "3:16" from "John 3:16", must end
        // SWORD's key text. This checks that the parser landed on the same chapter and verse the
        // list names.
        QVERIFY2(QString::fromUtf8(kjv->getKeyText()).endsWith(QLatin1Char(' ') + reference), qPrintable(name));
        QCOMPARE(row[1].toString(), swordPlain(kjv));
    }
    QCOMPARE(rows.first()[0].toString(), QStringLiteral("John 3:16"));
    QVERIFY(rows.first()[1].toString().startsWith(QStringLiteral("For God so loved the world, that he gave his only begotten Son,")));
}

void tst_Bibles::webJohn316()
{
    sword::SWMgr manager;
    sword::SWModule* web = module(manager, "WEB");
    QVERIFY(web);
    web->setKey("John 3:16");
    // getRawEntry returns the entry's OSIS markup; with Titles::None the cleaning keeps only verse
    // text, so the WEB footnote on "only born" disappears.
    const std::string text = bibletext::plainText(web->getRawEntry(), bibletext::Titles::None);
    QCOMPARE(QString::fromStdString(text),
             QStringLiteral("For God so loved the world, that he gave his only born Son, that whoever believes in him "
                            "should not perish, but have eternal life."));
}

// Index names take the form table.index, produced by schema::indexName. The fields column lists
// the indexed columns, comma-separated in key order.
void tst_Bibles::indexes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<QString>("fields");
    QTest::newRow("Verses") << "Verses" << "CategoryName" << false << "Category,VerseName";
    QTest::newRow("WordList") << "WordList" << "Duplicates" << false << "Word";
    QTest::newRow("WordsFound") << "WordsFound" << "PrimaryKey" << true << "Word";
    QTest::newRow("WordsFoundDuplicates") << "WordsFoundDuplicates" << "Duplicates" << false << "Word";
    QTest::newRow("UserWordsFound") << "UserWordsFound" << "Duplicates" << false << "Word";
    for (const char* p : {"KJV", "WEB"}) {
        QTest::addRow("%s BookID", p) << p << "BookID" << false << "BookID";
        QTest::addRow("%s Word", p) << p << "Word" << false << "Word";
    }
}

void tst_Bibles::indexes()
{
    QFETCH(QString, table);
    QFETCH(QString, index);
    QFETCH(bool, unique);
    QFETCH(QString, fields);
    const QString name = schema::indexName(table, index);
    QCOMPARE(name, table + "." + index);
    const auto list = db_->rows(QStringLiteral("SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?"), {table, name});
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0][0].toInt() == 1, unique);
    // The subquery orders the index's columns by their position, giving for example
    // "Category,VerseName".
    QCOMPARE(db_->scalar(QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM pragma_index_info(?) ORDER BY seqno)"),
                         {name}).toString(), fields);
    // No other index than these.
    if (QTest::currentDataTag() == QLatin1String("Verses"))
        QCOMPARE(db_->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'")).toInt(), 9);
}

// Text columns are expected to carry NOCASE collation and all others BINARY, SQLite's default. The
// type strings are the declared types exactly as written in the schema.
void tst_Bibles::columns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("collation");
    const QString text = QStringLiteral("TEXT"), integer = QStringLiteral("SMALLINT"), longInteger = QStringLiteral("INTEGER"),
                  yesNo = QStringLiteral("BOOLEAN");
    const QString nocase = QStringLiteral("NOCASE"), binary = QStringLiteral("BINARY");
    const QList<std::tuple<QString, QString, QString>> columns = {
        {"Bibles", "BibleName", text}, {"Bibles", "BibleAbbreviation", text},
        {"KJV", "BookID", integer}, {"KJV", "Word", text}, {"KJV-BookNames", "BookName", text},
        {"KJV-Histogram", "RandomRange", integer},
        {"WEB", "BookID", integer}, {"WEB", "Word", text}, {"WEB-BookNames", "BookName", text},
        {"WEB-Histogram", "RandomRange", integer},
        {"Verses", "Category", text}, {"Verses", "VerseName", text}, {"Verses", "Verse", text},
        {"HighScores", "GameName", text}, {"HighScores", "PlayerName", text}, {"HighScores", "Score", longInteger},
        {"HighScores", "StartTime", integer}, {"HighScores", "NewScore", yesNo},
        {"WordList", "Word", text}, {"WordsFound", "Word", text}, {"WordsFoundDuplicates", "Word", text},
        {"UserWordsFound", "Word", text}, {"WordsNotFound", "Word", text},
    };
    for (const auto& [table, column, type] : columns)
        QTest::addRow("%s.%s", qPrintable(table), qPrintable(column)) << table << column << type << (type == text ? nocase : binary);
}

void tst_Bibles::columns()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, type);
    QFETCH(QString, collation);
    const char* declared = nullptr;
    const char* sequence = nullptr;
    // sqlite3_table_column_metadata reports the declared type and collation name of one column of
    // the main database; SQLite offers it only when built with column metadata enabled.
    QCOMPARE(sqlite3_table_column_metadata(db_->handle(), "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                           &declared, &sequence, nullptr, nullptr, nullptr),
             SQLITE_OK);
    QCOMPARE(QString::fromUtf8(declared), type);
    QCOMPARE(QString::fromUtf8(sequence), collation);
}

// Each query relies on the NOCASE collation of the text columns: 'JESUS' must match the stored
// "Jesus".
void tst_Bibles::textComparesWithoutCase()
{
    QVERIFY(db_->scalar(QStringLiteral("SELECT count(*) FROM KJV WHERE Word = 'JESUS'")).toInt() > 0);
    QVERIFY(db_->scalar(QStringLiteral("SELECT count(*) FROM Bibles WHERE BibleAbbreviation = 'kjv'")).toInt() == 1);
    QVERIFY(db_->scalar(QStringLiteral("SELECT count(*) FROM Verses WHERE Category = 'SALVATION'")).toInt() > 0);
}

void tst_Bibles::emptyTables_data()
{
    QTest::addColumn<QString>("table");
    for (const char* t : {"HighScores", "WordList", "WordsFound", "WordsFoundDuplicates", "UserWordsFound", "WordsNotFound"})
        QTest::newRow(t) << t;
}

void tst_Bibles::emptyTables()
{
    // The program fills the working tables as it runs, so this is asked of
    // the file as the generator makes it.
    QFETCH(QString, table);
    Db fresh(fresh_);
    QVERIFY(fresh.ok());
    // Compared with qint64 because Db::rows returns every INTEGER as qint64.
    QCOMPARE(fresh.scalar("SELECT count(*) FROM " + table), QVariant(qint64(0)));
}

// A second run into another file must also succeed. Both runs must stay under 60 seconds, produce
// more than 1,000,000 bytes and be byte-for-byte identical. The test also checks that no ".part"
// file is left beside the new output.
void tst_Bibles::generatorIsRepeatable()
{
    const QString second = temporary_.filePath(QStringLiteral("second.mdb"));
    qint64 milliseconds = 0;
    QVERIFY(runGenerator({QStringLiteral(VERSES_LIST), second}, &milliseconds));
    qInfo("generation took %lld ms and %lld ms", freshMilliseconds_, milliseconds);
    QVERIFY(freshMilliseconds_ < 60000 && milliseconds < 60000);
    QFile a(fresh_), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray first = a.readAll();
    QVERIFY(first.size() > 1000000);
    QVERIFY(first == b.readAll());
    QVERIFY(!QFile::exists(second + ".part"));
}

void tst_Bibles::failedRunLeavesNoFile()
{
    const QString output = temporary_.filePath(QStringLiteral("failed.mdb"));
    // The first failure case is a verse list that does not exist; neither the output nor its
    // ".part" companion may remain afterwards.
    QVERIFY(!runGenerator({temporary_.filePath(QStringLiteral("no such list.txt")), output}));
    QVERIFY(!QFile::exists(output));
    QVERIFY(!QFile::exists(output + ".part"));

    // A list naming a verse that is not there.
    const QString list = temporary_.filePath(QStringLiteral("bad list.txt"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Lines take the form "Category | Reference"; the first verse exists, so the run must fail on
    // the second one rather than on an empty or malformed list.
    file.write("Faith | Hebrews 11:1\nFaith | Jude 1:99\n");
    file.close();
    QVERIFY(!runGenerator({list, output}));
    QVERIFY(!QFile::exists(output));
    QVERIFY(!QFile::exists(output + ".part"));
}

// Builds the fixture schema in memory. The common tables come first, then one translation's three
// tables without indexes, then its two indexes separately. A translation made by translationSql
// must get its table and both indexes in one step.
void tst_Bibles::fixtureSchema()
{
    Db db(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    QVERIFY(db.exec(schema::commonSql()));
    QVERIFY(db.exec(schema::translationTablesSql(QStringLiteral("NIV"))));
    for (const char* table : {"NIV", "NIV-BookNames", "NIV-Histogram", "Bibles", "Verses", "WordsNotFound"})
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {table}).toInt(), 1);
    // The tables alone leave the one-time indexing to the program.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM pragma_index_list('NIV')")).toInt(), 0);
    QVERIFY(db.exec(schema::translationIndexesSql(QStringLiteral("NIV"))));
    QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM pragma_index_list('NIV') ORDER BY name)")).toString(),
             QStringLiteral("NIV.BookID,NIV.Word"));
    // A second translation beside it: the index names do not collide.
    QVERIFY(db.exec(schema::translationSql(QStringLiteral("ASV"))));
    // Two indexes on ASV show that table-qualified names such as ASV.Word do not clash with the
    // NIV ones.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM pragma_index_list('ASV')")).toInt(), 2);
    // The unique index refuses a duplicate in any case.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO WordsFound VALUES ('Grace')")));
    // Under NOCASE, 'GRACE' equals the stored 'Grace', so the unique index rejects it, and exec
    // logs this warning, which is declared as expected. WordList's index is not unique, so both
    // spellings insert.
    QTest::ignoreMessage(QtWarningMsg, "UNIQUE constraint failed: WordsFound.Word");
    QVERIFY(!db.exec(QStringLiteral("INSERT INTO WordsFound VALUES ('GRACE')")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO WordList VALUES ('grace'), ('Grace')")));
}

void tst_Bibles::plainText_data()
{
    QTest::addColumn<QString>("osis");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<QString>("text");
    // With titles true the cleaning is asked for Titles::Canonical, otherwise Titles::None.
    QTest::newRow("word markup") << R"(<w lemma="strong:G1063">For</w> <w lemma="strong:G2316">God</w> so)" << true << "For God so";
    QTest::newRow("markup inside a word") << R"(<w lemma="strong:G4369">shall more be give</w>n.)" << true << "shall more be given.";
    QTest::newRow("footnote between words")
        << R"(only born</q><note placement="foot"><reference type="annotateRef">3:16 </reference>The phrase “only born”</note><q who="Jesus"><w>Son</w>,)"
        << true << "only born Son,";
    QTest::newRow("footnote before punctuation") << R"(incomprehensible<note>a note</note>?”)" << true << "incomprehensible?”";
    QTest::newRow("nested note") << R"(That<note><reference>12:18</reference>versions have<rdg>in the midst</rdg></note>after)"
                                 << true << "That after";
    QTest::newRow("poetry lines") << R"(<l level="1" sID="a"/>increased!<l eID="a"/><l sID="b"/>Many)" << true << "increased! Many";
    QTest::newRow("canonical title kept") << R"(<title canonical="true" type="psalm">A Psalm of David.</title> The LORD)"
                                          << true << "A Psalm of David. The LORD";
    QTest::newRow("canonical title dropped") << R"(<title canonical="true" type="psalm">A Psalm of David.</title> The LORD)"
                                             << false << "The LORD";
    QTest::newRow("heading dropped") << R"(<title><foreign>ב BETH.</foreign></title> Wherewithal)" << true << "Wherewithal";
    // Text inside divineName comes out in capitals, including a possessive such as "LORD’s".
    QTest::newRow("divine name") << R"(meet <divineName>Lord</divineName> yonder, <divineName>LORD’s</divineName>)"
                                 << true << "meet LORD yonder, LORD’s";
    // Everything after the end-of-book div is dropped, including the glossary that follows it.
    QTest::newRow("end of book") << R"(Amen.</q> <div eID="x" osisID="Rev" type="book"/> <div type="glossary"/> Glossary words)"
                                 << true << "Amen.";
    QTest::newRow("entities") << "TR &amp; NU &lt;x&gt;" << true << "TR & NU <x>";
    // The paragraph sign goes, and tabs, newlines and repeated blanks collapse into single spaces
    // with the ends trimmed.
    QTest::newRow("paragraph sign and blanks") << "¶   For\tGod\n so " << true << "For God so";
    QTest::newRow("ligatures") << "Cæsar of Judæa, ÆNON" << true << "Caesar of Judaea, AeNON";
    QTest::newRow("empty") << "" << true << "";
}

void tst_Bibles::plainText()
{
    QFETCH(QString, osis);
    QFETCH(bool, titles);
    QFETCH(QString, text);
    // toStdString hands the OSIS string over as UTF-8, and the result is read back as UTF-8.
    const std::string plain = bibletext::plainText(osis.toStdString(), titles ? bibletext::Titles::Canonical : bibletext::Titles::None);
    QCOMPARE(QString::fromStdString(plain), text);
}

// Runs are maximal stretches of letters; digits, punctuation and spaces separate them. The rows
// expect the runs after a hyphen that follows a capitalised run to be marked as parts of a name
// ("Bar-jesus"), while a lower-case compound ("well-known") stays unmarked.
void tst_Bibles::wordRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("runs");  // "*" marks a part of a name
    QTest::newRow("words") << "In the beginning, God" << QStringList{"In", "the", "beginning", "God"};
    // "35x" loses its digits and leaves the run "x"; the apostrophe splits "Lord’s" into two runs.
    QTest::newRow("apostrophe and digits") << "Lord’s hand 35x" << QStringList{"Lord", "s", "hand", "x"};
    QTest::newRow("hyphenated name") << "Bar-jesus: and Beth-el-bethel" << QStringList{"Bar", "jesus*", "and", "Beth", "el*", "bethel*"};
    QTest::newRow("hyphenated word") << "a well-known sign" << QStringList{"a", "well", "known", "sign"};
    QTest::newRow("dash between words") << "God - and" << QStringList{"God", "and"};
    // The run before the "'t" of a contraction is no word; the "t" stays a
    // run, and the capital and hyphen state after it is its own.
    QTest::newRow("contraction") << "I don't know" << QStringList{"I", "t", "know"};
    QTest::newRow("typographic contraction") << "they didn’t" << QStringList{"they", "t"};
    QTest::newRow("contraction of a word") << "can’t, but can" << QStringList{"t", "but", "can"};
    QTest::newRow("capitals") << "DON’T" << QStringList{"T"};
    QTest::newRow("before a hyphen") << "Don’t-el" << QStringList{"t", "el"};
    QTest::newRow("possessive") << "God's tent, God’s t" << QStringList{"God", "s", "tent", "God", "s", "t"};
    QTest::newRow("leading apostrophe") << "’Tis so, for 'tis" << QStringList{"Tis", "so", "for", "tis"};
    // Only a lone "t" after the apostrophe makes a contraction; "don'tx" keeps "don", since "tx"
    // follows.
    QTest::newRow("more letters after t") << "don'tx so’twas" << QStringList{"don", "tx", "so", "twas"};
    QTest::newRow("empty") << "" << QStringList{};
}

void tst_Bibles::wordRuns()
{
    QFETCH(QString, text);
    QFETCH(QStringList, runs);
    const std::string utf8 = text.toStdString();
    QStringList found;
    // The string_view points into utf8, so it is copied into a std::string before utf8 goes out of
    // scope.
    bibletext::forEachWord(utf8, [&](std::string_view word, bool inName) {
        found << QString::fromStdString(std::string(word)) + (inName ? "*" : "");
    });
    QCOMPARE(found, runs);
}

// Only rows A, B, C and Z are compared. "abc" gives each letter a third: 3333, then 6667 by
// rounding, then 10000. "A-b, C. z!" has four letters, one each, so 2500 steps. Text without
// letters leaves every row at 0 rather than 10000.
void tst_Bibles::cumulativeRanges_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("ranges");  // rows A, B, C, ..., then the last row
    QTest::newRow("nothing") << "" << QList<int>{0, 0, 0, 0};
    QTest::newRow("only a") << "a A aa" << QList<int>{10000, 10000, 10000, 10000};
    QTest::newRow("thirds round") << "abc" << QList<int>{3333, 6667, 10000, 10000};
    QTest::newRow("case blind, letters only") << "A-b, C. z!" << QList<int>{2500, 5000, 7500, 10000};
}

void tst_Bibles::cumulativeRanges()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, ranges);
    // The brace initialiser zeroes every count before countLetters is called.
    bibletext::LetterCounts counts{};
    bibletext::countLetters(text.toStdString(), counts);
    const auto result = bibletext::cumulativeRanges(counts);
    // Indexes 0, 1, 2 and 25 are the rows for A, B, C and Z.
    QCOMPARE((QList<int>{result[0], result[1], result[2], result[25]}), ranges);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_Bibles)
#include "tst_Bibles.moc"
