// The options window opened from the real main window's Options button:
// what it shows of the engine's options, what reaches the engine and when,
// saving and restoring the defaults, the close box and help. The fixture's
// vocabulary holds every word of one and two letters, so that every board
// holds words and every pair of neighbouring boxes spells one.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

#include "Files.h"
#include "FullDisk.h"
#include "HelpWindow.h"
#include "ModalWindow.h"
#include "MsgBox.h"
#include "ProgramFolder.h"
#include "WinHelp.h"
#include "clsGrid.h"
#include "frmOptions.h"

using namespace forms;

// Reads clsGrid's MaxBuildEffort field and its Letters(x, y) for the checks below. Letters gives "
// " for an empty box, which the board search skips.
struct clsGridTestAccess {
    static int32_t maxBuildEffort(const clsGrid& g) { return g.MaxBuildEffort; }
    static QString letter(const clsGrid& g, int x, int y) { return g.Letters(x, y); }
};

namespace {

// The application name under which the settings are stored; settingsFile, GetSetting and
// SaveSetting all take it.
const QString kApp = "Wordglen";
// The SearchDirections keys in direction order 1 to 8, matching the compass order that design
// checks.
const QStringList kDirectionKeys = {"UpLeft", "Up", "UpRight", "Left", "Right", "DownLeft", "Down", "DownRight"};
// Box texts are compared whole, including the CR LF that breaks each line.
const QString kRestoreText = "Are you sure that you want \r\nto restore game options?";
const QString kSaveText = "Are you sure that you want \r\nto save game options?";

// One statement, so that it is written in one go.
QString vocabularySql()
{
    // 26 one-letter rows under book 40 and 26 x 26 = 676 two-letter rows under book 41, 702 rows
    // in all. Any letter or neighbouring pair on a board is therefore a word.
    QStringList rows;
    for (char a = 'a'; a <= 'z'; ++a) {
        rows << QString("(40, '%1')").arg(a);
        for (char b = 'a'; b <= 'z'; ++b) rows << QString("(41, '%1%2')").arg(a).arg(b);
    }
    return "INSERT INTO KJV VALUES " + rows.join(", ");
}

// The engine's options, as one line that shows what differs.
QString engineOptions()
{
    QString directions;
    // Directions 1 to 8 become one digit each, e.g. 01111111 with only UpLeft off. With all
    // options on one line, a QCOMPARE failure shows every difference at once.
    for (int16_t i = 1; i <= 8; ++i) directions += gGrid->GridSearchDirection(i) ? '1' : '0';
    return QString("directions %1, time %2 of %3, difficulty %4 (budget %5), order %6, show verse %7, speed %8")
        .arg(directions)
        .arg(gGrid->TimeLimit())
        .arg(gGrid->TimeMax())
        .arg(gGrid->MemorizeReductionFactor())
        .arg(clsGridTestAccess::maxBuildEffort(*gGrid))
        .arg(gGrid->BonusSequence())
        .arg(gGrid->ShowVerse())
        .arg(gGrid->ComputerSpeed());
}

// The cell of the arrow strip a direction button shows, -1 for none of them.
int cellShown(const frmOptions& o, int index)
{
    // The button's picture is compared with each of the nine strip cells, 0 to 8; a null picture
    // matches none and gives -1.
    const QImage shown = o.cmdBox(index)->Picture().toImage();
    for (int cell = 0; cell <= 8; ++cell)
        if (!shown.isNull() && shown == o.ArrowsClip->GraphicCell(cell).toImage()) return cell;
    return -1;
}

// The cells the buttons show for these flags: the arrow when on, the prohibition sign when off.
QList<int> cellsFor(const QString& directions)
{
    QList<int> cells;
    // Direction i, counted from 0 here, shows cell i when on and cell 8 when off, so "00001010"
    // gives 8 8 8 8 4 8 6 8.
    for (int i = 0; i < 8; ++i) cells << (directions[i] == '1' ? i : 8);
    return cells;
}

// What the window shows, as one line.
QString shownOptions(const frmOptions& o)
{
    QStringList cells;
    for (int i = 1; i <= 8; ++i) cells << QString::number(cellShown(o, i));
    // The order reads 1 or 2 for the checked option and 0 when neither is checked, so a window
    // with no order chosen shows up in the line.
    return QString("cells %1, time %2 (bar %3 of %4), difficulty %5 (bar %6 of %7), order %8, show verse %9, speed %10")
        .arg(cells.join(' '), o.txtTime->Text())
        .arg(o.scTime->Value())
        .arg(o.scTime->Max())
        .arg(o.txtReduction->Text())
        .arg(o.hscReduction->Value())
        .arg(o.hscReduction->Max())
        .arg(o.optSequence(1)->Value() ? 1 : o.optSequence(2)->Value() ? 2 : 0)
        .arg(o.chkShowVerse->Value())
        .arg(o.txtComputerSpeed->Text());
}

QString expectedShown(const QString& directions, const QString& time, int bar, int barMax, int difficulty, int order,
                      bool showVerse, const QString& speed = "131000")
{
    QStringList cells;
    for (int cell : cellsFor(directions)) cells << QString::number(cell);
    // Laid out like shownOptions, so the two compare as text. Difficulty fills %5 twice because
    // the bar must hold the same value as the text, and the bar's maximum is fixed at 12.
    return QString("cells %1, time %2 (bar %3 of %4), difficulty %5 (bar %5 of 12), order %6, show verse %7, speed %8")
        .arg(cells.join(' '), time)
        .arg(bar)
        .arg(barMax)
        .arg(difficulty)
        .arg(order)
        .arg(showVerse)
        .arg(speed);
}

// The built-in defaults as the window shows them: every direction, 3 minutes on a 3599-second bar,
// difficulty 4, order 1, verse shown.
QString defaultsShown() { return expectedShown("11111111", "03:00", 180, 3599, 4, 1, true); }

void setDirections(const QString& directions)
{
    // Flags come one character each from a string such as "01111110", with '1' meaning on.
    for (int16_t i = 1; i <= 8; ++i) gGrid->setGridSearchDirection(i, directions[i - 1] == '1');
}

// The player drags a bar's box to a value and lets go; `whileDragged` runs before the release.
void drag(ScrollBar* bar, int value, const std::function<void()>& whileDragged)
{
    // Holding the slider down makes the position change a drag. whileDragged sees the window
    // before setSliderDown(false) releases it.
    auto* inner = bar->findChild<QScrollBar*>();
    QVERIFY(inner);
    inner->setSliderDown(true);
    inner->setSliderPosition(value);
    whileDragged();
    inner->setSliderDown(false);
}

QByteArray settingsBytes()
{
    QFile file(rt::settingsFile(kApp));
    // A file that cannot be opened gives an empty array, so a file missing both before and after
    // also compares equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString stored(const QString& section, const QString& key) { return rt::GetSetting(kApp, section, key, "<none>"); }

} // namespace

// Each test function and data row runs on a freshly reset folder holding the two-letter
// vocabulary, with a new answerer and a new running program.
class TestFrmOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init();
    void cleanup();
    void design();
    void okLeavesEveryOption_data();
    void okLeavesEveryOption();
    void timeLimit();
    void directionsReachTheEngineAtOnce();
    void allDirectionsOff();
    void difficultyAndOrder();
    void saveDefaults_data();
    void saveDefaults();
    void restoreDefaults_data();
    void restoreDefaults();
    void defaultsNotSaved_data();
    void defaultsNotSaved();
    void restoreCutShort();
    void outOfRangeValues_data();
    void outOfRangeValues();
    void badSettingsFile_data();
    void badSettingsFile();
    void closeBox();
    void closeBoxRefused();
    void help();
    void screenshot();

private:
    frmMain& main() const { return mProgram->window(); }
    // Presses the main window's Options button and runs `action` in the
    // window it shows; the action closes the window.
    void openOptions(const std::function<void(frmOptions&)>& action);
    // Opens the window, reads it as one line through shownOptions and closes it with cmdExit.
    QString shownAtNextOpening();
    QStringList boxTitles() const
    {
        QStringList titles;
        for (const auto& box : mAnswerer->log()) titles << box.title;
        return titles;
    }
    // The old program is destroyed before the new one is made, so two never run together on one
    // folder.
    void restart()
    {
        mProgram.reset();
        mProgram = std::make_unique<RunningProgram>();
    }

