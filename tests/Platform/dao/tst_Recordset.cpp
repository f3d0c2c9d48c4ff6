// Recordsets: stored and index order, Seek, edits through tables and
// dynasets, forward-only results, and the cost of a seek.
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "DBEngine.h"
#include "DaoErrors.h"
#include "DaoFixture.h"

using fixture::errorOf;
using fixture::remaining;

class TestRecordset : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storedOrderAfterDeletesAndInserts();
    void emptyTable();
    void seekOneField_data();
    void seekOneField();
    void seekTwoFields_data();
    void seekTwoFields();
    void seekOtherIndexes_data();
    void seekOtherIndexes();
    void seekMisuse();
    void indexNames_data();
    void indexNames();
    void uniqueIndexRaisesDuplicateKey();
    void tableEditsKeepThePosition();
    void tableSeesChangesMadeElsewhere();
    void tableRowsSharedWhileUnchanged();
    void rowChangedElsewhereIsNotWritten_data();
    void rowChangedElsewhereIsNotWritten();
    void textSeeksAlongASearch_data();
    void textSeeksAlongASearch();
    void rowsAddedInARow();
    void schemaChangesReachKeptStatements();
    void changesReachOpenAndLaterRecordsets_data();
    void changesReachOpenAndLaterRecordsets();
    void actionStatementsOpenNoRecordset_data();
    void actionStatementsOpenNoRecordset();
    void dynasetEditedAndSaved();
    void queryResultsThatCannotBeWritten();
    void forwardOnly();
    void valueTypes();
    void seeksOnAWholeVocabulary();

private:
    QTemporaryDir* mDir = nullptr;
    dao::Database mDb;
};

void TestRecordset::init()
{
    mDir = new QTemporaryDir;
    QVERIFY(mDir->isValid());
    mDb = fixture::create(*mDir);
}

void TestRecordset::cleanup()
{
    mDb.Close();
    mDb = dao::Database();
    delete mDir;
}

void TestRecordset::storedOrderAfterDeletesAndInserts()
{
    fixture::insertWords(mDb, "WordList", {"zeal", "apple", "mango", "kiwi", "fig"});
    {
        dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
        QCOMPARE(rs.Fields("Word").Value().toString(), QString("zeal"));
        rs.MoveNext();
        rs.Delete(); // apple
        rs.MoveNext();
        QCOMPARE(rs.Fields("Word").Value().toString(), QString("mango"));
        rs.AddNew();
        rs.Fields("Word") = "banana";
        rs.Update();
        QCOMPARE(rs.Fields("Word").Value().toString(), QString("mango")); // still current
        rs.Close();
    }
    mDb.Execute("DELETE FROM WordList WHERE Word = 'fig'");
    fixture::insertWords(mDb, "WordList", {"cherry"});

    const QStringList expected{"zeal", "mango", "kiwi", "banana", "cherry"};
    dao::Recordset rs = mDb.OpenRecordset("WordList"); // a table name opens as a table
    QCOMPARE(rs.Type(), int(dao::dbOpenTable));
    QCOMPARE(rs.RecordCount(), 5);
    QCOMPARE(remaining(rs), expected);

    // Backwards from the end, and the two ends.
    QVERIFY(rs.EOF_() && !rs.BOF());
    QStringList backwards;
    for (rs.MoveLast(); !rs.BOF(); rs.MovePrevious()) backwards << rs.Fields("Word").Value().toString();
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(backwards, expected);
    QCOMPARE(errorOf([&] { rs.MovePrevious(); }), int(dao::errNoCurrentRecord));
    QCOMPARE(errorOf([&] { rs.Fields("Word").Value(); }), int(dao::errNoCurrentRecord));

    // Emptied and filled again: the new order is the order of adding.
    mDb.Execute("DELETE * FROM WordList");
    fixture::insertWords(mDb, "WordList", {"b", "a"});
    dao::Recordset again = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    QCOMPARE(remaining(again), (QStringList{"b", "a"}));
}

void TestRecordset::emptyTable()
{
    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    QVERIFY(rs.BOF());
    QVERIFY(rs.EOF_());
    QCOMPARE(rs.RecordCount(), 0);
    QCOMPARE(errorOf([&] { rs.MoveFirst(); }), int(dao::errNoCurrentRecord));
    QCOMPARE(errorOf([&] { rs.MoveNext(); }), int(dao::errNoCurrentRecord));
    QCOMPARE(errorOf([&] { rs.MovePrevious(); }), int(dao::errNoCurrentRecord));
    QCOMPARE(errorOf([&] { rs.Edit(); }), int(dao::errNoCurrentRecord));
    QCOMPARE(errorOf([&] { rs.Delete(); }), int(dao::errNoCurrentRecord));
}

void TestRecordset::seekOneField_data()
{
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found"); // empty: NoMatch
    QTest::addColumn<QString>("next");  // the row after it in index order

    // Index order (NOCASE): abba, Jesus, sin, Sing, singer, zion
    QTest::newRow("= other case") << "=" << "SIN" << "sin" << "Sing";
    QTest::newRow("= capitalised word") << "=" << "JESUS" << "Jesus" << "sin";
    QTest::newRow("= first of equal keys") << "=" << "sing" << "Sing" << "singer";
    QTest::newRow("= none") << "=" << "SINS" << "" << "";
    QTest::newRow(">= prefix") << ">=" << "SI" << "sin" << "Sing";
    QTest::newRow(">= between") << ">=" << "SINGE" << "singer" << "zion";
    QTest::newRow(">= empty key") << ">=" << "" << "abba" << "Jesus";
    QTest::newRow(">= after last") << ">=" << "ZZ" << "" << "";
    QTest::newRow(">") << ">" << "SING" << "singer" << "zion";
    QTest::newRow("<=") << "<=" << "SING" << "Sing" << "singer";
    QTest::newRow("<") << "<" << "SIN" << "Jesus" << "sin";
    QTest::newRow("< before first") << "<" << "ABBA" << "" << "";
}

