// The high-score window over a program folder of its own (the built library
// and the window's pictures), an empty database of the schema opened as the
// program's connection, and an engine whose main window holds just the two
// controls it reads the game name and the score from.
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sqlite3.h>
#include <vector>

#include "DBEngine.h"
#include "Events.h"
#include "Files.h"
#include "Forms.h"
#include "MainWindow.h"
#include "ModalWindow.h"
#include "MsgBox.h"
#include "Program.h"
#include "Registry.h"
#include "Schema.h"
#include "Settings.h"
#include "clsGrid.h"
#include "frmHighScores.h"
#include "modMain.h"

// Writes the grid's mGameSelected field directly, so a test can choose the game that was just
// played without playing it; Fixture::play is the only caller.
struct clsGridTestAccess {
    static void setGameSelected(clsGrid& g, int16_t game) { g.mGameSelected = game; }
};

namespace {

// Game numbers handed to the engine; the tests expect kMemorize to add " - Memorize" to the
// design's name and kSearch to use the design's name as it is.
constexpr int16_t kSearch = 10;
constexpr int16_t kMemorize = 11;
// The title the tests expect on the box that reports a failure while reading or storing the high
// scores.
const QString kErrorBox = QStringLiteral("Sorry.  An Unanticipated Error Has Occurred");

// The main window as far as the engine reads it for the high scores.
class TestMainWindow : public forms::Form, public MainWindow {
public:
    // The engine finds the game name and the score in the captions of these two children, so
    // Fixture::play writes both before each window is opened.
    TestMainWindow()
    {
        setObjectName(QStringLiteral("frmMain"));
        pnlGameName = new forms::SSPanel(this, QStringLiteral("pnlGameName"));
        lblScore = new forms::Label(this, QStringLiteral("lblScore"));
    }
    // The remaining overrides do nothing because the high-score window never calls them.
    forms::Form& window() override { return *this; }
    void cmdBox_Click(int) override {}
    void cmdOK_Click() override {}
    void picBackground_MouseDown(int16_t, int16_t, float, float) override {}
    // Never reached from the high-score window.
    forms::Form& frmSelectBooks() override { return *this; }
};

// One HighScores row; startTime is in seconds (120 shows as "02:00") and is stored as an int16_t,
// so it must fit that type.
struct Row {
    QString player;
    int score;
    int startTime;
};

class Fixture {
public:
    // Makes the temporary folder the program folder; "" when it is ready.
    QString prepare(const QString& built)
    {
        if (!mDir.isValid())
            return QStringLiteral("no temporary folder");
        // Two of the copied files go into Pictures, so the folder must exist before the copy loop.
        QDir().mkpath(path(QStringLiteral("Pictures")));
        // QFile::copy does not overwrite an existing file, so this works only on the fresh folder;
        // a missing source, for example from an unset program folder, stops preparation with a
        // message.
        for (const char* file : {"libutilities.so", "Pictures/HighScores.bmp", "Pictures/Wordglen.png"})
            if (!QFile::copy(built + u'/' + QLatin1String(file), path(QLatin1String(file))))
                return QStringLiteral("cannot copy %1 from %2").arg(QLatin1String(file), built);
        // Settings, registry and error log are all sent into the temporary folder, so a run leaves
        // nothing behind and log() reads only this folder's file.
        rt::setProgramFolder(mDir.path());
        rt::setSettingsFolder(path(QStringLiteral("settings")));
        com::setRegistryFolder(path(QStringLiteral("registry")));
        com::setFallbackLibrary(QStringLiteral("libutilities.so"));
        gErrorLogFile = path(QStringLiteral("Wordglen.txt"));
        return {};
    }

    // An empty database opened as the program's, no log, a fresh engine on
    // the word search of "Cross" with the score 0 and three minutes.
    QString reset()
    {
        // Drops the previous engine and connection so that no score, suggested name or time limit
        // carries over from the test before.
        gGrid.reset();
        if (gDatabaseOpen)
            gDatabase.Close();
        gDatabaseOpen = false;
        const QString file = path(QStringLiteral("Bibles.mdb"));
        // Deleting the old database and log first means the schema builds on an empty file and
        // log() shows only what this test wrote.
        QFile::remove(file);
        QFile::remove(gErrorLogFile);
        sqlite3* db = nullptr;
        // The schema goes in through sqlite directly, because sqlite3_exec runs every statement of
        // the script in turn.
        sqlite3_open(file.toUtf8().constData(), &db);
        char* message = nullptr;
        const int status = sqlite3_exec(db, schema::commonSql().toUtf8().constData(), nullptr, nullptr, &message);
        // The message is copied before sqlite frees it; when the script succeeds it is null, which
        // gives an empty string.
        const QString why = QString::fromUtf8(message);
        sqlite3_free(message);
        // The raw handle is closed before the program's own connection opens the same file.
        sqlite3_close(db);
        if (status != SQLITE_OK)
            return why;
        gDatabase = dao::OpenDatabase(file);
        gDatabaseOpen = true;
        gGrid->frmGrid = &main;
        // Three minutes; store() changes it to 240 and expects the list to show "04:00".
        gGrid->setTimeLimit(180);
        play(QStringLiteral("Cross"), kSearch, 0);
        return {};
    }

    // The game just played.
    void play(const QString& design, int16_t game, int32_t score)
    {
        main.pnlGameName->setCaption(design);
        clsGridTestAccess::setGameSelected(*gGrid, game);
        main.lblScore->setCaption(QString::number(score));
    }