    std::unique_ptr<ProgramFolder> mFolder;
    std::unique_ptr<RunningProgram> mProgram;
    std::unique_ptr<rt::MsgBoxAnswerer> mAnswerer;
    // Answers the boxes by title; the default button for the others.
    QHash<QString, int> mAnswers;
    // Set by openOptions when an action leaves the window loaded; cleanup fails the test on it.
    bool mLeftOpen = false;
};

void TestFrmOptions::init()
{
    mFolder->reset();
    // The vocabulary goes in before the program starts, so the start's word list already holds it.
    ProgramFolder::execute(mFolder->database(), vocabularySql());
    mAnswers.clear();
    mLeftOpen = false;
    // Boxes are answered by title from mAnswers; an unlisted title gets 0, the box's default
    // button.
    mAnswerer = std::make_unique<rt::MsgBoxAnswerer>([this](const rt::MsgBoxRecord& box) {
        return mAnswers.value(box.title, 0);
    });
    mProgram = std::make_unique<RunningProgram>();
    QVERIFY(main().isLoaded());
}

void TestFrmOptions::cleanup()
{
    // The program goes before the answerer, so any box raised while it unloads is still answered
    // by it.
    mProgram.reset();
    mAnswerer.reset();
    QVERIFY2(!mLeftOpen, "the options window was left open");
}

void TestFrmOptions::openOptions(const std::function<void(frmOptions&)>& action)
{
    // The watcher is set before the button is pressed, since the modal window is shown inside that
    // press. An action that leaves the window loaded has it unloaded here, so the press can
    // return, and is flagged for cleanup.
    whenShown("frmOptions", [this, action](QWidget* window) {
        auto& o = *static_cast<frmOptions*>(window);
        action(o);
        if (o.isLoaded()) {
            mLeftOpen = true;
            o.Unload();
        }
    });
    main().cmdOptions->setValue(true);
}

QString TestFrmOptions::shownAtNextOpening()
{
    QString shown;
    openOptions([&](frmOptions& o) {
        shown = shownOptions(o);
        o.cmdExit->setValue(true);
    });
    return shown;
}

