// The bonus account: prices and captions of both games, what the points
// enable, the purchases of time, letters and unused boxes, the replay of a
// missed word, the bonus panel's countdown and the player's tracing switch.
#include <QApplication>

#include "EngineFixture.h"
#include "TracesFixture.h"
#include "clsBonus.h"
#include "clsWordTraces.h"

// The test window with the clock panel's bonus controls; its box clicks
// are recorded instead of reaching the engine.
class BonusWindow : public TestMainWindow {
public:
    // Builds the controls clsBonus reaches on the window: the timer picture box with the flash
    // shape, the points label, the hidden panel with the three purchase buttons, and the hidden
    // bonus button. The starting captions differ from the ones clsBonus writes, so
    // creationCaptionsTheWordSearch can see them replaced.
    BonusWindow()
    {
        using namespace forms;
        picTimer = new PictureBox(this, QStringLiteral("picTimer"));
        shpFlash = new Shape(picTimer, QStringLiteral("shpFlash"));
        // Starts at vbNop; extraTimeWithOnePoint sets another mode and expects ExtraTime to put
        // vbNop back.
        shpFlash->setDrawMode(vbNop);
        lblBonus = new Label(picTimer, QStringLiteral("lblBonus"));
        lblBonus->setCaption(QStringLiteral("0"));
        pnlBonus = new SSPanel(picTimer, QStringLiteral("pnlBonus"));
        // Hidden at first, so pointsSetter can show that setPoints alone never opens the panel and
        // only setBonusOn does.
        pnlBonus->setVisible(false);
        cmdExtraTime = new SSCommand(pnlBonus, QStringLiteral("cmdExtraTime"));
        cmdExtraTime->setCaption(QStringLiteral("10 Seconds:  1 point"));
        cmdBuyLetter = new SSCommand(pnlBonus, QStringLiteral("cmdBuyLetter"));
        cmdBuyLetter->setCaption(QStringLiteral("Buy a Letter  :  5 points"));
        cmdUnusedLetters = new SSCommand(pnlBonus, QStringLiteral("cmdUnusedLetters"));
        cmdUnusedLetters->setCaption(QStringLiteral("Unused Boxes: 10 points"));
        cmdBonus = new SSCommand(this, QStringLiteral("cmdBonus"));
        // Hidden at first; setPoints shows it once the points reach the price of ten seconds.
        cmdBonus->setVisible(false);
    }

    // Indices arrive in the order BuyLetter clicks the path's boxes, so tests compare them with
    // lists built from box().
    void cmdBox_Click(int Index) override { clicks.append(Index); }

    // Cleared by the tests before each purchase, so one list holds exactly one replay.
    QList<int> clicks;
};

class tst_clsBonus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void creationCaptionsTheWordSearch();
    void costsAndCaptions_data();
    void costsAndCaptions();
    void pointsSetter();
    void pointsSetterFocusesAnEnabledEntry();
    void wordBonus_data();
    void wordBonus();
    void addBeyond32767Overflows();
    void extraTimeWithOnePoint();
    void unusedLetters();
    void buyingLettersOneByOne();
    void purchaseAfterEveryWordFound();
    void pathlessVerseWordIsTyped();
    void missedWordReplayIsFree();
    void boughtWordWithoutTraceIsReported_data();
    void boughtWordWithoutTraceIsReported();
    void panelCountdown_data();
    void panelCountdown();
    void wordTraceOnAndOff();