void TestRecordset::seekOneField()
{
    QFETCH(QString, comparison);
    QFETCH(QString, key);
    QFETCH(QString, found);
    QFETCH(QString, next);

    fixture::insertWords(mDb, "WordList", {"zion", "Sing", "abba", "singer", "Jesus", "sin"});
    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    rs.setIndex("Duplicates");
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("abba")); // setting the index moves to its first row

    QCOMPARE(rs.Seek(comparison, key), !found.isEmpty());
    QCOMPARE(rs.NoMatch(), found.isEmpty());
    if (found.isEmpty()) {
        QVERIFY(rs.EOF_());
        return;
    }
    QCOMPARE(rs.Fields("Word").Value().toString(), found);
    rs.MoveNext();
    QCOMPARE(rs.Fields("Word").Value().toString(), next);
}

void TestRecordset::seekTwoFields_data()
{
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name"); // null: one key only
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("next");

    // Index order: (Faith, Heb 11:1) (faith, Rom 10:17) (Hope, Rom 15:13) (Love, 1 Cor 13:4) (Love, John 3:16)
    QTest::newRow("= both, other case") << "=" << "LOVE" << "john 3:16" << "John 3:16" << "";
    QTest::newRow("= both, categories differing in case") << "=" << "FAITH" << "rom 10:17" << "Rom 10:17" << "Rom 15:13";
    QTest::newRow("= second differs") << "=" << "Love" << "John 3:17" << "" << "";
    QTest::newRow("= category only") << "=" << "love" << QString() << "1 Cor 13:4" << "John 3:16";
    QTest::newRow(">= category") << ">=" << "hope" << QString() << "Rom 15:13" << "1 Cor 13:4";
    QTest::newRow(">= between categories") << ">=" << "Grace" << QString() << "Rom 15:13" << "1 Cor 13:4";
    QTest::newRow(">= after all") << ">=" << "Zeal" << QString() << "" << "";
    QTest::newRow(">= both") << ">=" << "faith" << "J" << "Rom 10:17" << "Rom 15:13";
}

void TestRecordset::seekTwoFields()
{
    QFETCH(QString, comparison);
    QFETCH(QString, category);
    QFETCH(QString, name);
    QFETCH(QString, found);
    QFETCH(QString, next);

    for (const auto& [c, n] : {std::pair{"Love", "John 3:16"}, {"faith", "Rom 10:17"}, {"Hope", "Rom 15:13"},
                               {"Love", "1 Cor 13:4"}, {"Faith", "Heb 11:1"}})
        mDb.Execute("INSERT INTO Verses VALUES (?, ?, 'text')", {c, n});
    dao::Recordset rs = mDb.OpenRecordset("Verses", dao::dbOpenTable);
    rs.setIndex("CategoryName");
    const rt::Variant second = name.isNull() ? rt::Variant::missing() : rt::Variant(name);
    rs.Seek(comparison, category, second);
    QCOMPARE(rs.NoMatch(), found.isEmpty());
    if (found.isEmpty()) return;
    QCOMPARE(rs.Fields("VerseName").Value().toString(), found);
    rs.MoveNext();
    QCOMPARE(rs.EOF_() ? QString() : rs.Fields("VerseName").Value().toString(), next);
}

void TestRecordset::seekOtherIndexes_data()
{
    QTest::addColumn<QString>("index"); // the indexed column with its collation or order
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("found"); // BookID:Word, empty for NoMatch
    QTest::addColumn<QString>("next");

    // Rows (BookID, Word) in stored order: (41, "abc"), (9, "Abd  "), (40, "b"), (100, "ABC").
    // Equal keys follow stored order in every index.
    QTest::newRow("number") << "BookID" << "=" << "41" << "41:abc" << "100:ABC";
    QTest::newRow("number >=") << "BookID" << ">=" << "10" << "40:b" << "41:abc";
    QTest::newRow("number, not text order") << "BookID" << "<" << "40" << "9:Abd  " << "40:b";
    QTest::newRow("case matters") << "Word COLLATE BINARY" << "=" << "abc" << "41:abc" << "40:b";
    QTest::newRow("case matters, none") << "Word COLLATE BINARY" << "=" << "aBC" << "" << "";
    QTest::newRow("trailing blanks ignored") << "Word COLLATE RTRIM" << "=" << "Abd" << "9:Abd  " << "41:abc";
    QTest::newRow("descending") << "Word DESC" << "=" << "ABD  " << "9:Abd  " << "41:abc";
    QTest::newRow("descending >=") << "Word DESC" << ">=" << "abz" << "9:Abd  " << "41:abc";
}

void TestRecordset::seekOtherIndexes()
{
    QFETCH(QString, index);
    QFETCH(QString, comparison);
    QFETCH(QString, key);
    QFETCH(QString, found);
    QFETCH(QString, next);

    mDb.Execute("CREATE TABLE NIV (BookID SMALLINT, Word TEXT COLLATE NOCASE)");
    mDb.Execute("CREATE INDEX \"NIV.Key\" ON NIV (" + index + ")");
    mDb.Execute("INSERT INTO NIV VALUES (41, 'abc'), (9, 'Abd  '), (40, 'b'), (100, 'ABC')");
    dao::Recordset rs = mDb.OpenRecordset("NIV", dao::dbOpenTable);
    rs.setIndex("Key");
    const auto here = [&] {
        return rs.EOF_() ? QString() : rs.Fields("BookID").Value().toString() + ":" + rs.Fields("Word").Value().toString();
    };
    // The order in memory is SQLite's own order of the index.
    QStringList order;
    for (; !rs.EOF_(); rs.MoveNext()) order << here();
    QCOMPARE(order, fixture::column(mDb, "SELECT BookID || ':' || Word FROM NIV ORDER BY " + index + ", rowid"));

    QCOMPARE(rs.Seek(comparison, key), !found.isEmpty()); // numeric text becomes a number for BookID
    if (found.isEmpty()) return;
    QCOMPARE(here(), found);
    rs.MoveNext();
    QCOMPARE(here(), next);
}

