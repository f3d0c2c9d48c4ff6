// The main window: its controls as the engine finds them, the window after
// a start, the handlers wired to what the program has, and what the player
// can reach while a board is built or a game is played.
#include <QLineEdit>
#include <QTabBar>

#include "HelpWindow.h"
#include "ModalWindow.h"
#include "MsgBox.h"
#include "PlayerActions.h"
#include "ProgramFolder.h"
#include "WinHelp.h"
#include "clsGrid.h"
#include "frmSelectBooks.h"

using namespace forms;

class TestFrmMain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init() { mFolder->reset(); }
    void cleanup() { stopWatching(); }
    void everyControlFilled();
    void boxLayout_data();
    void boxLayout();
    void designState();
    void startShowsGreeting();
    void tabsAndBoxClicks();
    void spaceAfterTabClickEndsNothing();
    void helpAndQuit();
    void selectBooksButton();
    void lostFocusPaintsBack_data();
    void lostFocusPaintsBack();
    void aboutBox();
    void messages_data();
    void messages();
    void versions();
    void readyPanelTakesNoWord_data();
    void readyPanelTakesNoWord();
    void coveredTabsOutOfReach_data();
    void coveredTabsOutOfReach();
    void gameOptionsWaitForTheGame_data();
    void gameOptionsWaitForTheGame();
    void translationReachesTheWords();

private:
    // Boards of A's in both translations: the Gospels of the KJV hold AAA
    // and AAAA, those of the WEB AAAAA; the verse of category "Triple" is
    // "aaa aaaa".
    void boardsOfAs()
    {
        // Runs before RunningProgram starts in every test that uses it, because the start already
        // fills the word list from the database: translationReachesTheWords finds aaa and aaaa in
        // it right after starting.
        ProgramFolder::execute(mFolder->database(),
                               "UPDATE \"KJV-Histogram\" SET RandomRange = 10000;"
                               "UPDATE \"WEB-Histogram\" SET RandomRange = 10000;"
                               "INSERT INTO KJV VALUES (40, 'aaa'), (41, 'aaaa');"
                               "INSERT INTO WEB VALUES (42, 'aaaaa');"
                               "INSERT INTO Verses (Category, VerseName, Verse) VALUES ('Triple', 'Test 1:1', 'aaa aaaa');");
    }
    // The window shown and holding the keyboard, the verse's category chosen.
    static void showForPlay(frmMain& w)
    {
        // The window is shown and activated before the wait, so that later key clicks sent to
        // QApplication::focusWidget() land in it. The category list saved holds an empty first
        // entry and then "Triple", the category of the verse boardsOfAs inserts.
        w.Show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QStringList categories{QString(), "Triple"};
        gGrid->CategoriesSave(categories);
    }
    // The words of the game the build made, in capitals, sorted.
    static QStringList gameWords()
    {
        QStringList words;
        // mWordTraces counts from 1 to Count(), hence the <=. Upper-casing and sorting make the
        // result independent of the build's order and case, e.g. {"AAA", "AAAA"} for the KJV
        // boards.
        for (int16_t i = 1; i <= gGrid->mWordTraces.Count(); ++i) words << gGrid->mWordTraces.Item(i)->Word().toUpper();
        words.sort();
        return words;
    }

    std::unique_ptr<ProgramFolder> mFolder;
};

