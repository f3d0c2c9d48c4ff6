#pragma once
// The word-search game's test bench: the program's own main window on the
// engine's program folder, boards and vocabularies written by hand, and the
// engine's game state for the checks.
#include "EngineFixture.h"
#include "MsgBox.h"
#include "Random.h"
#include "TracesFixture.h"
#include "frmMain.h"

#include <memory>
#include <sqlite3.h>

struct clsGridGameTestAccess {
    static QStringList& OriginalOrder(clsGrid& g) { return g.ScriptureWordsOriginalOrder; }
    static QList<bool>& Printed(clsGrid& g) { return g.ScriptureWordsPrinted; }
    static bool NoWordsFound(clsGrid& g) { return g.NoWordsFound; }
    static bool TimerOn(clsGrid& g) { return g.mbTimerOn; }
    static float& MaxFrequency(clsGrid& g) { return g.MaxFrequency; }
    static void PrepareGameDisplay(clsGrid& g) { g.PrepareGameDisplay(); }
    static int16_t WordScore(clsGrid& g, const QString& word) { return g.WordScore(word); }
    static int16_t RandomWordIndex(clsGrid& g) { return g.RandomWordIndex(); }
    // Slot 1 as a build holds it (running) or as the game start leaves it (idle).
    static void startTask(clsGrid& g)
    {
        bool started = false;
        com::check(g.MultiTaskObject()->StartMultiTasking(int16_t(1), &started));
        QVERIFY(started);
    }
    static void endTask(clsGrid& g) { com::check(g.MultiTaskObject()->EndMultiTasking(int16_t(1))); }

    // The memorisation game.
    static QStringList& ChosenCategories(clsGrid& g) { return g.ChosenCategories; }
    static QString CurrentVerseName(clsGrid& g) { return g.CurrentVerseName; }
    static clsWordTraces& VerseTraces(clsGrid& g) { return g.VerseTraces; }
    static int16_t& BonusWordIndex(clsGrid& g) { return g.mnBonusWordIndex; }
    static void drawVerse(clsGrid& g) { g.MemorizeGetVerseWords(); }
    static void MemorizeLoadWordCombinations(clsGrid& g, const QString& word) { g.MemorizeLoadWordCombinations(word); }
    static void MemorizeDirectionsReduce(clsGrid& g, const QString& word, bool allEmpty)
    {
        g.MemorizeDirectionsReduce(word, allEmpty);
    }
    static void MemorizeDirectionsRestore(clsGrid& g) { g.MemorizeDirectionsRestore(); }
    static void MemorizeHighlightVerse(clsGrid& g) { g.MemorizeHighlightVerse(); }
    // The placement of the drawn verse on the board as it stands, as the build
    // runs it (game 11, slot 1 running), without the timed in-grid verses.
    static void MemorizeGridLoad(clsGrid& g)
    {
        g.mGameSelected = 11;
        g.AllowDuplicates = true;
        g.LastLoadGridMessageTime = 2 * 86400;
        startTask(g);
        g.MemorizeGridLoad();
        endTask(g);
    }
};
using GG = clsGridGameTestAccess;

// Words of the working vocabulary, replacing what the book selection left.
inline void setVocabulary(const QStringList& words)
{
    gDatabase.Execute(QStringLiteral("DELETE * FROM WordList"));
    for (const QString& word : words)
        gDatabase.Execute(QStringLiteral("INSERT INTO WordList (Word) VALUES (?)"), {rt::Variant(word)});
}

// A board from up to ten rows of up to ten characters; a blank is a box
// outside the design, every other box of the ten by ten lies outside too.
inline void setBoard(clsGrid& g, const QStringList& rows)
{
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const QString row = y <= rows.size() ? rows[y - 1] : QString();
            const QString letter = x <= row.size() ? row.mid(x - 1, 1) : QStringLiteral(" ");
            G::Letters(g)(x, y) = letter;
            G::BoxVisible(g)(x, y) = letter != QStringLiteral(" ");
        }
}

// Only the directions given (1..8 in the engine's order) enabled.
inline void setDirections(clsGrid& g, std::initializer_list<int> enabled)
{
    for (int16_t n = 1; n <= 8; ++n) g.setGridSearchDirection(n, std::find(enabled.begin(), enabled.end(), n) != enabled.end());
}

// The verses of the fixture, (Category, VerseName, Verse) each, and the
// categories the verse editor would hand over.
inline void addVerses(EngineFixture& fixture, const QList<QStringList>& rows)
{
    QString sql;
    for (const QStringList& row : rows) {
        QStringList quoted;
        for (QString field : row) quoted << u'\'' + field.replace(u'\'', QStringLiteral("''")) + u'\'';
        sql += QStringLiteral("INSERT INTO Verses (Category, VerseName, Verse) VALUES (%1);").arg(quoted.join(u','));
    }
    fixture.execute(sql);
}

inline void chooseCategories(clsGrid& g, const QStringList& categories)
{
    GG::ChosenCategories(g) = QStringList{QString()} + categories;
}

// One verse, drawn: the only verse of its own category.
inline void drawVerse(EngineFixture& fixture, clsGrid& g, const QString& verse)
{
    fixture.execute(QStringLiteral("DELETE FROM Verses"));
    addVerses(fixture, {{QStringLiteral("Test"), QStringLiteral("Test 1:1"), verse}});
    chooseCategories(g, {QStringLiteral("Test")});
    GG::drawVerse(g);
}