void TestRecordset::seekMisuse()
{
    fixture::insertWords(mDb, "WordList", {"a"});
    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    QCOMPARE(errorOf([&] { rs.Seek("=", "a"); }), int(dao::errNoCurrentIndex));
    rs.setIndex("Duplicates");
    QCOMPARE(errorOf([&] { rs.Seek("==", "a"); }), int(dao::errInvalidArgument));
    QCOMPARE(errorOf([&] { rs.Seek("=", "a", "b"); }), int(dao::errInvalidArgument)); // one-field index
    QString description;
    QCOMPARE(errorOf([&] { rs.setIndex("Words"); }, &description), int(dao::errNotAnIndex));
    QVERIFY2(description.contains("WordList"), qPrintable(description));

    dao::Recordset query = mDb.OpenRecordset("SELECT * FROM WordList", dao::dbOpenDynaset);
    QCOMPARE(errorOf([&] { query.setIndex("Duplicates"); }), int(dao::errNotSupported));
    QCOMPARE(errorOf([&] { query.Seek("=", "a"); }), int(dao::errNotSupported));
    QCOMPARE(errorOf([&] { rs.Fields("Verse"); }), int(dao::errItemNotFound));

    dao::Recordset nothing;
    QCOMPARE(errorOf([&] { nothing.MoveNext(); }), int(rt::errObjectNotSet));
    rs.Close();
    QCOMPARE(errorOf([&] { rs.MoveFirst(); }), int(dao::errObjectClosed));
}

void TestRecordset::indexNames_data()
{
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("index");

    QTest::newRow("stored per table") << "CREATE INDEX \"T.Duplicates\" ON T (Word)" << "Duplicates";
    QTest::newRow("stored per table, asked in full") << "CREATE INDEX \"T.Duplicates\" ON T (Word)" << "T.Duplicates";
    QTest::newRow("stored plain, other case") << "CREATE INDEX Duplicates ON T (Word)" << "duplicates";
    QTest::newRow("declared primary key") << "" << "PrimaryKey";
}

void TestRecordset::indexNames()
{
    QFETCH(QString, schema);
    QFETCH(QString, index);

    mDb.Execute(schema.isEmpty() ? "CREATE TABLE T (Word TEXT COLLATE NOCASE PRIMARY KEY)"
                                 : "CREATE TABLE T (Word TEXT COLLATE NOCASE)");
    if (!schema.isEmpty()) mDb.Execute(schema);
    fixture::insertWords(mDb, "T", {"b", "C", "a"});
    dao::Recordset rs = mDb.OpenRecordset("T", dao::dbOpenTable);
    rs.setIndex(index);
    QCOMPARE(rs.Index(), index);
    QCOMPARE(remaining(rs), (QStringList{"a", "b", "C"}));
}

void TestRecordset::uniqueIndexRaisesDuplicateKey()
{
    dao::Recordset found = mDb.OpenRecordset("WordsFound", dao::dbOpenTable);
    found.setIndex("PrimaryKey");
    found.AddNew();
    found.Fields("Word") = "Grace";
    found.Update();

    found.AddNew();
    found.Fields("Word") = "GRACE"; // the same key, compared without regard to case
    QString description;
    QCOMPARE(errorOf([&] { found.Update(); }, &description), int(dao::errDuplicateKey));
    QVERIFY2(description.contains("WordsFound"), qPrintable(description));
    QCOMPARE(found.EditMode(), int(dao::dbEditAdd)); // left pending, as the original did

    // The search goes on with the next word: AddNew drops the failed one.
    found.AddNew();
    found.Fields("Word") = "peace";
    found.Update();
    QCOMPARE(found.RecordCount(), 2);
    QVERIFY(found.Seek("=", "PEACE"));

    dao::Recordset user = mDb.OpenRecordset("UserWordsFound", dao::dbOpenTable);
    user.setIndex("Duplicates");
    for (const char* w : {"Grace", "GRACE"}) {
        user.AddNew();
        user.Fields("Word") = w;
        QCOMPARE(errorOf([&] { user.Update(); }), 0);
    }
    QCOMPARE(user.RecordCount(), 2);
    QVERIFY(user.Seek("=", "grace"));
}

void TestRecordset::tableEditsKeepThePosition()
{
    fixture::insertWords(mDb, "WordList", {"b", "d", "f", "h"});
    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    rs.setIndex("Duplicates");

    // Editing the key moves the row in index order; it stays current.
    QVERIFY(rs.Seek("=", "d"));
    rs.Edit();
    QCOMPARE(rs.EditMode(), int(dao::dbEditInProgress));
    rs.Fields("Word") = "g";
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("g")); // the pending value
    rs.Update();
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("g"));
    rs.MoveNext();
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("h"));

    // CancelUpdate drops the change.
    rs.Edit();
    rs.Fields("Word") = "x";
    rs.CancelUpdate();
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("h"));

    // A row added before the current one leaves the current one current.
    rs.AddNew();
    rs.Fields("Word") = "a";
    rs.Update();
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("h"));

    // After Delete there is no current record; MoveNext goes on after it.
    QVERIFY(rs.Seek("=", "f"));
    rs.Delete();
    QCOMPARE(errorOf([&] { rs.Fields("Word").Value(); }), int(dao::errRecordDeleted));
    rs.MoveNext();
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("g"));
    rs.MoveLast();
    rs.Delete();
    rs.MoveNext();
    QVERIFY(rs.EOF_());

    // The file holds what the recordset shows.
    QCOMPARE(fixture::column(mDb, "SELECT Word FROM WordList ORDER BY Word"), (QStringList{"a", "b", "g"}));

    QCOMPARE(errorOf([&] { rs.Update(); }), int(dao::errUpdateWithoutEdit));
    rs.MoveFirst();
    QCOMPARE(errorOf([&] { rs.Fields("Word") = "z"; }), int(dao::errUpdateWithoutEdit));
}