void TestFrmMain::everyControlFilled()
{
    // A bare frmMain with no program run, so every control must already exist once the window is
    // constructed.
    frmMain w;
    // What the engine drives: each pointer filled, with the control of its name.
    const std::vector<std::pair<const char*, QObject*>> controls = {
#define CONTROL(name) {#name, w.name}
        CONTROL(pnlGridPanel),   CONTROL(picBackground),  CONTROL(pnlReady),         CONTROL(txtInstructions),
        CONTROL(cmdPlay),        CONTROL(chkStopShowing), CONTROL(pnlBonusScore),    CONTROL(pnlStatus),
        CONTROL(pnlMessage),     CONTROL(pnlProgress),    CONTROL(lstWordsFound),    CONTROL(pnlSkeleton),
        CONTROL(txtSkeleton),    CONTROL(pnlStopSearch),  CONTROL(SSFrame2),         CONTROL(txtWord),
        CONTROL(txtWordsFound),  CONTROL(pnlWordsFound),  CONTROL(txtWordCount),     CONTROL(tabMode),
        CONTROL(pnlTimer),       CONTROL(picTimer),       CONTROL(shpFlash),         CONTROL(lblTime),
        CONTROL(lblScore),       CONTROL(lblBonus),       CONTROL(pnlBonus),         CONTROL(cmdExtraTime),
        CONTROL(cmdBuyLetter),   CONTROL(cmdUnusedLetters), CONTROL(pnlWordsNotFound), CONTROL(lstWordsNotFound),
        CONTROL(cmdOK),          CONTROL(pnlGameName),    CONTROL(cboBibleVersion),  CONTROL(cmdSelectBooks),
        CONTROL(cmdVerses),      CONTROL(cmdOptions),     CONTROL(cmdStart),         CONTROL(cmdMemorize),
        CONTROL(cboGame),        CONTROL(cboPicture),     CONTROL(cmdClear),         CONTROL(cmdPaint),
        CONTROL(cmdInvert),      CONTROL(cmdLoad),        CONTROL(cmdSave),          CONTROL(cmdHelp),
        CONTROL(cmdAbout),       CONTROL(cmdStop),        CONTROL(cmdBonus),         CONTROL(cmdExit),
        CONTROL(Timer1),         CONTROL(StopWatch),      CONTROL(CommonDialog1),    CONTROL(picClip),
#undef CONTROL
    };
    // Each entry must be non-null, its objectName must equal the member's own name (made text by
    // the macro's #name), and controls() must list it. The name is the failure message.
    for (const auto& [name, control] : controls) {
        QVERIFY2(control, name);
        QCOMPARE(control->objectName(), QString(name));
        QVERIFY2(w.controls().contains(control), name);
    }
    // The letter boxes form a control array of 100 from index 1, so cmdBox(1) to cmdBox(100) cover
    // the 10 by 10 board. cmdMessage holds two buttons, each with a 32-pixel-wide picture.
    QCOMPARE(w.cmdBox.Count(), 100);
    QCOMPARE(w.cmdBox.LBound(), 1);
    QCOMPARE(w.cmdMessage.Count(), 2);
    QCOMPARE(w.cmdMessage(2)->Index(), 2);
    QVERIFY(w.cmdMessage(1)->Picture().width() == 32 && w.cmdMessage(2)->Picture().width() == 32);
}

void TestFrmMain::boxLayout_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QRect>("pixels"); // in picBackground, whose scale is pixels
    // Box n sits in column (n - 1) % 10 and row (n - 1) / 10, 24 pixels apart after a 24-pixel
    // margin. For box 55, (55 - 1) % 10 = 4 gives left 24 + 4 x 24 = 120, and (55 - 1) / 10 = 5
    // gives top 24 + 5 x 24 = 144.
    QTest::newRow("1, top left") << 1 << QRect(24, 24, 25, 25);
    QTest::newRow("10, top right") << 10 << QRect(240, 24, 25, 25);
    QTest::newRow("11, second row") << 11 << QRect(24, 48, 25, 25);
    QTest::newRow("55, column 5 of row 6") << 55 << QRect(120, 144, 25, 25);
    QTest::newRow("100, bottom right") << 100 << QRect(240, 240, 25, 25);
}

void TestFrmMain::boxLayout()
{
    QFETCH(int, box);
    QFETCH(QRect, pixels);
    frmMain w;
    SSCommand* b = w.cmdBox(box);
    QCOMPARE(b->parentWidget(), static_cast<QWidget*>(w.picBackground));
    // The engine's Left, Top, Width and Height are read as whole pixels and must give the same
    // rectangle as Qt's geometry, since the parent's scale is pixels.
    QCOMPARE(QRect(int(b->Left()), int(b->Top()), int(b->Width()), int(b->Height())), pixels);
    QCOMPARE(b->geometry(), pixels);
    QCOMPARE(b->Caption(), QString("A"));
}