    // Each row goes in with NewScore false, so any highlight a test sees comes from the window's
    // own insert; the values follow the table's column order.
    static void store(const QString& gameName, const QList<Row>& rows)
    {
        for (const Row& row : rows)
            gDatabase.Execute(QStringLiteral("INSERT INTO HighScores VALUES (?, ?, ?, ?, ?)"),
                              {gameName, row.player, row.score, int16_t(row.startTime), false});
    }

    // The window can no longer read or write its table.
    static void loseTable() { gDatabase.Execute(QStringLiteral("ALTER TABLE HighScores RENAME TO Lost")); }

    // The players of a game name, best first.
    static QStringList players(const QString& gameName)
    {
        QStringList names;
        // Orders the rows as the window is expected to: highest score first, and on a tie the
        // shorter time limit first, so A at 120 s comes before B at 300 s.
        dao::Recordset rs = gDatabase.OpenRecordset(
            QStringLiteral("SELECT PlayerName FROM HighScores WHERE GameName = ? ORDER BY Score DESC, StartTime ASC"),
            dao::dbOpenSnapshot, {gameName});
        for (; !rs.EOF_(); rs.MoveNext())
            names << rs.Fields(0).Value().toString();
        return names;
    }

    QString path(const QString& name) const { return mDir.filePath(name); }
    // Empty when nothing has been logged, because reset deletes the file.
    QString log() const { return rt::fileExists(gErrorLogFile) ? rt::readText(gErrorLogFile) : QString(); }

    // Public so tests can move it (modalShowing) and so reset can hand it to the engine.
    TestMainWindow main;

private:
    QTemporaryDir mDir;
};

} // namespace

#ifndef WORDGLEN_LOOK

// Lets QList<Row> serve as a QTest data column in suggestedName_data.
Q_DECLARE_METATYPE(Row)

namespace {

// Players "P<score>" with the given scores, all at three minutes.
QList<Row> rowsWithScores(const QList<int>& scores)
{
    // For example, {100, 200} gives "P100" with 100 and "P200" with 200, both at 180 seconds.
    QList<Row> rows;
    for (int score : scores)
        rows.append({QStringLiteral("P%1").arg(score), score, 180});
    return rows;
}

// 100, 200, ... count * 100.
QList<int> scoreRange(int count)
{
    // For example, 3 gives 100, 200, 300, and 0 gives an empty list.
    QList<int> scores;
    for (int n = 1; n <= count; ++n)
        scores << 100 * n;
    return scores;
}

// WCAG's contrast ratio of two colours, from 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Undoes the sRGB gamma on each channel; values up to 0.04045 are on the linear segment.
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    // The 0.05 keeps pure black from dividing by zero: black gives 0.05 and white gives 1.05, so
    // their ratio is 21.
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    // The lighter colour is divided by the darker one, so the order of the arguments does not
    // matter and the result is never below 1.
    return la > lb ? la / lb : lb / la;
}

QString controlName(const forms::Control& control)
{
    // A negative Index marks a control outside any control array; members of an array get their
    // index, for example "lblVerse(4)".
    return control.Index() < 0 ? control.objectName()
                               : QStringLiteral("%1(%2)").arg(control.objectName()).arg(control.Index());
}

// How each text that shows on the window stands out from what is drawn
// behind it: the contrast that nine in ten of its letters' pixels reach, by
// the name of its label. Its letters are the pixels that change when its
// colour goes from black to white (parts under another control do not
// count), its background the window grabbed without it. The title and its
// shadow are one text, read by whichever of the two stands out.
QMap<QString, double> textContrasts(frmHighScores& w)
{
    // Converting to RGB32 makes the three grabs share one pixel format, so their pixels can be
    // compared one for one.
    const auto grab = [&] { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto recolour = [](const QList<forms::Label*>& parts, int colour) {
        for (forms::Label* part : parts)
            part->setForeColor(colour);
    };
    QMap<QString, double> contrasts;
    for (forms::Label* label : w.findChildren<forms::Label*>()) {
        // lblGame(1) is skipped because it is measured together with lblGame(0) as the title's
        // shadow.
        if (label->Caption().trimmed().isEmpty() || !label->isVisibleTo(&w) || label == w.lblGame(1))
            continue;
        QList<forms::Label*> parts{label};
        if (label == w.lblGame(0))
            parts << w.lblGame(1);
        // The original colours are kept both to restore the labels afterwards and to measure
        // against the background.
        QList<int> foreColors;
        QRect area;
        for (forms::Label* part : parts) {
            foreColors << part->ForeColor();
            // The area is clipped to the window so that every pixel read below lies inside the
            // grabbed images.
            area |= QRect(part->mapTo(&w, QPoint()), part->size()) & w.rect();
        }
        recolour(parts, forms::vbBlack);
        const QImage dark = grab();
        recolour(parts, forms::vbWhite);
        const QImage light = grab();
        for (forms::Label* part : parts)
            part->hide();
        const QImage behind = grab();
        // Each part is shown again with its own colour, so the window looks as before for the next
        // label and the test's later checks.
        for (int i = 0; i < parts.size(); ++i) {
            parts[i]->show();
            parts[i]->setForeColor(foreColors[i]);
        }
        std::vector<double> ratios;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                // A pixel counts as a letter only if it brightens by at least 128 grey levels
                // between black and white text; covered pixels do not change, and faint
                // anti-aliased edges fall below the threshold.
                if (qGray(light.pixel(x, y)) - qGray(dark.pixel(x, y)) < 128)
                    continue;
                double best = 0;
                // A pixel counts at the best contrast of any part's colour, so the title pixel
                // passes if either the title colour or the shadow colour stands out there.
                for (int colour : foreColors)
                    best = std::max(best, contrast(forms::toQColor(colour), QColor(behind.pixel(x, y))));
                ratios.push_back(best);
            }
        // A label with no letter pixel, for example one fully covered, gets no entry, and
        // legibility() then reports that it does not show.
        if (ratios.empty())
            continue;
        // nth_element puts the value at index size/10 in its sorted place; with 50 pixels that is
        // index 5, so about nine in ten of the letter pixels reach the contrast recorded.
        std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
        contrasts.insert(controlName(*label), ratios[ratios.size() / 10]);
    }
    return contrasts;
}

} // namespace