void TestRecordset::tableSeesChangesMadeElsewhere()
{
    fixture::insertWords(mDb, "WordList", {"b", "d"});
    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    rs.setIndex("Duplicates");
    QVERIFY(rs.Seek("=", "d"));

    // A statement, and another recordset, on the same connection.
    mDb.Execute("INSERT INTO WordList VALUES ('c')");
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("d"));
    rs.MovePrevious();
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("c"));
    dao::Recordset other = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    other.AddNew();
    other.Fields("Word") = "a";
    other.Update();
    QVERIFY(rs.Seek("=", "A"));
    QCOMPARE(rs.RecordCount(), 4);

    // Another connection, seen from the next MoveFirst on.
    dao::Database second = dao::OpenDatabase(mDb.Name());
    second.Execute("DELETE FROM WordList WHERE Word = 'a'");
    second.Close();
    rs.MoveFirst();
    QCOMPARE(remaining(rs), (QStringList{"b", "c", "d"}));

    // Emptied by the original's form of DELETE.
    mDb.Execute("DELETE WordList.* FROM WordList");
    QVERIFY(!rs.Seek(">=", ""));
    QCOMPARE(rs.RecordCount(), 0);
}

void TestRecordset::rowChangedElsewhereIsNotWritten_data()
{
    QTest::addColumn<QString>("elsewhere"); // another connection's statements after the row "c" was read
    QTest::addColumn<QString>("write");     // "edit" or "delete" of that row
    QTest::addColumn<QStringList>("stored"); // afterwards, in stored order
    QTest::addColumn<QString>("current");   // the current record afterwards, "" for deleted

    for (const QString write : {"edit", "delete"}) {
        const QStringList own = write == "edit" ? QStringList{"a", "b", "mine"} : QStringList{"a", "b"};
        QTest::addRow("unchanged, %s", qPrintable(write)) << QString() << write << own << QString();
        QTest::addRow("changed, %s", qPrintable(write))
            << "UPDATE WordList SET Word = 'theirs' WHERE Word = 'c'" << write << QStringList{"a", "b", "theirs"}
            << QString("theirs");
        QTest::addRow("deleted, %s", qPrintable(write))
            << "DELETE FROM WordList WHERE Word = 'c'" << write << QStringList{"a", "b"} << QString();
        // The last row's id goes to the next row added.
        QTest::addRow("deleted and its id taken, %s", qPrintable(write))
            << "DELETE FROM WordList WHERE Word = 'c'; INSERT INTO WordList VALUES ('new')" << write
            << QStringList{"a", "b", "new"} << QString("new");
    }
}

void TestRecordset::rowChangedElsewhereIsNotWritten()
{
    QFETCH(QString, elsewhere);
    QFETCH(QString, write);
    QFETCH(QStringList, stored);
    QFETCH(QString, current);
    fixture::insertWords(mDb, "WordList", {"a", "b", "c"});
    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    rs.MoveLast();
    QCOMPARE(rs.Fields("Word").Value().toString(), QString("c"));
    if (!elsewhere.isEmpty()) {
        dao::Database second = dao::OpenDatabase(mDb.Name());
        for (const QString& sql : elsewhere.split("; ")) second.Execute(sql);
        second.Close();
    }
    const int32_t error = fixture::errorOf([&] {
        if (write == "edit") {
            rs.Edit();
            rs.Fields("Word") = "mine";
            rs.Update();
        } else {
            rs.Delete();
        }
    });
    QCOMPARE(error, elsewhere.isEmpty() ? 0 : int32_t(dao::errWriteConflict));
    QCOMPARE(fixture::column(mDb, "SELECT Word FROM WordList ORDER BY rowid"), stored);
    if (!elsewhere.isEmpty()) {
        // The record as stored now.
        QCOMPARE(rs.EditMode(), int(write == "edit" ? dao::dbEditInProgress : dao::dbEditNone));
        if (write == "edit") rs.CancelUpdate();
        if (current.isEmpty())
            QCOMPARE(fixture::errorOf([&] { rs.Fields("Word").Value(); }), int32_t(dao::errRecordDeleted));
        else
            QCOMPARE(rs.Fields("Word").Value().toString(), current);
    }
}

void TestRecordset::tableRowsSharedWhileUnchanged()
{
    fixture::insertWords(mDb, "WordList", {"d", "b"});
    dao::Recordset a = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    a.setIndex("Duplicates");
    // Opened on the same unchanged table: the rows a read and ordered.
    dao::Recordset b = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    b.setIndex("Duplicates");
    QCOMPARE(remaining(b), (QStringList{"b", "d"}));
    // A statement on another table changes neither.
    mDb.Execute("INSERT INTO WordsFound VALUES ('x')");
    QVERIFY(a.Seek("=", "d"));

    // A change by one is its own and is seen by the other and by the next one opened.
    b.AddNew();
    b.Fields("Word") = "c";
    b.Update();
    QVERIFY(a.Seek("=", "c"));
    a.MoveFirst();
    QCOMPARE(remaining(a), (QStringList{"b", "c", "d"}));
    dao::Recordset c = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    QCOMPARE(remaining(c), (QStringList{"d", "b", "c"})); // stored order
    c.setIndex("Duplicates");
    QVERIFY(c.Seek("=", "c"));
    c.Delete();
    QVERIFY(!b.Seek("=", "c"));
    b.MoveFirst();
    QCOMPARE(remaining(b), (QStringList{"b", "d"}));
    mDb.Execute("DELETE * FROM WordList");
    dao::Recordset d = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    QVERIFY(d.EOF_());
}