void TestFrmMain::designState()
{
    frmMain w;
    // The state as designed, read from a window that was never started: caption, pixel scale and
    // size in the window's own units.
    QCOMPARE(w.Caption(), QString("Quorvane Lumenfold"));
    QCOMPARE(w.ScaleMode(), int(vbPixels));
    QCOMPARE(QSizeF(w.Width(), w.Height()), QSizeF(7290, 6570));
    // Hidden until the engine shows them.
    for (Control* c : std::initializer_list<Control*>{w.pnlReady, w.pnlBonusScore, w.pnlStatus, w.pnlMessage,
                                                     w.pnlProgress, w.pnlSkeleton, w.pnlStopSearch, w.pnlTimer,
                                                     w.pnlBonus, w.pnlWordsNotFound, w.cmdStop, w.cmdBonus})
        QVERIFY2(!c->Visible(), qPrintable(c->objectName()));
    QVERIFY(!w.txtWord->Enabled());
    QVERIFY(w.cmdExit->Visible() && w.cmdExit->Enabled());
    // Timer1 ticks every 250 ms and StopWatch every 5000 ms, and both start off;
    // readyPanelTakesNoWord sees Timer1 switched on by Play.
    QCOMPARE(w.Timer1->Interval(), 250);
    QVERIFY(!w.Timer1->Enabled());
    QCOMPARE(w.StopWatch->Interval(), 5000);
    QVERIFY(!w.StopWatch->Enabled());
    QCOMPARE(w.shpFlash->DrawMode(), int(vbNop));
    QCOMPARE(w.picTimer->Picture().size(), QSize(163, 289));
    QCOMPARE(w.picClip->Picture().size(), QSize(289, 289));
    // The clip picture is cut into rows times columns = 144 cells.
    QCOMPARE(w.picClip->Rows() * w.picClip->Cols(), 144);
    QVERIFY(w.picBackground->Picture().isNull());
    // Tabs count from 0, so the third tab, index 2, is Help.
    QCOMPARE(w.tabMode->Tabs(), 3);
    QCOMPARE(w.tabMode->TabCaption(2), QString("Help"));
}

void TestFrmMain::startShowsGreeting()
{
    // The answerer is made before the program, so it records every message box the start raises;
    // an empty log means the start asked nothing.
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    QVERIFY(program->isLoaded());
    QVERIFY(answerer.log().empty());
    // A start ends on tab 0, which tabsAndBoxClicks shows to be game mode 0, with the game named
    // Custom and both translations listed.
    QCOMPARE(program->tabMode->Tab(), 0);
    QCOMPARE(program->pnlGameName->Caption(), QString("Custom"));
    QCOMPARE(program->cboBibleVersion->ListCount(), 2);
    QCOMPARE(program->cboBibleVersion->List(0), QString("King James Version"));
    QCOMPARE(program->cboBibleVersion->List(1), QString("World English Bible"));

    // The greeting on rows 2, 4, 6, 8 and 10; the rows between are blank.
    const QStringList greeting{"MAY THIS", "GAME BRING", "PRAISE AND", "GLORY TO", "GOD!"};
    // Each row is read from boxes (y - 1) x 10 + x. Row 4 is boxes 31 to 40, and since 4 is even
    // it must trim to greeting[4 / 2 - 1], "GAME BRING"; odd rows must trim to empty.
    for (int y = 1; y <= 10; ++y) {
        QString row;
        for (int x = 1; x <= 10; ++x) row += program->cmdBox((y - 1) * 10 + x)->Caption();
        QCOMPARE(row.trimmed().toUpper(), y % 2 ? QString() : greeting[y / 2 - 1]);
    }

    // The book selection is loaded, hidden, and the Gospels' words are the word list.
    auto* books = qobject_cast<frmSelectBooks*>(&program->frmSelectBooks());
    // Books 40 to 43 are the fixture's Gospels. The start makes their KJV words the word list, and
    // the hidden book window's count shows its size.
    QVERIFY(books->isLoaded() && !books->isVisible());
    const QStringList gospels = kjvWordsOf(bookRange(40, 43));
    QCOMPARE(mFolder->wordList(), gospels);
    QCOMPARE(books->txtWordCount->Text(), QString::number(gospels.size()));
}