void TestFrmOptions::design()
{
    bool modal = false;
    bool fixed = false;
    QPointF offCentre;
    QList<QPoint> compass;
    openOptions([&](frmOptions& o) {
        modal = QApplication::activeModalWidget() == &o;
        fixed = o.minimumSize() == o.maximumSize();
        // Left minus the centred position |screen - window| / 2 is the offset from the screen's
        // centre, and it must lie within 15 units on each axis.
        offCentre = QPointF(o.Left() - std::abs(Screen::Width() - o.Width()) / 2,
                            o.Top() - std::abs(Screen::Height() - o.Height()) / 2);
        // Each button's place from the middle of the compass, in steps of a button.
        for (int i = 1; i <= 8; ++i) {
            const SSCommand* b = o.cmdBox(i);
            // Places are measured from 675, 795 in steps of 435 and rounded. A button at left 1110
            // gives (1110 - 675) / 435 = 1, one column to the right.
            compass << QPoint(qRound((b->Left() - 675) / 435), qRound((b->Top() - 795) / 435));
        }
        QCOMPARE(o.Caption(), QString("Options"));
        QCOMPARE(o.VersionLong(), 100);
        QCOMPARE(o.VersionStr(), QString("1.00"));
        QCOMPARE(QSizeF(o.Width(), o.Height()), QSizeF(5655, 4695));
        QVERIFY(!o.ShowInTaskbar());
        o.cmdExit->setValue(true);
    });
    QVERIFY(modal);
    QVERIFY(fixed);
    QVERIFY2(std::abs(offCentre.x()) <= 15 && std::abs(offCentre.y()) <= 15, qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    // UpLeft, Up, UpRight, Left, Right, DownLeft, Down, DownRight.
    QCOMPARE(compass, (QList<QPoint>{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}));
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmOptions::okLeavesEveryOption_data()
{
    QTest::addColumn<QString>("directions");
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("timeMax");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("showVerse");
    QTest::addColumn<QString>("shown");
    // The fixture's settings hold a measured speed and nothing else.
    QTest::newRow("as loaded") << "11111111" << 180 << 3599 << 7 << 1 << true
                               << expectedShown("11111111", "03:00", 180, 3599, 7, 1, true);
    // 245 seconds is 4 x 60 + 5, shown as 04:05, on a bar whose maximum is the 600 set as TimeMax.
    QTest::newRow("changed") << "10111101" << 245 << 600 << 5 << 2 << false
                             << expectedShown("10111101", "04:05", 245, 600, 5, 2, false);
}

void TestFrmOptions::okLeavesEveryOption()
{
    QFETCH(QString, directions);
    QFETCH(int, time);
    QFETCH(int, timeMax);
    QFETCH(int, difficulty);
    QFETCH(int, order);
    QFETCH(bool, showVerse);
    QFETCH(QString, shown);
    setDirections(directions);
    // Set straight on the engine before opening, so the window must show the engine's values.
    gGrid->setTimeLimit(int16_t(time));
    gGrid->setTimeMax(int16_t(timeMax));
    gGrid->setMemorizeReductionFactor(int16_t(difficulty));
    gGrid->setBonusSequence(int16_t(order));
    gGrid->setShowVerse(showVerse);
    // Taken before opening, because OK on an unchanged window must leave every option, the build
    // budget included, as it was.
    const QString before = engineOptions();

    QCOMPARE(shownAtNextOpening(), shown);
    QCOMPARE(engineOptions(), before);
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmOptions::timeLimit()
{
    QString afterStep;
    QString whileDragged;
    QString afterRelease;
    openOptions([&](frmOptions& o) {
        // A step sets 90 seconds, shown as 01:30. The drag to the maximum of 3599 shows 59:59
        // while held and after release. Stepping back to 90 before OK sets what the engine keeps.
        o.scTime->setValue(90);
        afterStep = o.txtTime->Text();
        drag(o.scTime, o.scTime->Max(), [&] { whileDragged = o.txtTime->Text(); });
        afterRelease = o.txtTime->Text();
        o.scTime->setValue(90);
        o.cmdExit->setValue(true);
    });
    QCOMPARE(afterStep, QString("01:30"));
    QCOMPARE(whileDragged, QString("59:59"));
    QCOMPARE(afterRelease, QString("59:59"));
    QCOMPARE(gGrid->TimeLimit(), int16_t(90));

    // The next game's clock starts from it.
    frmMain& w = main();
    w.cmdStart->setValue(true);
    QVERIFY(w.pnlReady->Visible());
    QCOMPARE(w.lblTime->Caption(), QString("01:30"));
    w.cmdPlay->setValue(true);
    int32_t now = 0;
    com::check(gTime->TimeToSeconds(QDateTime::currentDateTime(), &now));
    // Moving the start time 30 seconds back makes one Tick see 30 seconds gone: 90 - 30 = 60,
    // shown as 01:00.
    w.mlStartTime = now - 30;
    emit w.Timer1->Tick();
    QCOMPARE(w.lblTime->Caption(), QString("01:00"));
    w.cmdStop->setValue(true);
}

void TestFrmOptions::directionsReachTheEngineAtOnce()
{
    // Only Right (5) and Down (7) stay on; Right is switched off and on again.
    QStringList engineAfterEachClick;
    QList<int> cells;
    openOptions([&](frmOptions& o) {
        // UpLeft, Up, UpRight, Left, DownLeft and DownRight go off in that order, then Right is
        // clicked twice. The flags are read after each click, so a change held back until OK would
        // read 11111111.
        for (int i : {1, 2, 3, 4, 6, 8, 5, 5}) {
            QTest::mouseClick(o.cmdBox(i), Qt::LeftButton);
            QString flags;
            for (int16_t n = 1; n <= 8; ++n) flags += gGrid->GridSearchDirection(n) ? '1' : '0';
            engineAfterEachClick << flags;
        }
        for (int i = 1; i <= 8; ++i) cells << cellShown(o, i);
        o.cmdExit->setValue(true);
    });
    QCOMPARE(engineAfterEachClick, (QStringList{"01111111", "00111111", "00011111", "00001111", "00001011",
                                                "00001010", "00000010", "00001010"}));
    // The buttons show cells 4 and 6, the arrows of Right and Down, and the prohibition sign on
    // the rest.
    QCOMPARE(cells, cellsFor("00001010"));

    // A board search finds exactly the pairs that read to the right or downwards.
    main().cmdStart->setValue(true);
    // With only Right and Down on, the expected words are every letter on the board, plus each
    // pair with the next box to the right or below. A blank " " or the board's edge at 10 ends a
    // pair.
    QSet<QString> expected;
    for (int x = 1; x <= 10; ++x) {
        for (int y = 1; y <= 10; ++y) {
            const QString here = clsGridTestAccess::letter(*gGrid, x, y);
            if (here == " ") continue;
            expected << here;
            for (const QString& next : {x < 10 ? clsGridTestAccess::letter(*gGrid, x + 1, y) : QString(" "),
                                        y < 10 ? clsGridTestAccess::letter(*gGrid, x, y + 1) : QString(" ")})
                if (next != " ") expected << here + next;
        }
    }
    QSet<QString> traced;
    for (int16_t i = 1; i <= gGrid->mWordTraces.Count(); ++i) {
        const clsWordTrace& trace = *gGrid->mWordTraces.Item(i);
        traced << trace.Word().toUpper();
        // For traces whose Index() is 2, the step from the first to the second position must be
        // one to the right or one down.
        if (trace.Index() == 2) {
            const QPoint step(trace.HistogramX(2) - trace.HistogramX(1), trace.HistogramY(2) - trace.HistogramY(1));
            QVERIFY2(step == QPoint(1, 0) || step == QPoint(0, 1), qPrintable(trace.Word()));
        }
    }
    // The sets must be equal, so no pair in another direction may be traced and no reachable pair
    // may be missed.
    QCOMPARE(traced, expected);
    main().cmdStop->setValue(true);
}

void TestFrmOptions::allDirectionsOff()
{
    openOptions([&](frmOptions& o) {
        // One press on each button switches all eight directions off.
        for (int i = 1; i <= 8; ++i) o.cmdBox(i)->setValue(true);
        o.cmdExit->setValue(true);
    });
    for (int16_t i = 1; i <= 8; ++i) QVERIFY(!gGrid->GridSearchDirection(i));
    // Accepted without a word, and shown so at the next opening.
    QCOMPARE(shownAtNextOpening(), expectedShown("00000000", "03:00", 180, 3599, 7, 1, true));
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmOptions::difficultyAndOrder()
{
    QString whileDragged;
    QString afterStep;
    int16_t engineWhileOpen = 0;
    openOptions([&](frmOptions& o) {
        // Dragged to 12, the text follows at once, and stepped to 9 it shows 9, while the engine
        // still holds 7 as long as the window is open.
        drag(o.hscReduction, 12, [&] { whileDragged = o.txtReduction->Text(); });
        o.hscReduction->setValue(9);
        afterStep = o.txtReduction->Text();
        o.optSequence(2)->setValue(true);
        o.chkShowVerse->setValue(false);
        engineWhileOpen = gGrid->MemorizeReductionFactor();
        o.cmdExit->setValue(true);
    });
    QCOMPARE(whileDragged, QString("12"));
    QCOMPARE(afterStep, QString("9"));
    QCOMPARE(engineWhileOpen, int16_t(7));
    // OK applies them, the difficulty through its let: 100 x (4^9 - 1) / 3.
    QCOMPARE(gGrid->MemorizeReductionFactor(), int16_t(9));
    // 4^9 = 262144, so 100 x 262143 / 3 = 8738100.
    QCOMPARE(clsGridTestAccess::maxBuildEffort(*gGrid), 8738100);
    QCOMPARE(gGrid->BonusSequence(), int16_t(2));
    QVERIFY(!gGrid->ShowVerse());
}

void TestFrmOptions::saveDefaults_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(rt::vbYes);
    QTest::newRow("No") << int(rt::vbNo);
}

void TestFrmOptions::saveDefaults()
{
    QFETCH(int, answer);
    const bool yes = answer == rt::vbYes;
    // Only the confirmation's answer varies; the Defaults Saved notice after a Yes gets the
    // default 0.
    mAnswers["Confirm Save Request"] = answer;
    const QByteArray settingsBefore = settingsBytes();
    int16_t timeAfterSave = 0;
    bool stayedOpen = false;
    openOptions([&](frmOptions& o) {
        // UpRight is switched off and the time set to 120 before Save as Defaults. The time is
        // read before the window closes, so it shows what the save itself applied.
        o.cmdBox(3)->setValue(true);
        o.scTime->setValue(120);
        o.cmdSaveDefaults->setValue(true);
        timeAfterSave = gGrid->TimeLimit();
        stayedOpen = o.isVisible();
        o.cmdExit->setValue(true);
    });
    QVERIFY(stayedOpen);
    // No applies nothing; the direction switched off before keeps its effect.
    QCOMPARE(timeAfterSave, int16_t(yes ? 120 : 180));
    QVERIFY(!gGrid->GridSearchDirection(3));

    const auto& boxes = mAnswerer->log();
    // Yes gives the confirmation and then the notice; No gives the confirmation alone.
    QCOMPARE(int(boxes.size()), yes ? 2 : 1);
    QCOMPARE(boxes[0].title, QString("Confirm Save Request"));
    QCOMPARE(boxes[0].text, kSaveText);
    QCOMPARE(boxes[0].buttons, int(rt::vbYesNo));
    QCOMPARE(boxes[0].icon, int(rt::vbQuestion));
    if (yes) {
        QCOMPARE(boxes[1].title, QString("Defaults Saved"));
        QCOMPARE(boxes[1].text, QString("New game defaults have been saved."));
        QCOMPARE(boxes[1].buttons, int(rt::vbOKOnly));
        QCOMPARE(boxes[1].icon, 0);
        // Yes stores the window's values, UpRight False and time 120 among them, and keeps the
        // fixture's measured speed.
        QCOMPARE(stored("OptionDefaults", "TimeLimit"), QString("120"));
        QCOMPARE(stored("SearchDirections", "UpRight"), QString("False"));
        QCOMPARE(stored("SearchDirections", "Up"), QString("True"));
        QCOMPARE(stored("OptionDefaults", "ComputerSpeed"), QString("131000"));
    } else {
        // No leaves the settings file the same byte for byte.
        QCOMPARE(settingsBytes(), settingsBefore);
    }

    // A fresh start of the program shows what was stored.
    restart();
    // A restart reads the stored values back: after Yes, 11011111 with 02:00 on the 3599 bar;
    // after No, the fixture's own values.
    QCOMPARE(shownAtNextOpening(), yes ? expectedShown("11011111", "02:00", 120, 3599, 7, 1, true)
                                       : expectedShown("11111111", "03:00", 180, 3599, 7, 1, true));
}

void TestFrmOptions::restoreDefaults_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("confirmed") << int(rt::vbYes);
    QTest::newRow("declined") << int(rt::vbNo);
}

void TestFrmOptions::restoreDefaults()
{
    QFETCH(int, answer);
    const bool yes = answer == rt::vbYes;
    mAnswers["Confirm Restore Request"] = answer;
    mAnswers["Computer Speed Measurement Request"] = rt::vbCancel;
    // Every option differs from the built-in defaults, so a restore that skipped one would show in
    // the reopened window.
    setDirections("01111110");
    gGrid->setTimeLimit(300);
    gGrid->setMemorizeReductionFactor(10);
    gGrid->setBonusSequence(2);
    gGrid->setShowVerse(false);
    const QString before = engineOptions();

    QString reopened;
    bool stayedOpen = false;
    openOptions([&](frmOptions& o) {
        // A confirmed restore closes this window and opens a fresh one, so a second watcher is set
        // before the click. After a decline, the first window stays and is closed here.
        if (yes)
            whenShown("frmOptions", [&](QWidget* again) {
                auto& second = *static_cast<frmOptions*>(again);
                reopened = shownOptions(second);
                second.cmdExit->setValue(true);
            });
        o.cmdRestoreDefaults->setValue(true);
        stayedOpen = o.isLoaded();
        if (stayedOpen) o.cmdExit->setValue(true);
    });

    const QStringList titles = boxTitles();
    QVERIFY(!titles.isEmpty());
    QCOMPARE(mAnswerer->log()[0].text, kRestoreText);
    QCOMPARE(mAnswerer->log()[0].buttons, int(rt::vbYesNo));
    QCOMPARE(mAnswerer->log()[0].icon, int(rt::vbQuestion));
    // The engine's restore request is clear afterwards, whether the player confirmed or not.
    QVERIFY(!gGrid->RestoreDefaultsRequest());
    if (!yes) {
        QVERIFY(stayedOpen);
        QCOMPARE(titles, QStringList{"Confirm Restore Request"});
        QCOMPARE(engineOptions(), before);
        return;
    }
    // The speed question, then the window again with the built-in defaults, stored.
    QVERIFY(!stayedOpen);
    // A confirmed restore ends this window, asks about speed (answered Cancel), and shows a fresh
    // window with the defaults.
    QCOMPARE(titles, (QStringList{"Confirm Restore Request", "Computer Speed Measurement Request"}));
    QCOMPARE(reopened, defaultsShown());
    QCOMPARE(stored("OptionDefaults", "ComputerSpeed"), QString("131000"));
    QCOMPARE(stored("OptionDefaults", "TimeLimit"), QString("180"));
    QCOMPARE(stored("OptionDefaults", "MemorizeReductionFactor"), QString("4"));
    QCOMPARE(stored("OptionDefaults", "BonusSequence"), QString("1"));
    QCOMPARE(stored("OptionDefaults", "ShowVerse"), QString("True"));
    for (const QString& key : kDirectionKeys) QCOMPARE(stored("SearchDirections", key), QString("True"));
}

void TestFrmOptions::defaultsNotSaved_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Save as Defaults") << "save";
    QTest::newRow("Restore Original Defaults") << "restore";
}

void TestFrmOptions::defaultsNotSaved()
{
    QFETCH(QString, button);
    const bool restore = button == "restore";
    const QByteArray settingsBefore = settingsBytes();
    // The disk fills as the player confirms, and has room again for what follows the save.
    std::optional<FullDisk> full;
    // A FullDisk goes in place when the player confirms, so the store fails. It stays through the
    // speed question, and the next box, the failure report, takes it away.
    mAnswerer = std::make_unique<rt::MsgBoxAnswerer>([&](const rt::MsgBoxRecord& box) {
        if (box.title.startsWith("Confirm")) {
            full.emplace();
            return int(rt::vbYes);
        }
        if (box.title == "Computer Speed Measurement Request") return int(rt::vbCancel);
        full.reset();
        return 0;
    });
    QString reopened;
    bool stayedOpen = false;
    openOptions([&](frmOptions& o) {
        o.scTime->setValue(120);
        if (restore) {
            whenShown("frmOptions", [&](QWidget* again) {
                auto& second = *static_cast<frmOptions*>(again);
                reopened = shownOptions(second);
                second.cmdExit->setValue(true);
            });
            o.cmdRestoreDefaults->setValue(true);
        } else {
            o.cmdSaveDefaults->setValue(true);
        }
        stayedOpen = o.isLoaded();
        if (stayedOpen) o.cmdExit->setValue(true);
    });
    // Cleared again in case no later box came.
    full.reset();

    // Said, with the file named; nothing claims success, and the file keeps what it held.
    QStringList expected{restore ? "Confirm Restore Request" : "Confirm Save Request"};
    if (restore) expected << "Computer Speed Measurement Request";
    expected << "Defaults Not Saved";
    QCOMPARE(boxTitles(), expected);
    const rt::MsgBoxRecord& box = mAnswerer->log().back();
    // The report names the settings file and carries the exclamation icon, and the file keeps the
    // bytes it held before.
    QVERIFY2(box.text.contains(rt::settingsFile(kApp)), qPrintable(box.text));
    QCOMPARE(box.icon, int(rt::vbExclamation));
    QCOMPARE(settingsBytes(), settingsBefore);
    // The program runs on with the options in use: those applied, or the defaults restored.
    QVERIFY(main().isLoaded());
    // Save keeps the window open with 120 applied. Restore closes it and reopens it on the
    // defaults in use, time 180 and speed 131000, though nothing was stored.
    QCOMPARE(stayedOpen, !restore);
    if (restore) {
        QCOMPARE(reopened, defaultsShown());
        QCOMPARE(gGrid->TimeLimit(), int16_t(180));
        QCOMPARE(gGrid->ComputerSpeed(), 131000);
    } else {
        QCOMPARE(gGrid->TimeLimit(), int16_t(120));
    }
}

void TestFrmOptions::restoreCutShort()
{
    // A restore of the defaults killed after each of its stores: the next
    // start finishes it, whatever the file held when the kill came.
    mAnswers["Confirm Restore Request"] = rt::vbYes;
    // kill counts up from 1. Each pass stores the player's options, starts afresh, runs a
    // confirmed restore and keeps the file's bytes from right after its kill-th store.
    mAnswers["Computer Speed Measurement Request"] = rt::vbCancel;
    for (int kill = 1;; ++kill) {
        // The player's own options, stored.
        for (const QString& key : kDirectionKeys) rt::SaveSetting(kApp, "SearchDirections", key, "False");
        for (const auto& [key, value] : {std::pair{"ComputerSpeed", "500000"}, {"MemorizeReductionFactor", "10"},
                                         {"BonusSequence", "2"}, {"TimeLimit", "300"}, {"ShowVerse", "False"},
                                         {"TimeMax", "600"}})
            rt::SaveSetting(kApp, "OptionDefaults", key, value);
        restart();
        QVERIFY(main().isLoaded());
        QCOMPARE(gGrid->TimeLimit(), int16_t(300));

        // What the file holds once the restore has stored `kill` times.
        int stores = 0;
        // Stays empty unless the restore writes the file at least kill times.
        std::optional<QByteArray> left;
        rt::setFileChangeObserver([&](const QString& path) {
            // Each write to the settings file is counted, and the bytes are captured right after
            // the kill-th one.
            if (path == rt::settingsFile(kApp) && ++stores == kill) left = settingsBytes();
        });
        openOptions([&](frmOptions& o) {
            // The restore reopens the window, so a second watcher closes the new one.
            whenShown("frmOptions", [&](QWidget* again) { static_cast<frmOptions*>(again)->cmdExit->setValue(true); });
            o.cmdRestoreDefaults->setValue(true);
        });
        rt::setFileChangeObserver(nullptr);
        // At least two stores are needed, or there is no point between them for a kill to fall.
        QVERIFY2(stores > 1, "the restore stored nothing");
        // Once kill passes the number of stores nothing is captured, and every cut-off point has
        // been tried.
        if (!left) break; // the restore ran to its end

        // The program is unloaded before the file is rewritten, so anything it stores while
        // unloading is overwritten by the captured bytes, as if the kill came right after store
        // kill.
        mProgram.reset();
        QFile file(rt::settingsFile(kApp));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(*left), left->size());
        file.close();
        restart();
        QVERIFY(main().isLoaded());
        // The restart must finish the restore: the window shows the defaults and the file holds
        // them, whatever stores were missing.
        QVERIFY2(shownAtNextOpening() == defaultsShown(), qPrintable(QString("killed after store %1").arg(kill)));
        QCOMPARE(stored("OptionDefaults", "ComputerSpeed"), QString("131000"));
        QCOMPARE(stored("OptionDefaults", "TimeLimit"), QString("180"));
        QCOMPARE(stored("OptionDefaults", "TimeMax"), QString("3599"));
        QCOMPARE(stored("OptionDefaults", "BonusSequence"), QString("1"));
        QCOMPARE(stored("OptionDefaults", "ShowVerse"), QString("True"));
        for (const QString& key : kDirectionKeys) QCOMPARE(stored("SearchDirections", key), QString("True"));
    }
}