private:
    // The callbacks clsBonus is built with, in order: the collection `traces`, the player's trace,
    // the tracing switch, the random word draw and an erase call. The erase callback keeps only
    // its first argument, which the purchase tests expect to be 2 on every call.
    clsBonus::Links links()
    {
        return {[this]() -> clsWordTraces& { return traces; },
                [this]() -> clsWordTrace& { return playerTrace; },
                [this](bool on) { tracing = on; },
                [this] {
                    // Each draw is counted, so tests can check that a bought word is drawn once
                    // and reused until setBuyWord clears it. Once the queue is empty, a draw
                    // returns an empty QString.
                    ++randomDraws;
                    return randomWords.isEmpty() ? QString() : randomWords.takeFirst();
                },
                [this](int16_t button, int16_t, float, float) { erases.append(button); }};
    }
    // The same numbering cmdBox_Click receives, so expected click lists can be written as grid
    // coordinates.
    int box(int16_t x, int16_t y) const { return gGrid->GridIndex(x, y); }
    // The focus test needs a shown, active window, because QApplication::focusWidget is only set
    // for an active one.
    void showWindow()
    {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    // Also counts focus inside the control, because a composite control may pass focus to one of
    // its children.
    static bool hasFocus(QWidget* control)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == control || control->isAncestorOf(focus));
    }

    EngineFixture fixture;
    std::unique_ptr<BonusWindow> w;
    std::unique_ptr<rt::MsgBoxAnswerer> boxes;
    std::unique_ptr<clsBonus> bonus;
    // The word paths BuyLetter looks words up in; init fills it with keyed GRACE and SIN.
    clsWordTraces traces;
    // Reset in init and again in cleanup, so a trace drawn by one test does not reach the next
    // grid.
    clsWordTrace playerTrace;
    bool tracing = false;
    // Words the draw callback hands out, first in first out.
    QStringList randomWords;
    int randomDraws = 0;
    QList<int> erases;
    // cleanup compares the number of error boxes shown with this value; tests that expect one
    // report set it to 1.
    int expectedErrorBoxes = 0;
};

// Order matters: the grid is initialized on the window before clsBonus is built, because its
// constructor already rewrites the window's captions, and bonus is built last so its links see the
// reset fields.
void tst_clsBonus::init()
{
    fixture.reset();
    EngineFixture::storeMeasuredSpeed();
    w = std::make_unique<BonusWindow>();
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    QVERIFY(gGrid->Initialize(*w));
    traces.RemoveAll();
    // GRACE runs diagonally from (2,2) to (4,4) and then right to (6,4); SIN runs down from (9,1)
    // and then diagonally to (10,3). The false argument adds each one keyed by its word.
    traces.Add(makeTrace(QStringLiteral("GRACE"), {{2, 2}, {3, 3}, {4, 4}, {5, 4}, {6, 4}}), false);
    traces.Add(makeTrace(QStringLiteral("SIN"), {{9, 1}, {9, 2}, {10, 3}}), false);
    playerTrace = clsWordTrace();
    tracing = false;
    randomWords.clear();
    randomDraws = 0;
    erases.clear();
    expectedErrorBoxes = 0;
    bonus = std::make_unique<clsBonus>(links());
}

void tst_clsBonus::cleanup()
{
    // Checked before teardown, while the answerer still holds the count; bonus goes first, since
    // its links point into this object.
    QCOMPARE(errorBoxes(*boxes), expectedErrorBoxes);
    bonus.reset();
    playerTrace = clsWordTrace();
    gGrid.reset();
    boxes.reset();
    w.reset();
}

// Building clsBonus applies the word-search prices of 1, 2 and 5 points, starts at 0 points with
// no bought word, and shows version 100 as "1.00".
void tst_clsBonus::creationCaptionsTheWordSearch()
{
    QCOMPARE(w->cmdExtraTime->Caption(), QStringLiteral("10 Seconds  :  1 point"));
    QCOMPARE(w->cmdBuyLetter->Caption(), QStringLiteral("Buy a Letter  :  2 points"));
    QCOMPARE(w->cmdUnusedLetters->Caption(), QStringLiteral("Unused Boxes:  5 points"));
    QCOMPARE(bonus->Points(), int16_t(0));
    QCOMPARE(bonus->BuyWord(), QString());
    QCOMPARE(bonus->VersionInt(), int16_t(100));
    QCOMPARE(bonus->VersionStr(), QStringLiteral("1.00"));
}

// One row per game, with the prices listed in caption order.
void tst_clsBonus::costsAndCaptions_data()
{
    QTest::addColumn<bool>("memorize");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<int>>("prices"); // extra time, a letter, unused boxes
    QTest::newRow("word search") << false
                                 << QStringList{"10 Seconds  :  1 point", "Buy a Letter  :  2 points",
                                                "Unused Boxes:  5 points"}
                                 << QList<int>{1, 2, 5};
    QTest::newRow("verse memorisation") << true
                                        << QStringList{"10 Seconds  :  2 point", "Buy a Letter  :  3 points",
                                                       "Unused Boxes:  10 points"}
                                        << QList<int>{2, 3, 10};
}