void TestFrmMain::tabsAndBoxClicks()
{
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    SSCommand* box = program->cmdBox(23);
    // No game and the Play tab: a click does nothing.
    box->setValue(true);
    // With no game running the click leaves the box shown and the mode at 0.
    QVERIFY(box->Visible());
    QCOMPARE(gGrid->GameMode(), int16_t(0));

    // The designer's tab: a click takes the box out of the design, which the Play tab then hides.
    program->tabMode->setTab(1);
    // Each tab sets GameMode to its own index: 1 after setTab(1), 2 after setTab(2), and 0 again
    // after setTab(0).
    QCOMPARE(gGrid->GameMode(), int16_t(1));
    box->setValue(true);
    program->tabMode->setTab(2);
    QCOMPARE(gGrid->GameMode(), int16_t(2));
    program->tabMode->setTab(0);
    QCOMPARE(gGrid->GameMode(), int16_t(0));
    // Box 23, clicked on the designer's tab, is hidden back on the Play tab, while box 24, never
    // clicked, stays shown.
    QVERIFY(!box->Visible());
    QVERIFY(program->cmdBox(24)->Visible());
    QVERIFY(answerer.log().empty());
}

void TestFrmMain::spaceAfterTabClickEndsNothing()
{
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    program->Show();
    QVERIFY(QTest::qWaitForWindowActive(&program.window()));
    auto* bar = program->tabMode->findChild<QTabBar*>();
    // Each other tab is clicked with the mouse and left again through tab 0. A Space goes to the
    // tab control the click focused, and after every key the program must still be loaded.
    for (int tab : {1, 0, 2, 0}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCOMPARE(program->tabMode->Tab(), tab);
        QVERIFY(program->tabMode->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(program->isLoaded());
    }
    QVERIFY(answerer.log().empty());
}

void TestFrmMain::helpAndQuit()
{
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    program->cmdHelp->setValue(true);
    // A QPointer reads null once its window is deleted, so the check after exit holds whether the
    // help window is deleted or only hidden.
    QPointer<help::HelpWindow> window = help::helpWindow(&program.window());
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->topic(), QString("contents"));
    // Unloading the main window closes the help it opened.
    program.exit();
    QVERIFY(!help::helpWindow(&program.window()));
    QVERIFY(!window || !window->isVisible());
    QVERIFY(answerer.log().empty());
}

void TestFrmMain::selectBooksButton()
{
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    // The usual colour is kept first, so the check after the window closes compares against it and
    // not against a fixed value.
    const int normal = program->cmdSelectBooks->ForeColor();
    program->cmdSelectBooks->setForeColor(vbRed); // as the engine paints it when a game cannot start
    QString caption;
    // The callback runs while the modal book window is up. It reads the caption of book 66 and
    // presses the window's exit button, which lets setValue(true) below return.
    whenShown("frmSelectBooks", [&](QWidget* window) {
        auto* books = static_cast<frmSelectBooks*>(window);
        caption = books->chkBook(66)->Caption();
        books->cmdExit->setValue(true);
    });
    program->cmdSelectBooks->setValue(true);
    // Shown modally with the names of the chosen translation, and hidden again by OK.
    QCOMPARE(caption, QString("KJV Book 66"));
    // The caption carried the KJV prefix of the selected translation. Once exit has hidden the
    // window, the button is painted back from red.
    QVERIFY(!program->frmSelectBooks().isVisible());
    QCOMPARE(program->cmdSelectBooks->ForeColor(), normal);
    QVERIFY(answerer.log().empty());
}

void TestFrmMain::lostFocusPaintsBack_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cmdSelectBooks") << "cmdSelectBooks";
    QTest::newRow("cmdVerses") << "cmdVerses";
    QTest::newRow("cmdOptions") << "cmdOptions";
}