void TestRecordset::textSeeksAlongASearch_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::newRow("ASCII") << QStringList();
    // Letters beyond ASCII: the index folds ASCII only, while StartsWith
    // folds as Qt does (the long s is an s to it).
    QTest::newRow("beyond ASCII") << QStringList{"\u017Fin", "\u00DCber", "\u00FCber", "caf\u00E9", "b\u00E9"};
}

void TestRecordset::textSeeksAlongASearch()
{
    // The board search seeks keys that grow and shrink a letter at a time.
    // Rows of every kind the index orders: NULL before text, the empty
    // text, words that begin one another, and words equal but for case
    // (the first added is the one "=" finds), and after one letter the
    // characters before, among and after the letters.
    QFETCH(QStringList, extra);
    QRandomGenerator random(11);
    QStringList words = QStringList{"", "sin", "Sing", "singer", "SINGERS", "Job", "job", "a",
                                    "sin's", "a-b", "a1", "a_b", "a~", "a{"} + extra;
    for (int i = 0; i < 3000; ++i) {
        QString w;
        const int length = 1 + random.bounded(7);
        for (int k = 0; k < length; ++k) w += QChar(u'a' + random.bounded(6));
        if (random.bounded(5) == 0) w = w.toUpper();
        words << w;
    }
    mDb.Execute("INSERT INTO WordList VALUES (NULL)");
    mDb.Execute("BEGIN");
    fixture::insertWords(mDb, "WordList", words);
    mDb.Execute("COMMIT");
    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    rs.setIndex("Duplicates");

    // The index's order: ASCII letters without regard to case, others by
    // code, a word before the words it begins, equal words in the order added.
    const auto folded = [](QString w) {
        for (QChar& c : w)
            if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
        return w;
    };
    const auto fold = [&](const QString& a, const QString& b) { return folded(a) < folded(b); };
    QStringList sorted = words;
    std::stable_sort(sorted.begin(), sorted.end(), fold);
    const auto check = [&](const QString& key) {
        const auto at = std::lower_bound(sorted.begin(), sorted.end(), key, fold);
        const bool any = at != sorted.end();
        QCOMPARE(rs.SeekText(u">=", key), any);
        QCOMPARE(rs.NoMatch(), !any);
        if (any) {
            QCOMPARE(rs.Fields("Word").Text(), *at);
            QCOMPARE(rs.Fields("Word").StartsWith(key, Qt::CaseInsensitive), at->startsWith(key, Qt::CaseInsensitive));
            QCOMPARE(rs.Fields("Word").StartsWith(key), at->startsWith(key));
        }
        const bool equal = any && folded(*at) == folded(key);
        QCOMPARE(rs.SeekText(u"=", key), equal);
        if (equal) QCOMPARE(rs.Fields("Word").Value().toString(), *at);
        // The value form of the seek agrees.
        QCOMPARE(rs.Seek("=", key), equal);
    };
    for (int walk = 0; walk < 300; ++walk) {
        // Half-way a row is added: the seeks see it at once.
        if (walk == 150) {
            rs.AddNew();
            rs.Fields("Word") = "Abcabc";
            rs.Update();
            sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), QStringLiteral("Abcabc"), fold), "Abcabc");
        }
        const QString& word = walk < 8 ? words[walk] : words[random.bounded(words.size())];
        QString key;
        for (QChar c : word + QChar(u'a' + random.bounded(6))) {
            key += c.toUpper();
            check(key);
            // The same key in other case, between two of the walk.
            if (random.bounded(4) == 0) check(key.toLower());
        }
        for (; !key.isEmpty(); key.chop(1)) {
            check(key);
            // Other comparisons in between leave the walk intact.
            if (random.bounded(8) == 0) rs.Seek(">", key);
            // A neighbour's path, as the board search tries the next
            // direction, seeked once or checked whole, and back.
            if (random.bounded(3) == 0) {
                QString sibling = key;
                sibling.back() = QChar(u'A' + random.bounded(6));
                if (random.bounded(2) == 0) check(sibling);
                else rs.SeekText(u">=", sibling);
                check(key);
            }
        }
        check(key);
    }
    // A key beyond every row, and "=" for the empty text.
    QVERIFY(!rs.SeekText(u">=", folded(sorted.last()) + u'z'));
    QVERIFY(rs.EOF_());
    QVERIFY(rs.SeekText(u"=", u""));
    QCOMPARE(rs.Fields("Word").Value().toString(), QString());
    QCOMPARE(errorOf([&] { rs.SeekText(u"~", u"a"); }), int(dao::errInvalidArgument));
}