class TestHighScores : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void qualification_data();
    void qualification();
    void store_data();
    void store();
    void listOrderAndTexts();
    void gameNames_data();
    void gameNames();
    void suggestedName_data();
    void suggestedName();
    void missingName();
    void deleteHighScores_data();
    void deleteHighScores();
    void scoreStoredOnce_data();
    void scoreStoredOnce();
    void lineButtons();
    void legibility_data();
    void legibility();
    void modalShowing();
    void animation();
    void failures_data();
    void failures();

private:
    // A window loaded and shown as the main window's OK shows it, but modeless.
    std::unique_ptr<frmHighScores> open()
    {
        // Show without vbModal returns at once, so a test can work with the window; the unique_ptr
        // destroys it at the end of the test.
        auto window = std::make_unique<frmHighScores>();
        window->Show();
        return window;
    }
    // True only when both frames are up: the OK and Delete lines, the click label and the caption
    // label of each.
    static bool lineButtonsShown(const frmHighScores& w)
    {
        const bool ok = w.linTOK->Visible() && w.linBOK->Visible() && w.lblcmdOKClick->Visible() &&
                        w.lblcmdOKCaption->Visible();
        const bool del = w.linTDelete->Visible() && w.linLDelete->Visible() && w.lblcmdDeleteClick->Visible() &&
                         w.lblcmdDeleteCaption->Visible();
        return ok && del;
    }
    // Ten characters, square 0 first, with '1' for a visible square; for example "0011111111"
    // means squares 0 and 1 are hidden.
    static QString squares(const frmHighScores& w)
    {
        QString visible;
        for (int i = 0; i <= 9; ++i)
            visible += w.shpSquare(i)->Visible() ? u'1' : u'0';
        return visible;
    }
    // These arrays number their rows 1 to 10, unlike lblRank, which starts at 0.
    static QStringList column(const forms::ControlArray<forms::Label>& labels)
    {
        QStringList captions;
        for (int x = 1; x <= 10; ++x)
            captions << labels(x)->Caption();
        return captions;
    }
    // Empty rows show empty captions, so the expected lists are padded to ten; longer lists are
    // left as they are.
    static QStringList padded(QStringList list)
    {
        while (list.size() < 10)
            list << QString();
        return list;
    }
    // Setting cmdHighScore's value to true does what pressing OK does, which the tests expect to
    // store the score at once.
    static void enterName(frmHighScores& w, const QString& name)
    {
        w.txtPlayerName->setText(name);
        w.cmdHighScore->setValue(true);
    }

    Fixture mFixture;
};

void TestHighScores::initTestCase()
{
    // When the variable is unset the path is empty, the first copy fails and every test stops with
    // that message.
    const QString problem = mFixture.prepare(qEnvironmentVariable("WORDGLEN_PROGRAM_DIR"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestHighScores::init()
{
    const QString problem = mFixture.reset();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestHighScores::cleanupTestCase()
{
    // Releases the engine and closes the database before the temporary folder is removed with the
    // fixture.
    gGrid.reset();
    if (gDatabaseOpen)
        gDatabase.Close();
    gDatabaseOpen = false;
}

void TestHighScores::qualification_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("asks");
    // A score of 0 never qualifies, even for an empty list.
    QTest::newRow("score 0, empty list") << QList<int>{} << 0 << false;
    QTest::newRow("score 0 below a list") << QList<int>{500} << 0 << false;
    QTest::newRow("empty list") << QList<int>{} << 1 << true;
    QTest::newRow("nine rows, the lowest score") << scoreRange(9) << 1 << true;
    // Equalling the tenth score does not qualify; one point more does.
    QTest::newRow("ten rows, a tie with the tenth") << scoreRange(10) << 100 << false;
    QTest::newRow("ten rows, one point more") << scoreRange(10) << 101 << true;
}

void TestHighScores::qualification()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, score);
    QFETCH(bool, asks);
    Fixture::store(QStringLiteral("Cross"), rowsWithScores(stored));
    mFixture.play(QStringLiteral("Cross"), kSearch, score);
    // The answerer has no answers queued, and the empty log at the end shows that no message box
    // came up.
    rt::MsgBoxAnswerer answerer;
    auto w = open();

    QCOMPARE(w->lblGame(0)->Caption(), QStringLiteral("Cross"));
    QCOMPARE(w->lblGame(1)->Caption(), QStringLiteral("Cross"));
    QCOMPARE(w->pnlHighScore->Visible(), asks);
    QCOMPARE(lineButtonsShown(*w), !asks);
    // Showing the window stores nothing; a row is stored only when a name is entered.
    QCOMPARE(Fixture::players(QStringLiteral("Cross")).size(), stored.size()); // nothing stored yet
    if (asks) {
        QCOMPARE(squares(*w), QStringLiteral("1111111111"));
    } else {
        // The list at once, best first, without animation.
        QCOMPARE(column(w->lblName), padded(Fixture::players(QStringLiteral("Cross"))));
        QCOMPARE(squares(*w), QStringLiteral("0000000000"));
        QVERIFY(!w->shpHighLight->Visible());
    }
    QCOMPARE(answerer.log().size(), std::size_t(0));
}

void TestHighScores::store_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("pushedOut");
    QTest::newRow("nine rows, the lowest score") << scoreRange(9) << 1 << 10 << QString();
    // With ten rows, the new score pushes out P100, the lowest, so the list stays at ten rows.
    QTest::newRow("ten rows, one more than the tenth") << scoreRange(10) << 101 << 10 << QStringLiteral("P100");
    QTest::newRow("ten rows, a new leader") << scoreRange(10) << 5000 << 1 << QStringLiteral("P100");
}