void tst_clsBonus::costsAndCaptions()
{
    QFETCH(bool, memorize);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, prices);
    // From the other game's prices, so that every caption changes.
    memorize ? bonus->SearchBonusCost() : bonus->MemorizeBonusCost();
    // The second call sets the prices under test; the first guarantees that every caption has to
    // change.
    memorize ? bonus->MemorizeBonusCost() : bonus->SearchBonusCost();
    QCOMPARE(w->cmdExtraTime->Caption(), captions[0]);
    QCOMPARE(w->cmdBuyLetter->Caption(), captions[1]);
    QCOMPARE(w->cmdUnusedLetters->Caption(), captions[2]);
    // Each price is the threshold of what it buys.
    for (int price : prices) {
        // Each price is checked one point below it and exactly at it. For example, the word-search
        // letter price is 2: with 1 point cmdBuyLetter is disabled and with 2 it is enabled, while
        // the other controls follow their own prices.
        for (int points : {price - 1, price}) {
            bonus->setPoints(int16_t(points));
            QCOMPARE(w->cmdBonus->Visible(), points >= prices[0]);
            QCOMPARE(w->cmdBuyLetter->Enabled(), points >= prices[1]);
            QCOMPARE(w->cmdUnusedLetters->Enabled(), points >= prices[2]);
            // The time button itself is never disabled; the visibility of cmdBonus takes its
            // place.
            QVERIFY(w->cmdExtraTime->Enabled());
        }
    }
}

void tst_clsBonus::pointsSetter()
{
    // 7 points: the label shows them, and the bonus button is shown with the active style.
    bonus->setPoints(7);
    QCOMPARE(w->lblBonus->Caption(), QStringLiteral("7"));
    QVERIFY(w->cmdBonus->Visible());
    QCOMPARE(w->cmdBonus->ButtonStyle(), int(forms::ssActiveButton));
    // At or above the price of time the panel stays as it is, closed or open.
    QVERIFY(!w->pnlBonus->Visible());
    // setBonusOn opens the panel with a countdown of 5 ticks, and 3 points still cover the price
    // of time.
    bonus->setBonusOn(5);
    bonus->setPoints(3);
    QVERIFY(w->pnlBonus->Visible());
    // Below it the button and the panel go at once.
    bonus->setPoints(0);
    QCOMPARE(w->lblBonus->Caption(), QStringLiteral("0"));
    QVERIFY(!w->cmdBonus->Visible());
    QCOMPARE(w->cmdBonus->ButtonStyle(), int(forms::ssNormalButton));
    QVERIFY(!w->pnlBonus->Visible());
    // Negative points are shown as they are; only BonusOff puts them back to 0, label included.
    bonus->setPoints(-4);
    QCOMPARE(w->lblBonus->Caption(), QStringLiteral("-4"));
    bonus->BonusOff();
    QCOMPARE(bonus->Points(), int16_t(0));
    QCOMPARE(w->lblBonus->Caption(), QStringLiteral("0"));
}

// setPoints moves the focus to txtWord, but only while that box is enabled; otherwise the focus
// stays where it was.
void tst_clsBonus::pointsSetterFocusesAnEnabledEntry()
{
    showWindow();
    w->cboBibleVersion->SetFocus();
    w->txtWord->setEnabled(false);
    bonus->setPoints(2);
    QVERIFY(hasFocus(w->cboBibleVersion));
    w->txtWord->setEnabled(true);
    bonus->setPoints(3);
    QVERIFY(hasFocus(w->txtWord));
}

// Words under three letters earn nothing, and from three letters on the points are the length
// minus 2: SIN gives 3 - 2 = 1 and SALVATOR gives 8 - 2 = 6.
void tst_clsBonus::wordBonus_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("points");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("one letter") << "A" << 0;
    QTest::newRow("two letters") << "AB" << 0;
    QTest::newRow("three letters") << "SIN" << 1;
    QTest::newRow("eight letters") << "SALVATOR" << 6;
}