void TestFrmOptions::outOfRangeValues_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<int>("timeMax");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("shown");
    // Each value is pulled into the window's range: time 5000 to 3599, time 0 up to 10, a maximum
    // of -5 up to 10 with the time, difficulty 20 down to 12 and 0 up to 1. Order 5 shows as 2.
    QTest::newRow("time above the maximum")
        << 5000 << 3599 << 7 << 1 << expectedShown("11111111", "59:59", 3599, 3599, 7, 1, true);
    QTest::newRow("time below the minimum")
        << 0 << 3599 << 7 << 1 << expectedShown("11111111", "00:10", 10, 3599, 7, 1, true);
    QTest::newRow("maximum below the time")
        << 180 << 120 << 7 << 1 << expectedShown("11111111", "02:00", 120, 120, 7, 1, true);
    QTest::newRow("maximum below the minimum")
        << 180 << -5 << 7 << 1 << expectedShown("11111111", "00:10", 10, 10, 7, 1, true);
    QTest::newRow("difficulty above 12")
        << 180 << 3599 << 20 << 1 << expectedShown("11111111", "03:00", 180, 3599, 12, 1, true);
    QTest::newRow("difficulty below 1")
        << 180 << 3599 << 0 << 1 << expectedShown("11111111", "03:00", 180, 3599, 1, 1, true);
    QTest::newRow("unknown bonus order, played at random")
        << 180 << 3599 << 7 << 5 << expectedShown("11111111", "03:00", 180, 3599, 7, 2, true);
}