void TestHighScores::store()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, score);
    QFETCH(int, rank);
    QFETCH(QString, pushedOut);
    Fixture::store(QStringLiteral("Cross"), rowsWithScores(stored));
    mFixture.play(QStringLiteral("Cross"), kSearch, score);
    // A new time limit gives the stored row 240 seconds, so the start-time column must read
    // "04:00".
    gGrid->setTimeLimit(240);
    auto w = open();
    QVERIFY(w->pnlHighScore->Visible());
    enterName(*w, QStringLiteral("Zed"));

    const QStringList players = Fixture::players(QStringLiteral("Cross"));
    // Nine rows plus the new one, or ten rows with the lowest dropped: ten either way.
    QCOMPARE(players.size(), 10);
    QCOMPARE(players.at(rank - 1), QStringLiteral("Zed"));
    QVERIFY(pushedOut.isEmpty() || !players.contains(pushedOut));
    // The list shows the table as it is now, the new row highlighted once.
    QCOMPARE(column(w->lblName), players);
    QCOMPARE(w->lblScore(rank)->Caption(), QString::number(score));
    QCOMPARE(w->lblStartTime(rank)->Caption(), QStringLiteral("04:00"));
    QVERIFY(w->shpHighLight->Visible());
    // Rows are 16 apart: rank 1 puts the bar's top at 79 and rank 10 at 223.
    QCOMPARE(w->shpHighLight->Top(), double(rank * 16 + 63));
    // The new row's NewScore mark must already be cleared, so the next showing has nothing to
    // highlight.
    dao::Recordset marked =
        gDatabase.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM HighScores WHERE NewScore"), dao::dbOpenSnapshot);
    QCOMPARE(marked.Fields(0).Value().toInt32(), 0);
    // The engine remembers the name for later suggestions; see suggestedName.
    QCOMPARE(gGrid->HighScorePlayer(), QStringLiteral("Zed"));
    QVERIFY(!w->pnlHighScore->Visible());
    QVERIFY(lineButtonsShown(*w));
    QCOMPARE(squares(*w), QStringLiteral("0000000000"));

    // The next showing lists it without a highlight.
    mFixture.play(QStringLiteral("Cross"), kSearch, 0);
    auto again = open();
    QCOMPARE(column(again->lblName), players);
    QVERIFY(!again->shpHighLight->Visible());
}

void TestHighScores::listOrderAndTexts()
{
    // Covers a score tie (A and B), a score of seven digits and the smallest and largest times.
    Fixture::store(QStringLiteral("Cross"), {{QStringLiteral("B"), 500, 300},
                                             {QStringLiteral("A"), 500, 120},
                                             {QStringLiteral("C"), 1234567, 3599},
                                             {QStringLiteral("D"), 7, 0}});
    auto w = open();
    // Score first, then the shorter time limit; plain numbers; minutes and seconds.
    QCOMPARE(column(w->lblName), padded({"C", "A", "B", "D"}));
    QCOMPARE(column(w->lblScore), padded({"1234567", "500", "500", "7"}));
    QCOMPARE(column(w->lblStartTime), padded({"59:59", "02:00", "05:00", "00:00"}));
    // Rank captions are padded to the same width, so "  1." lines up with "10.".
    QCOMPARE(w->lblRank(0)->Caption(), QStringLiteral("  1."));
    QCOMPARE(w->lblRank(9)->Caption(), QStringLiteral("10."));
}

void TestHighScores::gameNames_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("gameName");
    // Names with single or double quotes must match exactly, so only this game's rows are read,
    // stored and deleted.
    QTest::newRow("word search") << "Cross" << int(kSearch) << "Cross";
    QTest::newRow("memorisation, same design") << "Cross" << int(kMemorize) << "Cross - Memorize";
    QTest::newRow("double quote") << "Say \"Amen\"" << int(kSearch) << "Say \"Amen\"";
    QTest::newRow("single quote") << "Peter's Cross" << int(kSearch) << "Peter's Cross";
    QTest::newRow("quotes that would end a statement") << "x' OR \"1\"=\"1" << int(kMemorize)
                                                         << "x' OR \"1\"=\"1 - Memorize";
}