void tst_clsBonus::wordBonus()
{
    QFETCH(QString, word);
    QFETCH(int, points);
    QCOMPARE(bonus->WordBonus(word), int16_t(points));
}

void tst_clsBonus::addBeyond32767Overflows()
{
    // Add updates the label as well as the points.
    bonus->Add(3);
    QCOMPARE(bonus->Points(), int16_t(3));
    QCOMPARE(w->lblBonus->Caption(), QStringLiteral("3"));
    bonus->setPoints(32767);
    int raised = 0;
    try {
        // 32767 is the int16_t maximum, so one more point raises the overflow error.
        bonus->Add(1);
    } catch (const rt::Error& e) {
        raised = e.Number;
    }
    QCOMPARE(raised, int(rt::errOverflow));
    // The failed Add leaves the points at their old value.
    QCOMPARE(bonus->Points(), int16_t(32767));
}

// At the word-search prices 1 point buys only time. ExtraTime adds 10 to mlStartTime (40000
// becomes 40010), resets the flash shape and spends the point, and with 0 points the button and
// the panel go.
void tst_clsBonus::extraTimeWithOnePoint()
{
    bonus->setPoints(1);
    QVERIFY(w->cmdBonus->Visible());
    QVERIFY(!w->cmdBuyLetter->Enabled());
    QVERIFY(!w->cmdUnusedLetters->Enabled());
    bonus->setBonusOn(5);
    w->mlStartTime = 40000;
    w->shpFlash->setDrawMode(forms::vbMaskPenNot);
    bonus->ExtraTime();
    QCOMPARE(w->mlStartTime, 40010);
    QCOMPARE(w->shpFlash->DrawMode(), int(forms::vbNop));
    QCOMPARE(bonus->Points(), int16_t(0));
    QVERIFY(!w->cmdBonus->Visible());
    QVERIFY(!w->pnlBonus->Visible());
}

void tst_clsBonus::unusedLetters()
{
    // Marks all 10 by 10 boxes as used, except the two set back to 0 below.
    for (int16_t x = 1; x <= 10; ++x)
        for (int16_t y = 1; y <= 10; ++y) G::BoxUsage(*gGrid)(x, y) = 1;
    G::BoxUsage(*gGrid)(2, 3) = 0;
    G::BoxUsage(*gGrid)(7, 9) = 0;
    bonus->setPoints(6);
    // Costs 5 at the word-search prices, so 6 points leave 1.
    bonus->UnusedLetters();
    QList<Box> shown;
    for (int16_t x = 1; x <= 10; ++x)
        for (int16_t y = 1; y <= 10; ++y)
            if (G::BoxTransparent(*gGrid)(x, y)) shown.append({x, y});
    QCOMPARE(shown, (QList<Box>{{2, 3}, {7, 9}}));
    // A box made transparent gets a picture, while its used neighbour (2,4) has none.
    QVERIFY(!w->cmdBox(box(2, 3))->Picture().isNull());
    QVERIFY(w->cmdBox(box(2, 4))->Picture().isNull());
    QCOMPARE(bonus->Points(), int16_t(1));
}

// The drawn "grace" finds the GRACE trace, because lookups by word ignore case. Each purchase
// replays the path from its start one box longer, up to the whole five boxes. The sixth purchase
// still replays five boxes and still costs 2, so 20 points become 8.
void tst_clsBonus::buyingLettersOneByOne()
{
    const QList<int> grace{box(2, 2), box(3, 3), box(4, 4), box(5, 4), box(6, 4)};
    randomWords = QStringList{"grace", "SIN"};
    bonus->setPoints(20);
    for (int bought = 1; bought <= 6; ++bought) {
        w->clicks.clear();
        erases.clear();
        bonus->BuyLetter();
        // The path from its start, one box more each time, the whole word at most.
        QCOMPARE(w->clicks, grace.mid(0, std::min(bought, 5)));
        QCOMPARE(erases, QList<int>{2});
        QCOMPARE(bonus->Points(), int16_t(20 - 2 * bought));
    }
    // One draw for six purchases: the bought word is kept between them.
    QCOMPARE(randomDraws, 1);
    QCOMPARE(bonus->BuyWord(), QStringLiteral("grace"));

    // An accepted word clears the bought word: the next purchase draws anew.
    bonus->setBuyWord(QString());
    w->clicks.clear();
    // The cleared word forces a second draw, which gives SIN; its first box is (9,1), and 8 - 2
    // leaves 6 points.
    bonus->BuyLetter();
    QCOMPARE(randomDraws, 2);
    QCOMPARE(w->clicks, QList<int>{box(9, 1)});
    QCOMPARE(bonus->Points(), int16_t(6));
}