void TestFrmOptions::outOfRangeValues()
{
    // As a hand-edited settings file leaves them in the engine.
    QFETCH(int, time);
    QFETCH(int, timeMax);
    QFETCH(int, difficulty);
    QFETCH(int, order);
    QFETCH(QString, shown);
    gGrid->setTimeLimit(int16_t(time));
    gGrid->setTimeMax(int16_t(timeMax));
    gGrid->setMemorizeReductionFactor(int16_t(difficulty));
    gGrid->setBonusSequence(int16_t(order));
    // Every control filled, nothing reported; OK applies what the window shows.
    QCOMPARE(shownAtNextOpening(), shown);
    // Nothing may be reported, neither as a box nor in the program's log.
    QVERIFY(mAnswerer->log().empty());
    QCOMPARE(mFolder->logText(), QByteArray());
    // OK applies what was shown, so the engine ends within the window's own ranges.
    QVERIFY(gGrid->TimeLimit() >= 10 && gGrid->TimeLimit() <= std::max<int>(timeMax, 10));
    QVERIFY(gGrid->MemorizeReductionFactor() >= 1 && gGrid->MemorizeReductionFactor() <= 12);
}

void TestFrmOptions::badSettingsFile_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Each row spoils one stored value: out of range, not a number, beyond the 32767 of an
    // int16_t, or neither True nor False.
    QTest::newRow("time limit beyond the bar") << "OptionDefaults" << "TimeLimit" << "5000";
    QTest::newRow("negative time limit") << "OptionDefaults" << "TimeLimit" << "-20";
    QTest::newRow("no time to offer") << "OptionDefaults" << "TimeMax" << "0";
    QTest::newRow("difficulty beyond 12") << "OptionDefaults" << "MemorizeReductionFactor" << "40";
    QTest::newRow("unknown bonus order") << "OptionDefaults" << "BonusSequence" << "9";
    QTest::newRow("time limit not a number") << "OptionDefaults" << "TimeLimit" << "abc";
    QTest::newRow("time limit beyond 16 bits") << "OptionDefaults" << "TimeLimit" << "99999";
    QTest::newRow("difficulty not a number") << "OptionDefaults" << "MemorizeReductionFactor" << "hard";
    QTest::newRow("show verse not a flag") << "OptionDefaults" << "ShowVerse" << "maybe";
    QTest::newRow("direction not a flag") << "SearchDirections" << "UpLeft" << "maybe";
}