void TestHighScores::gameNames()
{
    QFETCH(QString, design);
    QFETCH(int, game);
    QFETCH(QString, gameName);
    const QStringList others = {QStringLiteral("Cross"), QStringLiteral("Cross - Memorize"),
                                QStringLiteral("Say \"Amen\""), QStringLiteral("Peter's Cross"),
                                QStringLiteral("Heart")};
    // Every other name holds one row, so that a read, suggestion or delete that reached the wrong
    // name would show.
    for (const QString& other : others)
        if (other != gameName)
            Fixture::store(other, {{QStringLiteral("Owner of ") + other, 900, 180}});
    mFixture.play(design, int16_t(game), 50);
    // The queued yes confirms the delete further down.
    rt::MsgBoxAnswerer answerer({rt::vbYes});
    auto w = open();

    // An own empty list: no suggestion from the others.
    QCOMPARE(w->lblGame(0)->Caption(), gameName);
    QVERIFY(w->pnlHighScore->Visible());
    // reset left no remembered player and this name has no rows, so nothing is suggested even
    // though other names have rows.
    QCOMPARE(w->txtPlayerName->Text(), QString());
    enterName(*w, QStringLiteral("Ann"));
    QCOMPARE(Fixture::players(gameName), QStringList{QStringLiteral("Ann")});
    QCOMPARE(column(w->lblName), padded({"Ann"}));

    QTest::mouseClick(w->lblcmdDeleteClick, Qt::LeftButton);
    QCOMPARE(answerer.log().size(), std::size_t(1));
    QCOMPARE(Fixture::players(gameName), QStringList());
    QCOMPARE(column(w->lblName), padded({}));
    // Deleting this name's list must leave each other name's row in place.
    for (const QString& other : others)
        if (other != gameName)
            QCOMPARE(Fixture::players(other), QStringList{QStringLiteral("Owner of ") + other});
}

void TestHighScores::suggestedName_data()
{
    QTest::addColumn<QString>("enteredBefore");
    QTest::addColumn<QList<Row>>("stored");
    QTest::addColumn<QString>("suggested");
    const QList<Row> rows = {{QStringLiteral("Bob"), 500, 180}, {QStringLiteral("Ann"), 900, 180}};
    // Before any entry in this run, the suggestion is the name's leader, Ann at 900, not the first
    // row stored.
    QTest::newRow("the leader before any entry") << QString() << rows << QStringLiteral("Ann");
    QTest::newRow("the name entered in this run") << QStringLiteral("Cy") << rows << QStringLiteral("Cy");
    QTest::newRow("nobody yet") << QString() << QList<Row>{} << QString();
}

void TestHighScores::suggestedName()
{
    QFETCH(QString, enteredBefore);
    QFETCH(QList<Row>, stored);
    QFETCH(QString, suggested);
    Fixture::store(QStringLiteral("Cross"), stored);
    gGrid->setHighScorePlayer(enteredBefore);
    mFixture.play(QStringLiteral("Cross"), kSearch, 1000);
    auto w = open();
    QVERIFY(w->pnlHighScore->Visible());
    QCOMPARE(w->txtPlayerName->Text(), suggested);
    // Selected: a name typed in its place replaces it.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->txtPlayerName->SetFocus();
    // The suggested text is selected when the entry shows, so typing replaces it; "Zed" rather
    // than "AnnZed" proves it.
    QTest::keyClicks(w->txtPlayerName->findChild<QLineEdit*>(), QStringLiteral("Zed"));
    QCOMPARE(w->txtPlayerName->Text(), QStringLiteral("Zed"));
}

void TestHighScores::missingName()
{
    mFixture.play(QStringLiteral("Cross"), kSearch, 10);
    rt::MsgBoxAnswerer answerer;
    auto w = open();
    QVERIFY(w->pnlHighScore->Visible());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // "~" is Enter, sent while the entry is empty.
    rt::SendKeys(QStringLiteral("~"));

    QCOMPARE(answerer.log().size(), std::size_t(1));
    const rt::MsgBoxRecord& box = answerer.log().front();
    QCOMPARE(box.title, QStringLiteral("Missing Name"));
    QCOMPARE(box.text, QStringLiteral("You must enter your name"));
    QCOMPARE(box.buttons, int(rt::vbOKOnly));
    QCOMPARE(box.icon, int(rt::vbExclamation));
    QVERIFY(w->pnlHighScore->Visible());
    QVERIFY(!lineButtonsShown(*w));
    QCOMPARE(Fixture::players(QStringLiteral("Cross")), QStringList());

    // Enter in the entry, with a name, stores it.
    rt::SendKeys(QStringLiteral("Ann~"));
    QCOMPARE(w->txtPlayerName->Text(), QStringLiteral("Ann"));
    QCOMPARE(Fixture::players(QStringLiteral("Cross")), QStringList{QStringLiteral("Ann")});
    QVERIFY(!w->pnlHighScore->Visible());
    // The second Enter, with a name, stores it without another box.
    QCOMPARE(answerer.log().size(), std::size_t(1));
}

void TestHighScores::deleteHighScores_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("confirmed") << int(rt::vbYes);
    QTest::newRow("refused") << int(rt::vbNo);
}