void tst_clsBonus::purchaseAfterEveryWordFound()
{
    // randomWords is empty, so the draw yields no word. Nothing is clicked, erased or charged, and
    // no error box is shown, because cleanup expects none.
    bonus->setPoints(5);
    bonus->BuyLetter();
    QCOMPARE(randomDraws, 1);
    QVERIFY(w->clicks.isEmpty());
    QVERIFY(erases.isEmpty());
    QCOMPARE(bonus->Points(), int16_t(5));
    QCOMPARE(w->lblBonus->Caption(), QStringLiteral("5"));
}

// At the memorisation prices a letter costs 3. The verse word has no path, so each purchase types
// the word so far into txtWord instead of clicking boxes. The text it replaces is dropped, and the
// letters keep the case of the trace "Grace" rather than that of the drawn "grace". Two purchases
// leave 9 - 6 = 3 points.
void tst_clsBonus::pathlessVerseWordIsTyped()
{
    bonus->MemorizeBonusCost();
    traces.RemoveAll();
    // Added unkeyed and without boxes, so its Index is 0.
    traces.Add(makeTrace(QStringLiteral("Grace")), true);
    randomWords = QStringList{"grace"};
    showWindow();
    w->txtWord->setText(QStringLiteral("xyz"));
    bonus->setPoints(9);
    bonus->BuyLetter();
    QCOMPARE(w->txtWord->Text(), QStringLiteral("G"));
    bonus->BuyLetter();
    QCOMPARE(w->txtWord->Text(), QStringLiteral("Gr"));
    QVERIFY(w->clicks.isEmpty());
    QCOMPARE(erases, (QList<int>{2, 2}));
    QCOMPARE(bonus->Points(), int16_t(3));
}

// Passing a word replays its whole path in one call, without a draw and without a charge; "sin"
// matches SIN regardless of case.
void tst_clsBonus::missedWordReplayIsFree()
{
    bonus->setPoints(4);
    bonus->BuyLetter(QStringLiteral("sin"));
    QCOMPARE(w->clicks, (QList<int>{box(9, 1), box(9, 2), box(10, 3)}));
    QCOMPARE(erases, QList<int>{2});
    // Another missed word: its whole path at once as well.
    w->clicks.clear();
    bonus->BuyLetter(QStringLiteral("GRACE"));
    // The second replay starts from nothing: all five GRACE boxes, beginning at (2,2).
    QCOMPARE(w->clicks.size(), 5);
    QCOMPARE(w->clicks.first(), box(2, 2));
    QCOMPARE(randomDraws, 0);
    QCOMPARE(bonus->Points(), int16_t(4));
}

void tst_clsBonus::boughtWordWithoutTraceIsReported_data()
{
    QTest::addColumn<bool>("replay");
    QTest::newRow("purchase") << false;
    QTest::newRow("replay of a missed word") << true;
}

// A word with no trace, whether drawn or passed in, is reported through one error box and the log
// instead of being thrown; nothing is clicked and nothing is charged.
void tst_clsBonus::boughtWordWithoutTraceIsReported()
{
    QFETCH(bool, replay);
    bonus->setPoints(5);
    if (replay) {
        bonus->BuyLetter(QStringLiteral("LOST"));
    } else {
        randomWords = QStringList{"LOST"};
        bonus->BuyLetter();
    }
    // Set so that cleanup's own check of the box count passes.
    expectedErrorBoxes = 1;
    QCOMPARE(errorBoxes(*boxes), 1);
    QVERIFY(w->clicks.isEmpty());
    QCOMPARE(bonus->Points(), int16_t(5));
    // The log lines end in CRLF and empty lines are dropped. The header names the method and
    // version, the third line gives the error number and message, and the fourth a variable's
    // value; the second line is not checked.
    const QStringList report = fixture.log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(report.size(), 4);
    QCOMPARE(report[0], QStringLiteral("Wordglen.Wordglen.clsBonus.BuyLetter 1.00"));
    QCOMPARE(report[2], QStringLiteral("91:  Object variable or With block variable not set"));
    QCOMPARE(report[3], QStringLiteral("  x = 0"));
}