void TestRecordset::rowsAddedInARow()
{
    // Rows added one after another, before and after the current record,
    // on the table's own recordset and on another one that only writes.
    fixture::insertWords(mDb, "WordList", {"b", "d", "f"});
    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    rs.setIndex("Duplicates");
    QVERIFY(rs.Seek("=", "d"));
    for (const char* w : {"z", "a", "e", "c"}) {
        rs.AddNew();
        rs.Fields("Word") = w;
        rs.Update();
    }
    QCOMPARE(rs.Fields("Word").Text(), QString("d"));
    rs.MoveNext();
    QCOMPARE(rs.Fields("Word").Text(), QString("e"));
    QVERIFY(rs.SeekText(u"=", u"Z"));
    QCOMPARE(rs.RecordCount(), 7);
    rs.MoveFirst();
    QCOMPARE(remaining(rs), (QStringList{"a", "b", "c", "d", "e", "f", "z"}));

    // A refused row between added ones: the others are all there.
    dao::Recordset found = mDb.OpenRecordset("WordsFound", dao::dbOpenTable);
    found.setIndex("PrimaryKey");
    for (const char* w : {"sin", "SIN", "sing"}) {
        found.AddNew();
        found.Fields("Word") = w;
        if (errorOf([&] { found.Update(); }) == int(dao::errDuplicateKey)) found.CancelUpdate();
    }
    QCOMPARE(found.RecordCount(), 2);
    QVERIFY(found.SeekText(u"=", u"SING"));
    found.MoveFirst();
    QCOMPARE(remaining(found), (QStringList{"sin", "sing"}));
}

void TestRecordset::schemaChangesReachKeptStatements()
{
    // Statements and index definitions read once are read again after a
    // change to the schema: a trigger that a repeated statement now sets
    // off, an index made anew on other terms.
    mDb.Execute("DELETE FROM UserWordsFound");
    dao::Recordset words = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    QVERIFY(words.EOF_());
    mDb.Execute("CREATE TRIGGER Noted AFTER DELETE ON UserWordsFound BEGIN INSERT INTO WordList VALUES ('noted'); END");
    fixture::insertWords(mDb, "UserWordsFound", {"x"});
    mDb.Execute("DELETE FROM UserWordsFound");
    QCOMPARE(words.RecordCount(), 1);
    words.MoveFirst();
    QCOMPARE(words.Fields("Word").Text(), QString("noted"));

    fixture::insertWords(mDb, "WordList", {"B", "a"});
    words.setIndex("Duplicates");
    words.MoveFirst();
    QCOMPARE(remaining(words), (QStringList{"a", "B", "noted"}));
    mDb.Execute("DROP INDEX \"WordList.Duplicates\"");
    mDb.Execute("CREATE INDEX \"WordList.Duplicates\" ON WordList (Word COLLATE BINARY DESC)");
    words.setIndex("Duplicates");
    words.MoveFirst();
    QCOMPARE(remaining(words), (QStringList{"noted", "a", "B"}));
}

namespace {

// The fields of a recordset and its rows from the first, each "value|value|...".
QStringList fieldsAndRows(dao::Recordset& rs)
{
    QStringList names;
    for (int i = 0; i < rs.FieldCount(); ++i) names << rs.Fields(i).Name();
    QStringList out{names.join(u',')};
    if (rs.RecordCount() == 0) return out;
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        QStringList values;
        for (int i = 0; i < rs.FieldCount(); ++i) values << rs.Fields(i).Text();
        out << values.join(u'|');
    }
    return out;
}

} // namespace

void TestRecordset::changesReachOpenAndLaterRecordsets_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("expected"); // the fields, then the rows in the order of the index on Word
    QTest::newRow("column added") << QStringList{"ALTER TABLE T ADD COLUMN C TEXT"}
                                  << QStringList{"A,B,Word,C", "a2|b2|y|", "a1|b1|z|"};
    QTest::newRow("column dropped before the index's") << QStringList{"ALTER TABLE T DROP COLUMN A"}
                                                       << QStringList{"B,Word", "b2|y", "b1|z"};
    QTest::newRow("column renamed") << QStringList{"ALTER TABLE T RENAME COLUMN B TO Name"}
                                    << QStringList{"A,Name,Word", "a2|b2|y", "a1|b1|z"};
    QTest::newRow("table made anew")
        << QStringList{"DROP TABLE T", "CREATE TABLE T (Word TEXT COLLATE NOCASE, A TEXT)",
                       "CREATE INDEX \"T.Duplicates\" ON T (Word)", "INSERT INTO T VALUES ('x', 'a3')"}
        << QStringList{"Word,A", "x|a3"};
    // The layer runs the same texts for its own transactions.
    QTest::newRow("row undone by a savepoint's rollback")
        << QStringList{"SAVEPOINT dao", "INSERT INTO T VALUES ('a3', 'b3', 'x')", "ROLLBACK TO dao", "RELEASE dao"}
        << QStringList{"A,B,Word", "a2|b2|y", "a1|b1|z"};
}

void TestRecordset::changesReachOpenAndLaterRecordsets()
{
    QFETCH(QStringList, statements);
    QFETCH(QStringList, expected);
    mDb.Execute("CREATE TABLE T (A TEXT, B TEXT, Word TEXT COLLATE NOCASE)");
    mDb.Execute("CREATE INDEX \"T.Duplicates\" ON T (Word)");
    mDb.Execute("INSERT INTO T VALUES ('a1', 'b1', 'z'), ('a2', 'b2', 'y')");
    // The layer has run its own statements of a transaction.
    mDb.BeginTrans();
    mDb.Rollback();
    mDb.BeginTrans();
    mDb.CommitTrans();
    dao::Recordset open = mDb.OpenRecordset("T", dao::dbOpenTable);
    open.setIndex("Duplicates");
    dao::Field word = open.Fields("Word");
    QCOMPARE(fieldsAndRows(open).size(), 3);
    for (const QString& sql : statements) {
        mDb.Execute(sql);
        // Read between the changes, as a window would (the table may be gone for a moment).
        errorOf([&] { fieldsAndRows(open); });
    }
    QCOMPARE(fieldsAndRows(open), expected);
    // A field taken before the change is still the field of that name.
    open.MoveFirst();
    QString held;
    QCOMPARE(errorOf([&] { held = word.Text(); }), 0);
    QCOMPARE(held, open.Fields("Word").Text());
    dao::Recordset later = mDb.OpenRecordset("T", dao::dbOpenTable);
    later.setIndex("Duplicates");
    QCOMPARE(fieldsAndRows(later), expected);
}