void TestHighScores::deleteHighScores()
{
    QFETCH(int, answer);
    Fixture::store(QStringLiteral("Cross"), rowsWithScores(scoreRange(10)));
    // A second name's row checks that the delete reaches only the shown name.
    Fixture::store(QStringLiteral("Heart"), rowsWithScores({300}));
    rt::MsgBoxAnswerer answerer({answer});
    auto w = open();
    const QStringList before = column(w->lblName);
    QTest::mouseClick(w->lblcmdDeleteClick, Qt::LeftButton);

    QCOMPARE(answerer.log().size(), std::size_t(1));
    const rt::MsgBoxRecord& box = answerer.log().front();
    QCOMPARE(box.title, QStringLiteral("Confirm High Score Delete"));
    QCOMPARE(box.text, QStringLiteral("Are you sure that you want to\r\ndelete the high scores?"));
    QCOMPARE(box.buttons, int(rt::vbYesNo));
    QCOMPARE(box.icon, int(rt::vbQuestion));
    // Only yes deletes; no leaves the list and the table as they were.
    const bool deleted = answer == rt::vbYes;
    QCOMPARE(Fixture::players(QStringLiteral("Cross")).size(), deleted ? 0 : 10);
    QCOMPARE(Fixture::players(QStringLiteral("Heart")), QStringList{QStringLiteral("P300")});
    if (deleted) {
        QCOMPARE(column(w->lblName), padded({}));
        QCOMPARE(column(w->lblScore), padded({}));
        QCOMPARE(column(w->lblStartTime), padded({}));
    } else {
        QCOMPARE(column(w->lblName), before);
    }
    QVERIFY(lineButtonsShown(*w));
    // Deleting does not unload the window.
    QVERIFY(w->isLoaded());
}

void TestHighScores::scoreStoredOnce_data()
{
    QTest::addColumn<bool>("byReturn"); // the name accepted by Return, or by a click on OK
    QTest::addColumn<QStringList>("after");
    // Sequences of keys pressed after the name is accepted; Delete stands for a click on Delete
    // High Scores, which the queued yes confirms.
    const QStringList returns{"Return", "Return", "Return"};
    const QStringList spaces{"Space", "Space", "Space"};
    const QStringList both{"Return", "Space", "Return", "Space", "Space", "Return"};
    const QStringList deleted{"Delete", "Space", "Return", "Space"};
    for (const bool byReturn : {true, false}) {
        const QString way = byReturn ? QStringLiteral("Return") : QStringLiteral("OK");
        QTest::addRow("%s, then Return", qPrintable(way)) << byReturn << returns;
        QTest::addRow("%s, then Space", qPrintable(way)) << byReturn << spaces;
        QTest::addRow("%s, then Return and Space", qPrintable(way)) << byReturn << both;
        QTest::addRow("%s, then Delete High Scores and Space", qPrintable(way)) << byReturn << deleted;
    }
}

// Once the name is accepted the entry is gone, and nothing the player
// presses in the window stores the score again.
void TestHighScores::scoreStoredOnce()
{
    QFETCH(bool, byReturn);
    QFETCH(QStringList, after);
    Fixture::store(QStringLiteral("Cross"), rowsWithScores(scoreRange(9)));
    mFixture.play(QStringLiteral("Cross"), kSearch, 1000);
    rt::MsgBoxAnswerer answerer({rt::vbYes});
    auto w = open();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(w->pnlHighScore->Visible());
    // The entry already holds the focus when the window shows, so typing needs no click.
    QVERIFY(w->txtPlayerName->focusProxy()->hasFocus());
    // Keys go to the window, which hands them to whatever holds its focus.
    QWindow* keyboard = w->windowHandle();
    // Typed into whatever widget holds the focus, which the check above shows to be the entry's.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
    if (byReturn)
        QTest::keyClick(keyboard, Qt::Key_Return);
    else
        QTest::mouseClick(w->cmdHighScore, Qt::LeftButton);
    QVERIFY(!w->pnlHighScore->Visible());
    QStringList expected{QStringLiteral("Ann")};
    // 1000 heads the list, followed by the nine stored rows: Ann, P900 down to P100.
    for (int score = 900; score >= 100; score -= 100)
        expected << QStringLiteral("P%1").arg(score);
    QCOMPARE(Fixture::players(QStringLiteral("Cross")), expected);

    for (const QString& step : after) {
        if (step == QLatin1String("Delete")) {
            QTest::mouseClick(w->lblcmdDeleteClick, Qt::LeftButton);
            // The confirmed delete empties the list, so nothing pressed after it may bring the row
            // back.
            expected.clear();
        } else {
            QTest::keyClick(keyboard, step == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Space);
        }
    }
    QCOMPARE(Fixture::players(QStringLiteral("Cross")), expected);
    QCOMPARE(column(w->lblName), padded(expected));
    // The only box allowed is the delete confirmation.
    QCOMPARE(answerer.log().size(), std::size_t(after.contains(QStringLiteral("Delete")) ? 1 : 0));
    QVERIFY(w->isLoaded());
}

void TestHighScores::legibility_data()
{
    QTest::addColumn<bool>("listReadable");
    QTest::addColumn<bool>("nameEntered");
    QTest::newRow("name entry amid the squares") << true << false;
    QTest::newRow("list with the new row") << true << true;
    // With the table lost, the score cannot be placed, so the entry stays hidden while the ten
    // squares remain behind the line buttons.
    QTest::newRow("list unreadable, squares behind the line buttons") << false << false;
}