void TestFrmOptions::badSettingsFile()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // The bad value is stored and the program restarted so the start reads it, and the start must
    // raise no box.
    rt::SaveSetting(kApp, section, key, value);
    mAnswers["Computer Speed Measurement Request"] = rt::vbCancel;
    restart();
    QCOMPARE(boxTitles(), QStringList());

    // Every control filled, each with a value it offers and the engine's where that is one.
    QStringList unsound;
    // Failures are gathered by name, so the one QCOMPARE after the window closes lists every
    // unsound control at once.
    openOptions([&](frmOptions& o) {
        const auto check = [&](bool sound, const QString& what) {
            if (!sound) unsound << what;
        };
        QString time;
        // The time text is checked against the last five characters of what SecondsToTime gives
        // for the bar's value.
        com::check(gTime->SecondsToTime(o.scTime->Value(), &time));
        check(o.scTime->Min() == 10 && o.scTime->Max() >= 10, "time bar range");
        check(o.scTime->Value() >= o.scTime->Min() && o.scTime->Value() <= o.scTime->Max(), "time bar value");
        check(o.txtTime->Text() == time.right(5), "time text " + o.txtTime->Text());
        check(o.hscReduction->Min() == 1 && o.hscReduction->Max() == 12, "difficulty bar range");
        check(o.hscReduction->Value() >= 1 && o.hscReduction->Value() <= 12, "difficulty bar value");
        check(o.txtReduction->Text() == QString::number(o.hscReduction->Value()), "difficulty text");
        // Exactly one order option is checked, and it must match the order the engine plays.
        check(o.optSequence(1)->Value() != o.optSequence(2)->Value(), "bonus order");
        check(o.optSequence(1)->Value() == (gGrid->BonusSequence() == 1), "bonus order as played");
        check(o.chkShowVerse->Value() == gGrid->ShowVerse(), "show verse");
        check(o.txtComputerSpeed->Text().toInt() >= 1, "speed " + o.txtComputerSpeed->Text());
        for (int16_t i = 1; i <= 8; ++i)
            check(cellShown(o, i) == (gGrid->GridSearchDirection(i) ? i - 1 : 8), QString("direction %1").arg(i));
        o.cmdExit->setValue(true);
    });
    QCOMPARE(unsound, QStringList());
    QCOMPARE(boxTitles(), QStringList());
    QCOMPARE(mFolder->logText(), QByteArray());
}