void TestRecordset::actionStatementsOpenNoRecordset_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("Jet delete") << "DELETE * FROM WordList";
    QTest::newRow("delete") << "DELETE FROM WordList WHERE Word = 'a'";
    QTest::newRow("update") << "UPDATE WordList SET Word = 'c'";
    QTest::newRow("insert") << "INSERT INTO WordList VALUES ('c')";
    QTest::newRow("insert returning the row") << "INSERT INTO WordList VALUES ('c') RETURNING Word";
    QTest::newRow("column added") << "ALTER TABLE WordList ADD COLUMN Extra TEXT";
    QTest::newRow("table dropped") << "DROP TABLE WordsNotFound";
}

void TestRecordset::actionStatementsOpenNoRecordset()
{
    QFETCH(QString, sql);
    fixture::insertWords(mDb, "WordList", {"b", "a"});
    dao::Recordset words = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    words.setIndex("Duplicates");
    QCOMPARE(remaining(words), (QStringList{"a", "b"}));
    // Refused before it runs: nothing changes, and what is kept of the table stays true.
    QString description;
    QCOMPARE(errorOf([&] { mDb.OpenRecordset(sql); }, &description), int(dao::errInvalidOperation));
    QVERIFY2(description.contains(sql) && description.contains("Execute"), qPrintable(description));
    words.MoveFirst();
    QCOMPARE(remaining(words), (QStringList{"a", "b"}));
    QCOMPARE(words.FieldCount(), 1);
    QCOMPARE(fixture::column(mDb, "SELECT Word FROM WordList ORDER BY Word"), (QStringList{"a", "b"}));
    QCOMPARE(fixture::column(mDb, "SELECT count(*) FROM sqlite_schema WHERE name = 'WordsNotFound'"), QStringList{"1"});
}

void TestRecordset::dynasetEditedAndSaved()
{
    const QString game = "Cross \"big\" o'clock";
    const auto add = [&](const QString& g, const char* player, int score, int16_t time, bool isNew) {
        mDb.Execute("INSERT INTO HighScores VALUES (?, ?, ?, ?, ?)", {g, player, score, time, isNew});
    };
    add(game, "Ann", 300, 120, false);
    add(game, "Bob", 500, 180, true);
    add("Other", "Cy", 900, 60, true);
    add(game, "Dee", 300, 60, false);

    const QString list = "SELECT * FROM HighScores WHERE GameName = ? ORDER BY Score DESC, StartTime ASC";
    dao::Recordset rs = mDb.OpenRecordset(list, dao::dbOpenDynaset, {game});
    QVERIFY(rs.Updatable());
    QCOMPARE(rs.RecordCount(), 3);
    QStringList players;
    for (; !rs.EOF_(); rs.MoveNext()) {
        players << rs.Fields("PlayerName").Value().toString();
        if (rs.Fields("NewScore").Value().toBool()) {
            rs.Edit();
            rs.Fields("NewScore") = false;
            rs.Update();
            QCOMPARE(rs.Fields("NewScore").Value().toBool(), false);
        }
    }
    QCOMPARE(players, (QStringList{"Bob", "Dee", "Ann"}));
    rs.MoveLast();
    rs.Delete(); // Ann, the last of the list
    rs.AddNew();
    rs.Fields("GameName") = game;
    rs.Fields("PlayerName") = "Eve";
    rs.Fields("Score") = 100;
    rs.Update();
    rs.MoveLast();
    QCOMPARE(rs.Fields("PlayerName").Value().toString(), QString("Eve")); // added at the end
    rs.Close();

    dao::Recordset again = mDb.OpenRecordset(list, dao::dbOpenDynaset, {game});
    QStringList saved;
    for (; !again.EOF_(); again.MoveNext())
        saved << again.Fields("PlayerName").Value().toString() + ":" + again.Fields("NewScore").Value().toString();
    QCOMPARE(saved, (QStringList{"Bob:False", "Dee:False", "Eve:"}));
    // The other game's row is untouched.
    QCOMPARE(fixture::column(mDb, "SELECT NewScore FROM HighScores WHERE GameName = 'Other'"), QStringList{"True"});

    // Deleting every row of one game name, the name passed as a parameter.
    mDb.Execute("DELETE FROM HighScores WHERE GameName = ?", {game});
    QCOMPARE(fixture::column(mDb, "SELECT GameName FROM HighScores"), QStringList{"Other"});
}

void TestRecordset::queryResultsThatCannotBeWritten()
{
    fixture::insertWords(mDb, "WordList", {"a", "A", "b"});
    for (const char* sql : {"SELECT DISTINCT Word FROM WordList", "SELECT Word, count(*) FROM WordList GROUP BY Word",
                            "SELECT w.Word FROM WordList w, WordsFound f", "SELECT upper(Word) FROM WordList"}) {
        dao::Recordset rs = mDb.OpenRecordset(sql, dao::dbOpenDynaset);
        QVERIFY2(!rs.Updatable(), sql);
        if (!rs.EOF_()) QCOMPARE(errorOf([&] { rs.Edit(); }), int(dao::errReadOnly));
        QCOMPARE(errorOf([&] { rs.AddNew(); }), int(dao::errReadOnly));
    }
    dao::Recordset distinct = mDb.OpenRecordset("SELECT DISTINCT Word FROM WordList", dao::dbOpenDynaset);
    QCOMPARE(distinct.RecordCount(), 2); // "a" and "A" are one word
    // Only one statement: the rest is refused, not dropped.
    QCOMPARE(errorOf([&] { mDb.OpenRecordset("SELECT * FROM WordList; DELETE FROM WordList", dao::dbOpenDynaset); }),
             int(dao::errExtraStatement));
    QCOMPARE(fixture::column(mDb, "SELECT count(*) FROM WordList"), QStringList{"3"});
}