void TestFrmMain::lostFocusPaintsBack()
{
    QFETCH(QString, button);
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    auto* b = program->findChild<SSCommand*>(button);
    const int normal = b->ForeColor();
    b->setForeColor(vbRed);
    // LostFocus is emitted directly, with no real focus move, so only the handler's repainting is
    // tested.
    emit b->LostFocus();
    QCOMPARE(b->ForeColor(), normal);
    // Verses and Options paint back before their windows show.
    if (button == "cmdSelectBooks") return;
    // selectBooksButton covers that button's click, so only Verses and Options go on to be clicked
    // while red.
    b->setForeColor(vbRed);
    int whileShown = vbRed;
    // The colour is sampled inside the shown window's callback, so a button painted back only
    // after its window closed would fail the whileShown check.
    whenShown(button == "cmdOptions" ? "frmOptions" : "frmVerses", [&](QWidget* window) {
        whileShown = b->ForeColor();
        window->findChild<QObject*>("cmdExit")->setProperty("Value", true);
    });
    b->setValue(true);
    QCOMPARE(b->ForeColor(), normal);
    QCOMPARE(whileShown, normal);
    QVERIFY(answerer.log().empty());
}

void TestFrmMain::aboutBox()
{
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    QString name;
    QString version;
    // The about box is read through properties by object name, then closed through its cmdExit so
    // the click handler returns.
    whenShown("frmAbout", [&](QWidget* about) {
        name = about->findChild<QObject*>("lblProgramName")->property("Caption").toString();
        version = about->findChild<QObject*>("lblProgramVersion")->property("Caption").toString();
        about->findChild<QObject*>("cmdExit")->setProperty("Value", true);
    });
    program->cmdAbout->setValue(true);
    QVERIFY2(name.contains("Wordglen"), qPrintable(name));
    QVERIFY2(version.contains("1.00.008"), qPrintable(version));
}

void TestFrmMain::messages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("believers") << 1 << "Message to Believers";
    QTest::newRow("unbelievers") << 2 << "Message to Unbelievers";
}

void TestFrmMain::messages()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    program->cmdMessage(index)->setValue(true);
    // The message window is not modal: the handler has returned with it open.
    Form* shown = nullptr;
    // The window is found by object name among the visible top-level widgets.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "frmMessage" && window->isVisible()) shown = qobject_cast<Form*>(window);
    QVERIFY(shown);
    QCOMPARE(shown->Caption(), caption);
    // Unloaded here so the message window does not outlive the test.
    shown->Unload();
    QVERIFY(answerer.log().empty());
}

void TestFrmMain::versions()
{
    frmMain w;
    // The window's version has two parts and the program's has three; aboutBox finds the longer
    // one in the about box.
    QCOMPARE(w.VersionStr(), QString("1.00"));
    QCOMPARE(ProgramVersionStr(), QString("1.00.008"));
}

void TestFrmMain::readyPanelTakesNoWord_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("word search") << "cmdStart";
    QTest::newRow("memorisation") << "cmdMemorize";
}