// With no change the panel closes on the tick equal to its count. A change of points restarts the
// countdown at 5 ticks whatever the count was, so it closes at 3 + 5 = 8 and at 1 + 5 = 6.
void tst_clsBonus::panelCountdown_data()
{
    QTest::addColumn<int>("ticks");       // the panel is opened for this many
    QTest::addColumn<int>("changeAfter"); // the points change after this tick (0: never)
    QTest::addColumn<int>("closesAt");
    QTest::newRow("five ticks") << 5 << 0 << 5;
    QTest::newRow("two ticks") << 2 << 0 << 2;
    QTest::newRow("points change after three") << 5 << 3 << 8;
    QTest::newRow("points change at the last moment") << 2 << 1 << 6;
}

void tst_clsBonus::panelCountdown()
{
    QFETCH(int, ticks);
    QFETCH(int, changeAfter);
    QFETCH(int, closesAt);
    bonus->setPoints(10);
    bonus->setBonusOn(ticks);
    QVERIFY(w->pnlBonus->Visible());
    // Before every tick the panel must still be open; the point is added right after the tick
    // named by changeAfter.
    for (int tick = 1; tick <= closesAt; ++tick) {
        QVERIFY2(w->pnlBonus->Visible(), qPrintable(QStringLiteral("closed before tick %1").arg(tick)));
        bonus->BonusCountDown();
        if (tick == changeAfter) bonus->Add(1);
    }
    QVERIFY(!w->pnlBonus->Visible());
    // No countdown left: a tick changes nothing.
    w->pnlBonus->setVisible(true);
    bonus->BonusCountDown();
    QVERIFY(w->pnlBonus->Visible());
}

// WordTraceOn sets the tracing switch through its link and empties the player's trace with
// Highlight on. WordTraceOff turns the switch off, empties the trace, turns Highlight off and
// removes only the trace's own marks.
void tst_clsBonus::wordTraceOnAndOff()
{
    auto marked = [](int16_t x, int16_t y) { return G::BoxHighlight(*gGrid)(x, y); };
    // The search's working path, not drawn; one box marked by someone else.
    gGrid->Mirror(int16_t(1), int16_t(1), gGrid->gdHighlightOn());
    // Built without Highlight, so this path is not drawn; WordTraceOn then empties it without
    // unmarking (1,1).
    playerTrace = makeTrace(QStringLiteral("AT"), {{1, 1}, {2, 1}});
    bonus->WordTraceOn();
    QVERIFY(tracing);
    QVERIFY(playerTrace.Highlight());
    QCOMPARE(playerTrace.Index(), int16_t(0));
    QCOMPARE(playerTrace.Word(), QString());
    // On the way in nothing is drawn.
    QVERIFY(marked(1, 1));

    // With Highlight on, each accepted box is marked as it is added; (4,3) is one step to the
    // right of (3,3).
    playerTrace.AddCharacter(QStringLiteral("S"), 3, 3);
    playerTrace.AddCharacter(QStringLiteral("O"), 4, 3);
    QVERIFY(marked(3, 3) && marked(4, 3));
    bonus->WordTraceOff();
    QVERIFY(!tracing);
    QVERIFY(!playerTrace.Highlight());
    QCOMPARE(playerTrace.Index(), int16_t(0));
    QCOMPARE(playerTrace.Word(), QString());
    // On the way out the player's marks are removed, and only those.
    QVERIFY(!marked(3, 3) && !marked(4, 3));
    QVERIFY(marked(1, 1));
}

QTEST_MAIN(tst_clsBonus)
#include "tst_clsBonus.moc"