// In each view every text that shows stands out from what is drawn behind
// it (the picture, the squares, the new-row bar) by at least 3:1, the least
// contrast WCAG accepts for any text; the name entry hides list rows whole.
void TestHighScores::legibility()
{
    QFETCH(bool, listReadable);
    QFETCH(bool, nameEntered);
    Fixture::store(QStringLiteral("Cross"), rowsWithScores(scoreRange(9)));
    // 1504 beats all nine stored scores, so the window opens with the name entry.
    mFixture.play(QStringLiteral("Cross"), kSearch, 1504);
    if (!listReadable)
        Fixture::loseTable();
    rt::MsgBoxAnswerer answerer;
    auto w = open();
    if (nameEntered)
        enterName(*w, QStringLiteral("Keturah"));
    const bool entry = w->pnlHighScore->Visible();
    // The entry shows only when the list can be read and no name has been entered yet.
    QCOMPARE(entry, listReadable && !nameEntered);
    QCOMPARE(lineButtonsShown(*w), !entry);
    QCOMPARE(squares(*w), QString(10, nameEntered ? u'0' : u'1'));
    QCOMPARE(w->shpHighLight->Visible(), nameEntered);
    // The picture covers the window.
    const forms::Image& picture = *w->imgExplosion;
    // The picture must span the whole window, since the contrasts are measured against what it
    // draws.
    QCOMPARE(QRectF(picture.Left(), picture.Top(), picture.Width(), picture.Height()), QRectF(w->rect()));

    const QMap<QString, double> contrasts = textContrasts(*w);
    // Texts that must be found showing in every view; textContrasts omits a label with no visible
    // letter pixel.
    QStringList shown{"Label3",      "Label2",      "Label1",      "Label4",     "lblVerse(0)",
                      "lblVerse(1)", "lblVerse(4)", "lblVerse(2)", "lblVerse(3)"};
    if (listReadable)
        shown << "lblGame(0)";
    // The rank labels and the line-button captions show only once the entry is gone.
    if (!entry)
        shown << "lblRank(0)" << "lblRank(9)" << "lblcmdDeleteCaption" << "lblcmdOKCaption";
    for (const QString& text : shown)
        QVERIFY2(contrasts.contains(text), qPrintable(text + QStringLiteral(" does not show")));
    for (auto text = contrasts.cbegin(); text != contrasts.cend(); ++text)
        QVERIFY2(text.value() >= 3,
                 qPrintable(QStringLiteral("%1 at %2:1").arg(text.key()).arg(text.value(), 0, 'f', 2)));

    if (entry) {
        const QRect panel = w->pnlHighScore->geometry();
        // A label with a caption must lie wholly inside the entry panel or wholly outside it.
        for (forms::Label* label : w->findChildren<forms::Label*>(Qt::FindDirectChildrenOnly))
            if (!label->Caption().isEmpty())
                QVERIFY2(panel.contains(label->geometry()) || !panel.intersects(label->geometry()),
                         qPrintable(controlName(*label) + QStringLiteral(" half under the name entry")));
    }
}

void TestHighScores::lineButtons()
{
    rt::MsgBoxAnswerer answerer({rt::vbNo});
    auto w = open();
    // Each frame drawn from its top line's design, at its place; sunken
    // while the mouse is held on it, raised again when it is let go.
    struct Button {
        forms::Line* top;
        forms::Line* bottom;
        forms::Label* click;
        double left;
    };
    // Delete is clicked first because the release on OK closes the window.
    for (const Button& b : {Button{w->linTDelete, w->linBDelete, w->lblcmdDeleteClick, 33},
                            Button{w->linTOK, w->linBOK, w->lblcmdOKClick, 153}}) {
        // Each top line starts at its button's left edge, sits at a height of 346 and is 103 long.
        QCOMPARE(b.top->X1(), b.left);
        QCOMPARE(b.top->Y1(), 346.0);
        QCOMPARE(b.top->X2(), b.left + 103);
        QCOMPARE(b.bottom->BorderWidth(), 2);
        QCOMPARE(b.bottom->DrawMode(), int(forms::vbMergePen));
        // While pressed, the top line turns the darker blue and the bottom line the brighter, so
        // the frame looks sunken; the release swaps them back.
        QTest::mousePress(b.click, Qt::LeftButton);
        QCOMPARE(b.top->BorderColor(), forms::RGB(0, 0, 127));
        QCOMPARE(b.bottom->BorderColor(), forms::RGB(0, 0, 255));
        QTest::mouseRelease(b.click, Qt::LeftButton);
        QCOMPARE(b.top->BorderColor(), forms::RGB(0, 0, 255));
        QCOMPARE(b.bottom->BorderColor(), forms::RGB(0, 0, 127));
    }
    // The click on Delete asked (and was refused); the one on OK closed the window.
    QCOMPARE(answerer.log().size(), std::size_t(1));
    QVERIFY(!w->isLoaded());
    QVERIFY(!w->isVisible());
}

// As the main window shows it: modal, loaded fresh, below the main window's
// corner; the close box is refused during the name entry and closes the list.
void TestHighScores::modalShowing()
{
    // Coordinates in the units the window works in; the expected position below divides them by 15
    // to get pixels.
    mFixture.main.setLeft(1500);
    mFixture.main.setTop(3000);
    mFixture.play(QStringLiteral("Cross"), kSearch, 10);
    bool refused = false;
    QPoint place;
    // The callback runs once the modal window shows, inside its event loop, so it can act on the
    // window while Show has not yet returned.
    whenShown(QStringLiteral("frmHighScores"), [&](QWidget* window) {
        auto* w = static_cast<frmHighScores*>(window);
        place = w->pos();
        // This close comes during the entry, so it must be refused.
        w->close();
        refused = w->isVisible() && w->pnlHighScore->Visible();
        rt::SendKeys(QStringLiteral("Ann~")); // the entry has the focus
        // Once the name is stored the close is accepted, which ends the modal loop and lets Show
        // return.
        w->close();
    });
    {
        frmHighScores w;
        w.Show(forms::Form::vbModal);
        QVERIFY(!w.isLoaded());
    }
    QVERIFY(refused);
    // (1500 + 125) / 15 rounds to 108, and (3000 + 400) / 15 rounds to 227.
    QCOMPARE(place, QPoint(qRound((1500 + 125) / 15.0), qRound((3000 + 400) / 15.0)));
    QCOMPARE(Fixture::players(QStringLiteral("Cross")), QStringList{QStringLiteral("Ann")});
}