void TestRecordset::forwardOnly()
{
    for (const char* c : {"Love", "faith", "Hope", "Faith", "love"})
        mDb.Execute("INSERT INTO Verses VALUES (?, 'n', 't')", {c});
    dao::Recordset rs =
        mDb.OpenRecordset("SELECT DISTINCT Category FROM  Verses ORDER BY Category ASC;", dao::dbOpenForwardOnly);
    QStringList categories;
    for (; !rs.EOF_(); rs.MoveNext()) categories << rs.Fields("Category").Value().toString().toLower();
    QCOMPARE(categories, (QStringList{"faith", "hope", "love"}));
    QCOMPARE(errorOf([&] { rs.MovePrevious(); }), int(dao::errNotSupported));
    QCOMPARE(errorOf([&] { rs.MoveFirst(); }), int(dao::errNotSupported));
    QCOMPARE(errorOf([&] { rs.AddNew(); }), int(dao::errReadOnly));
}

void TestRecordset::valueTypes()
{
    mDb.Execute("INSERT INTO HighScores VALUES ('g', 'p', 70000, 300, 1)");
    dao::Recordset rs = mDb.OpenRecordset("HighScores", dao::dbOpenTable);
    QCOMPARE(rs.Fields("Score").Value().type(), rt::Variant::Type::Long);
    QCOMPARE(rs.Fields("Score").Value().toInt32(), 70000);
    QCOMPARE(rs.Fields("StartTime").Value().type(), rt::Variant::Type::Integer);
    QCOMPARE(rs.Fields("NewScore").Value().type(), rt::Variant::Type::Boolean);
    QCOMPARE(rs.Fields("GameName").Value().type(), rt::Variant::Type::String);
    // As text, as the values give it.
    QCOMPARE(rs.Fields("GameName").Text(), QString("g"));
    QCOMPARE(rs.Fields("Score").Text(), QString("70000"));
    QCOMPARE(rs.Fields("NewScore").Text(), QString("True"));
    rs.Edit();
    rs.Fields("PlayerName") = rt::Variant(); // Empty writes NULL
    rs.Fields("Score") = "12";                // numeric text into a number field
    rs.Update();
    QVERIFY(rs.Fields("PlayerName").Value().isEmpty());
    QCOMPARE(rs.Fields("PlayerName").Text(), QString());
    QCOMPARE(rs.Fields("Score").Value().type(), rt::Variant::Type::Long);
    // Text beyond ASCII and a date are stored as written (the row is read back after Update).
    const QList<std::pair<rt::Variant, QString>> texts{
        {QStringLiteral("Zo\u00EB \u00C5ngstr\u00F6m \u201Cq\u201D"), QStringLiteral("Zo\u00EB \u00C5ngstr\u00F6m \u201Cq\u201D")},
        {QDateTime(QDate(2026, 12, 16), QTime(5, 6, 7)), QStringLiteral("2026-12-16 05:06:07")}};
    for (const auto& [value, stored] : texts) {
        rs.Edit();
        rs.Fields("PlayerName") = value;
        rs.Update();
        QCOMPARE(rs.Fields("PlayerName").Text(), stored);
    }
    QCOMPARE(rs.Fields(3).Name(), QString("StartTime"));
    QCOMPARE(errorOf([&] { rs.Fields(5); }), int(dao::errItemNotFound));
}

void TestRecordset::seeksOnAWholeVocabulary()
{
    // A vocabulary of the size of a whole Bible's, in mixed case.
    QRandomGenerator random(7);
    QStringList words;
    const auto randomWord = [&](int length) {
        QString w;
        for (int i = 0; i < length; ++i) w += QChar(u'a' + random.bounded(26));
        if (random.bounded(10) == 0) w[0] = w[0].toUpper();
        return w;
    };
    for (int i = 0; i < 15000; ++i) words << randomWord(3 + random.bounded(8));
    mDb.Execute("BEGIN");
    fixture::insertWords(mDb, "WordList", words);
    mDb.Execute("COMMIT");

    dao::Recordset rs = mDb.OpenRecordset("WordList", dao::dbOpenTable);
    rs.setIndex("Duplicates");

    // The board search's keys: capitals, mostly prefixes of real words.
    QStringList keys;
    for (int i = 0; i < 4096; ++i) {
        const QString& w = words[random.bounded(words.size())];
        keys << (random.bounded(4) == 0 ? randomWord(3) : w.left(1 + random.bounded(w.size()))).toUpper();
    }

    // The seeks agree with a sorted copy compared the same way.
    QStringList sorted = words;
    const auto fold = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    std::stable_sort(sorted.begin(), sorted.end(), fold);
    for (int i = 0; i < 500; ++i) {
        const auto at = std::lower_bound(sorted.begin(), sorted.end(), keys[i], fold);
        QCOMPARE(rs.Seek(">=", keys[i]), at != sorted.end());
        if (at != sorted.end()) QCOMPARE(rs.Fields("Word").Value().toString().toUpper(), at->toUpper());
        QCOMPARE(rs.Seek("=", keys[i]), at != sorted.end() && at->compare(keys[i], Qt::CaseInsensitive) == 0);
    }
}

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_Recordset.moc"