void TestFrmOptions::closeBox()
{
    QPointer<frmOptions> window;
    openOptions([&](frmOptions& o) {
        window = &o;
        o.scTime->setValue(60);
        // close() acts as the title bar's close box. It applies like OK, so 60 reaches the engine,
        // and the window is deleted, which the QPointer then shows.
        o.close();
    });
    // Closing from the title bar is OK: applied, and the window is gone.
    QVERIFY(!window);
    QCOMPARE(gGrid->TimeLimit(), int16_t(60));
}

void TestFrmOptions::closeBoxRefused()
{
    bool stayed = false;
    openOptions([&](frmOptions& o) {
        o.scTime->setValue(60);
        // With cmdExit disabled the close box is refused and the window stays. Unload from code
        // then ends it without applying, so the time stays 180.
        o.cmdExit->setEnabled(false);
        o.close();
        stayed = o.isVisible() && o.isLoaded();
        o.Unload();
    });
    QVERIFY(stayed);
    // Unloaded from code: nothing applied.
    QCOMPARE(gGrid->TimeLimit(), int16_t(180));
}

void TestFrmOptions::help()
{
    QString topic;
    bool selected = false;
    bool stillModal = false;
    openOptions([&](frmOptions& o) {
        o.cmdHelp->setValue(true);
        // Help belongs to the main window, as every help call of the program does.
        help::HelpWindow* window = help::helpWindow(&main());
        // The help window is looked up under the main window, not the options window, and used
        // only once it is exposed.
        if (window && QTest::qWaitForWindowExposed(window)) {
            topic = window->topic();
            // The player's keys, through the window system, while the options window is open.
            QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            // Ctrl+A is sent through the help window's QWindow, as a player's key would go; a
            // selection in its browser proves the key got past the modal options window.
            selected = window->browser()->textCursor().hasSelection();
        }
        // Opening help must leave the options window visible and still the active modal widget.
        stillModal = o.isVisible() && QApplication::activeModalWidget() == &o;
        o.cmdExit->setValue(true);
    });
    QCOMPARE(topic, QString("790"));
    QVERIFY2(selected, "the help window took no key while the options window was open");
    QVERIFY(stillModal);
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmOptions::screenshot()
{
    const QString folder = qEnvironmentVariable("WORDGLEN_SHOTS");
    // The screenshot runs only when WORDGLEN_SHOTS names a folder.
    if (folder.isEmpty()) QSKIP("WORDGLEN_SHOTS names no folder for the screenshot");
    main().Show();
    setDirections("11011101");
    bool saved = false;
    openOptions([&](frmOptions& o) {
        // The 300 ms wait lets the window paint; grabWindow(0) takes the whole primary screen.
        QTest::qWait(300);
        saved = QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/options.png");
        o.cmdExit->setValue(true);
    });
    QVERIFY(saved);
}

QTEST_MAIN(TestFrmOptions)
#include "tst_frmOptions.moc"