void TestHighScores::animation()
{
    gGrid->setComputerSpeed(400); // two yields after each square
    mFixture.play(QStringLiteral("Cross"), kSearch, 10);
    auto w = open();
    QStringList seen;
    bool closedDuringAnimation = false;
    QTimer watcher;
    // An interval of 0 makes the timer fire whenever events are handled, so each state of the
    // squares is seen while the animation yields.
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, [&] {
        const QString now = squares(*w);
        if (seen.isEmpty() || seen.last() != now)
            seen << now;
        // A close attempted during the animation must be refused; closedDuringAnimation records
        // any unload.
        w->close();
        closedDuringAnimation = closedDuringAnimation || !w->isLoaded();
    });
    watcher.start();
    enterName(*w, QStringLiteral("Ann"));
    // The animation runs inside the name entry's handling, so the timer is stopped once it
    // returns.
    watcher.stop();

    // From the innermost outward, events handled after each one.
    QStringList expected;
    // The n-th state hides the first n squares, ending with all ten hidden.
    for (int hidden = 1; hidden <= 10; ++hidden)
        expected << QString(hidden, u'0') + QString(10 - hidden, u'1');
    QCOMPARE(seen, expected);
    QVERIFY(!closedDuringAnimation);
    QVERIFY(lineButtonsShown(*w));
    // After the animation a close is accepted again.
    w->close();
    QVERIFY(!w->isLoaded());
}

void TestHighScores::failures_data()
{
    QTest::addColumn<bool>("whileEntering");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("watched");
    // Each row names the routine heading the log entry and the variables recorded under it.
    QTest::newRow("the list cannot be read") << false << "Wordglen.frmHighScores.PrepareHighScore 1.00"
                                             << "  ExitFlag = False\r\n  NewScore = False";
    QTest::newRow("the score cannot be stored") << true << "Wordglen.frmHighScores.HighScores 1.00"
                                                << "  x = 0\r\n  ExitFlag = False\r\n  NewScore = 10";
}

void TestHighScores::failures()
{
    QFETCH(bool, whileEntering);
    QFETCH(QString, heading);
    QFETCH(QString, watched);
    mFixture.play(QStringLiteral("Cross"), kSearch, 10);
    rt::MsgBoxAnswerer answerer;
    // Losing the table before the window opens makes the reading fail; otherwise it is lost after
    // the entry shows, so only the storing fails.
    if (!whileEntering)
        Fixture::loseTable();
    auto w = open();
    if (whileEntering) {
        QVERIFY(w->pnlHighScore->Visible());
        Fixture::loseTable();
        enterName(*w, QStringLiteral("Ann"));
        // The entry closes even when the storing fails.
        QVERIFY(!w->pnlHighScore->Visible());
    }

    // Reported once, and the window can still be closed.
    QCOMPARE(answerer.log().size(), std::size_t(1));
    // One report per failure, with the error title.
    QCOMPARE(answerer.log().front().title, kErrorBox);
    const QString log = mFixture.log();
    QVERIFY2(log.contains(heading), qPrintable(log));
    QVERIFY2(log.contains(watched), qPrintable(log));
    QVERIFY(lineButtonsShown(*w));
    w->close();
    QVERIFY(!w->isLoaded());
}

QTEST_MAIN(TestHighScores)
#include "tst_frmHighScores.moc"

#else

// For looking at the window: nine rows of "Cross" and a score that enters
// them, with the name entry open (argument "entry"), as it stays when the
// list cannot be read (argument "unreadable"), or the list with the new row
// highlighted (no argument).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Fixture fixture;
    // The program folder comes from a compile-time string here rather than from the environment.
    QString problem = fixture.prepare(QStringLiteral(WORDGLEN_PROGRAM_DIR));
    if (problem.isEmpty())
        problem = fixture.reset();
    if (!problem.isEmpty()) {
        qCritical("%s", qPrintable(problem));
        return 1;
    }
    Fixture::store(QStringLiteral("Cross"), {{QStringLiteral("Abigail"), 2480, 180},
                                             {QStringLiteral("Barnabas"), 1975, 180},
                                             {QStringLiteral("Cornelius"), 1860, 120},
                                             {QStringLiteral("Dorcas"), 1860, 180},
                                             {QStringLiteral("Eunice"), 1422, 300},
                                             {QStringLiteral("Gideon"), 990, 180},
                                             {QStringLiteral("Hannah"), 874, 180},
                                             {QStringLiteral("Isaac"), 613, 240},
                                             {QStringLiteral("Jedidiah"), 402, 180}});
    fixture.play(QStringLiteral("Cross"), kSearch, 1504);
    // "unreadable" loses the table, so the window shows as it does when the list cannot be read.
    if (argc >= 2 && QLatin1String(argv[1]) == QLatin1String("unreadable"))
        Fixture::loseTable();
    // Answers the error box the unreadable list raises, so the window can still be looked at.
    rt::MsgBoxAnswerer answerer; // the report of the unreadable list
    frmHighScores window;
    window.Show();
    // With no argument the name is entered at once, showing the list with the new row highlighted;
    // any other argument leaves the entry open.
    if (argc < 2) {
        window.txtPlayerName->setText(QStringLiteral("Keturah"));
        window.cmdHighScore->setValue(true);
    }
    return app.exec();
}

#endif