void TestFrmMain::readyPanelTakesNoWord()
{
    QFETCH(QString, start);
    boardsOfAs();
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    frmMain& w = program.window();
    showForPlay(w);
    // The start button comes from the data row, so word search and memorisation must both stop at
    // the ready panel.
    w.findChild<SSCommand*>(start)->setValue(true);
    // Only the KJV words AAA and AAAA go into the game; AAAAA is in the WEB table.
    QCOMPARE(gameWords(), (QStringList{"AAA", "AAAA"}));
    QVERIFY(w.pnlReady->Visible());

    // A word typed and entered on the ready panel, also after a click on the
    // entry box, and a right click on a letter box: nothing counts.
    QTest::keyClicks(QApplication::focusWidget(), "aaa");
    // Keys go to whatever holds focus after the build, which is where a player's typing would
    // land.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The click lands on the box's text field, where a player clicks to type.
    QWidget* field = w.txtWord->findChild<QLineEdit*>();
    QVERIFY(field);
    click(field);
    QTest::keyClicks(QApplication::focusWidget(), "aaa");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A right click on box 1 is the third way of entering something before Play.
    click(w.cmdBox(1), Qt::RightButton);
    // Nothing counted: no word found, score and bonus 0, the list empty, and the clock stopped and
    // still at its full 03:00.
    QCOMPARE(w.txtWordsFound->Text(), QString("0"));
    QCOMPARE(w.lblScore->Caption(), QString("0"));
    QCOMPARE(w.lblBonus->Caption(), QString("0"));
    QCOMPARE(w.lstWordsFound->ListCount(), 0);
    QVERIFY(!w.Timer1->Enabled());
    QCOMPARE(w.lblTime->Caption(), QString("03:00"));
    QVERIFY(w.pnlReady->Visible());

    // Play starts the clock and hands the keyboard to the entry, where a word counts.
    click(w.cmdPlay);
    // Play switches Timer1 on and focuses txtWord, and the same "aaa" with Return now raises the
    // found count to 1.
    QVERIFY(w.Timer1->Enabled());
    QVERIFY(hasFocus(w.txtWord));
    QTest::keyClicks(QApplication::focusWidget(), "aaa");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(w.txtWordsFound->Text(), QString("1"));
    // The folder's log text is the failure message, so an unexpected box comes with what the
    // program logged.
    QVERIFY2(answerer.log().empty(), mFolder->logText().constData());
}

void TestFrmMain::coveredTabsOutOfReach_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("stopped");
    // Three moments of a game: before Play, with the clock running, and after Stop while the
    // missed words show.
    QTest::newRow("ready panel") << false << false;
    QTest::newRow("clock running") << true << false;
    QTest::newRow("missed words shown") << true << true;
}

void TestFrmMain::coveredTabsOutOfReach()
{
    QFETCH(bool, playing);
    QFETCH(bool, stopped);
    boardsOfAs();
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    frmMain& w = program.window();
    showForPlay(w);
    click(w.cmdStart);
    QVERIFY(w.pnlReady->Visible());
    if (playing) click(w.cmdPlay);
    if (stopped) click(w.cmdStop);
    // The missed-words panel must be visible exactly in the stopped row.
    QCOMPARE(w.pnlWordsNotFound->Visible(), stopped);

    // Tab walks the whole window from where the game put the keyboard and
    // never reaches a control under the clock panel or the missed words.
    QWidget* first = QApplication::focusWidget();
    // The walk starts wherever the game left focus and must come back to it.
    QVERIFY(first);
    QWidget* focus = first;
    int steps = 0;
    // The check comes before each Tab press, so the first control is checked as well as every one
    // reached. Focus must never be inside tabMode.
    do {
        QVERIFY2(!w.tabMode->isAncestorOf(focus), qPrintable(focus->objectName()));
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        QVERIFY(focus);
    } while (focus != first && ++steps < 300);
    // Tabbing must not have opened any window besides the main one.
    QCOMPARE(shownWindows(), QStringList{"frmMain"});
    QVERIFY2(answerer.log().empty(), mFolder->logText().constData());
}

void TestFrmMain::gameOptionsWaitForTheGame_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("building");
    // Four controls at two moments give eight rows. The translation combo opens no window, so its
    // window name is empty.
    for (bool building : {true, false}) {
        const char* when = building ? "during the build" : "during play";
        QTest::addRow("Select Bible Books %s", when) << "cmdSelectBooks" << "frmSelectBooks" << building;
        QTest::addRow("Select Verses %s", when) << "cmdVerses" << "frmVerses" << building;
        QTest::addRow("Options %s", when) << "cmdOptions" << "frmOptions" << building;
        QTest::addRow("translation %s", when) << "cboBibleVersion" << "" << building;
    }
}