// Every box of the board in play and empty, as a memorisation build begins.
inline void emptyBoard(clsGrid& g)
{
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            G::BoxVisible(g)(x, y) = true;
            G::Letters(g)(x, y) = QStringLiteral("~");
            G::BoxUsage(g)(x, y) = 0;
        }
}

// The words of the traces in their order.
inline QStringList traceWords(clsGrid& g)
{
    QStringList words;
    for (int16_t i = 1; i <= g.mWordTraces.Count(); ++i) words.append(g.mWordTraces.Item(i)->Word());
    return words;
}

// The words of a working table in their stored order.
inline QStringList tableWords(const QString& table)
{
    QStringList words;
    dao::Recordset rs = gDatabase.OpenRecordset(QStringLiteral("SELECT Word FROM ") + table);
    while (!rs.EOF_()) {
        words.append(rs.Fields("Word").Value().toString());
        rs.MoveNext();
    }
    rs.Close();
    return words;
}

// Another copy of the program, on a connection of its own to the database:
// at the first error report, while the report waits for the player, it
// saves a verse and reads the words of a working table.
struct OtherCopy {
    int saved = -1;    // SQLite's answer to the save, SQLITE_OK when it could write
    QStringList words; // the table's words in their stored order, as it saw them
};

// The answerer of the message boxes, which lets the other copy act at the first error report.
inline std::unique_ptr<rt::MsgBoxAnswerer> otherCopyAtTheReport(OtherCopy& other, const QString& table = QString())
{
    const QByteArray file = gDatabase.Name().toUtf8();
    const QByteArray select = "SELECT Word FROM " + table.toUtf8() + " ORDER BY rowid";
    return std::make_unique<rt::MsgBoxAnswerer>([&other, file, select, table](const rt::MsgBoxRecord& box) {
        if (other.saved >= 0 || box.title != kErrorBoxTitle) return 0;
        sqlite3* db = nullptr;
        sqlite3_open(file.constData(), &db);
        other.saved = sqlite3_exec(db, "INSERT INTO Verses (Category, VerseName, Verse) "
                                       "VALUES ('Love', 'John 3:16', 'For God so loved the world')",
                                   nullptr, nullptr, nullptr);
        sqlite3_stmt* rows = nullptr;
        if (!table.isEmpty() && sqlite3_prepare_v2(db, select.constData(), -1, &rows, nullptr) == SQLITE_OK)
            while (sqlite3_step(rows) == SQLITE_ROW)
                other.words << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)));
        sqlite3_finalize(rows);
        sqlite3_close(db);
        return 0;
    });
}

// The titles of the message boxes shown, in their order.
inline QStringList boxTitles(const rt::MsgBoxAnswerer& answerer)
{
    QStringList titles;
    for (const rt::MsgBoxRecord& box : answerer.log()) titles << box.title;
    return titles;
}

// The search of the board as it stands, as the build runs it.
inline void findWords(clsGrid& g)
{
    G::setGameSelected(g, 10);
    GG::startTask(g);
    g.FindWords();
    GG::endTask(g);
}

// A word-search game on a board of A's (the translation whose every letter
// is an A) with AA, aaa and AAAA to find along the rows, started from the
// Search button; with stopShowing the clock runs at once, else the ready panel shows.
inline void startWordSearch(frmMain& w, bool stopShowing)
{
    // The pick of the translation rebuilds the word list: the vocabulary comes after.
    w.cboBibleVersion->setListIndex(1);
    setVocabulary({QStringLiteral("AA"), QStringLiteral("aaa"), QStringLiteral("AAAA")});
    setDirections(*gGrid, {5});
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) G::BoxVisible(*gGrid)(x, y) = true;
    w.chkStopShowing->setValue(stopShowing);
    w.cmdStart->setValue(true);
    QCOMPARE(traceWords(*gGrid), QStringList({QStringLiteral("AA"), QStringLiteral("AAA"), QStringLiteral("AAAA")}));
    QCOMPARE(w.txtWordCount->Text(), QStringLiteral("3"));
    QCOMPARE(w.Timer1->Enabled(), stopShowing);
    QCOMPARE(w.pnlReady->Visible(), !stopShowing);
    QCOMPARE(w.txtWord->Enabled(), stopShowing);
}

// Base of the game tests: a fresh program folder and the real main window,
// initialised by the engine and shown, for every test function.
class GameTest : public QObject {
protected:
    // A window that cannot be shown fails the test in whose init() this runs,
    // which is then skipped; the next test starts afresh.
    void openMainWindow(uint seed)
    {
        try {
            fixture.reset();
            EngineFixture::storeMeasuredSpeed();
            boxes = std::make_unique<rt::MsgBoxAnswerer>();
            w = std::make_unique<frmMain>();
            QVERIFY(gGrid->Initialize(*w));
            QVERIFY2(boxes->log().empty(), qPrintable(fixture.log()));
            w->Show();
        } catch (const rt::Error& e) {
            QFAIL(qPrintable(QStringLiteral("the main window did not open: error %1, %2").arg(e.Number).arg(e.Description)));
        }
        // Its start ends at once when another process holds the instance lock.
        QVERIFY2(w->isLoaded(), qPrintable(QStringLiteral("the main window's start ended (instance lock %1)")
                                               .arg(rt::instanceLockFile())));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        rt::seedRandom(seed);
    }

    void closeMainWindow()
    {
        gGrid.reset();
        gBonus.reset();
        w.reset();
        boxes.reset();
    }

    EngineFixture fixture;
    std::unique_ptr<frmMain> w;
    std::unique_ptr<rt::MsgBoxAnswerer> boxes;
};