void TestFrmMain::gameOptionsWaitForTheGame()
{
    QFETCH(QString, control);
    QFETCH(QString, window);
    QFETCH(bool, building);
    boardsOfAs();
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    frmMain& w = program.window();
    showForPlay(w);
    w.chkStopShowing->setValue(true);

    // Each window, were it shown, would change what the build reads: no book
    // at all, no direction, the second translation.
    bool shown = false;
    // A watcher is set only for rows that name a window; if it ever runs, shown records that the
    // window opened.
    if (!window.isEmpty())
        whenShown(window, [&](QWidget* shownWindow) {
            shown = true;
            // For the book window the watcher deselects the books and exits. For the others it
            // presses every child named cmdBox and exits.
            if (auto* books = qobject_cast<frmSelectBooks*>(shownWindow)) {
                books->cmdDeselectNew->setValue(true);
                books->cmdExit->setValue(true);
                return;
            }
            for (SSCommand* direction : shownWindow->findChildren<SSCommand*>("cmdBox")) direction->setValue(true);
            shownWindow->findChild<QObject*>("cmdExit")->setProperty("Value", true);
        });
    bool pressedDuringBuild = false;
    // press records whether it ran mid-build, judged by a disabled cmdExit and a visible
    // stop-search panel. It then picks entry 1 of the combo or clicks the button.
    const auto press = [&] {
        pressedDuringBuild = !w.cmdExit->Enabled() && w.pnlStopSearch->Visible();
        if (auto* list = w.findChild<ComboBox*>(control))
            list->setListIndex(1);
        else
            w.findChild<SSCommand*>(control)->setValue(true);
    };
    // During the build, press is queued on a zero timer, so it runs from the event loop that turns
    // while cmdStart's handler has not yet returned. Otherwise it runs after the start has
    // returned.
    if (building) QTimer::singleShot(0, press);
    w.cmdStart->setValue(true);
    if (!building) press();
    QCOMPARE(pressedDuringBuild, building);

    // Nothing opened, nothing changed: the game is the one the build made, whole.
    QVERIFY(!shown);
    // In both moments the guard holds: the translation still KJV, its two words in the game, a
    // count of 2, and the clock running on the full 180 seconds.
    QCOMPARE(w.cboBibleVersion->ListIndex(), 0);
    QCOMPARE(gGrid->BiblePrefix(), QString("KJV"));
    QCOMPARE(gameWords(), (QStringList{"AAA", "AAAA"}));
    QCOMPARE(w.txtWordCount->Text(), QString("2"));
    QVERIFY(w.Timer1->Enabled());
    QCOMPARE(gGrid->TimeLimit(), int16_t(180));
    QVERIFY2(answerer.log().empty(), mFolder->logText().constData());
    QVERIFY(mFolder->logText().isEmpty());
}

void TestFrmMain::translationReachesTheWords()
{
    boardsOfAs();
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    frmMain& w = program.window();
    showForPlay(w);
    auto* books = qobject_cast<frmSelectBooks*>(&w.frmSelectBooks());
    // The word list holds the Gospels' KJV words plus the aaa and aaaa that boardsOfAs inserted,
    // sorted to match.
    QStringList kjv = kjvWordsOf(bookRange(40, 43)) + QStringList{"aaa", "aaaa"};
    kjv.sort();
    QCOMPARE(mFolder->wordList(), kjv);

    // Each translation chosen: the word list holds the Gospels' words of that translation.
    const std::pair<int, QStringList> picks[] = {{1, {"Jesus", "aaaaa", "life"}}, {0, kjv}, {1, {"Jesus", "aaaaa", "life"}}};
    // Entries are picked 1, 0, 1, so both switches are checked, and going back to the KJV must
    // restore its full list.
    for (const auto& [entry, words] : picks) {
        w.cboBibleVersion->setListIndex(entry);
        QCOMPARE(mFolder->wordList(), words);
        QCOMPARE(books->txtWordCount->Text(), QString::number(words.size()));
    }
    // The next game is made of the World English Bible's words, and misses them.
    w.chkStopShowing->setValue(true);
    // After the switch, the start builds from the WEB words, so the game holds AAAAA alone. After
    // Stop, that word is listed as missed in lower case.
    click(w.cmdStart);
    QCOMPARE(gameWords(), QStringList{"AAAAA"});
    click(w.cmdStop);
    QCOMPARE(entries(*w.lstWordsNotFound), QStringList{"aaaaa"});
    QVERIFY2(answerer.log().empty(), mFolder->logText().constData());
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
