// The main window: its design, its load (the program's start-up), its
// shut-down and its event handlers.
#include "frmMain.h"

#include <QEvent>
#include <memory>

#include "ContextIDs.h"
#include "DesignPicture.h"
#include "DBEngine.h"
#include "DaoErrors.h"
#include "Events.h"
#include "Files.h"
#include "GameClock.h"
#include "MsgBox.h"
#include "Program.h"
#include "Settings.h"
#include "Text.h"
#include "clsDatabaseOperations.h"
#include "clsGrid.h"
#include "frmHighScores.h"
#include "frmOptions.h"
#include "frmSelectBooks.h"
#include "frmVerses.h"
#include "modMain.h"

using namespace forms;

namespace {

const QString kObject = QStringLiteral("frmMain");
const QString kDatabaseError = QStringLiteral("Database Error");
const QString kCrLf = QStringLiteral("\r\n");

SSCommand* makeButton(QWidget* container, const char* name, double left, double top, double width, double height,
                      const QString& caption, const QString& tip)
{
    auto* button = make<SSCommand>(container, name, left, top, width, height);
    button->setCaption(caption);
    button->setToolTipText(tip);
    return button;
}

// A panel that only captions the control beside it.
SSPanel* makeCaption(QWidget* container, const char* name, double left, double top, double width, double height,
                     const QString& caption)
{
    auto* panel = make<SSPanel>(container, name, left, top, width, height);
    panel->setCaption(caption);
    return panel;
}

TextBox* makeCount(QWidget* container, const char* name, double left, int color, const QString& tip)
{
    auto* box = make<TextBox>(container, name, left, 5520, 615, 315);
    box->setLocked(true);
    box->setAlignment(vbCenter);
    box->setForeColor(color);
    box->setBackColor(vbButtonFace);
    box->setText(QStringLiteral("0"));
    box->setToolTipText(tip);
    return box;
}

// The decorative groove across a tab page: a dark line with a light one beneath.
void makeGroove(QWidget* page, const char* name, double top)
{
    auto* dark = new Line(page, QLatin1String(name), 1);
    dark->place(120, top, 2415, top);
    dark->setBorderColor(vbButtonShadow);
    auto* light = new Line(page, QLatin1String(name), 2);
    light->place(120, top + 15, 2415, top + 15);
    light->setBorderColor(vb3DHighlight);
}

ListBox* makeWordList(QWidget* container, const char* name, double left, double top, double width, double height,
                      int columns, int color)
{
    auto* list = make<ListBox>(container, name, left, top, width, height);
    list->setColumns(columns);
    list->setForeColor(color);
    list->setBackColor(vbButtonFace);
    return list;
}

const char* const kInstructions =
    "The goal of the game is to find as many words as you can in the game grid before the time runs out. "
    "A word is traced through letter boxes that touch one another, and each box counts once in a word.\r\n"
    "\r\n"
    "1.  Trace a word by clicking its letters, one after another, with the left mouse button.\r\n"
    "2.  A right click on a letter box enters the word, just as the Enter key does.\r\n"
    "3.  Clicking the green box, the last letter of the word, erases that letter.\r\n"
    "4.  A right click on the background of the game grid erases the whole word.\r\n"
    "5.  You can also type the words on the keyboard and press Enter.\r\n"
    "6.  The words you find earn bonus points. Spend them with the \"Use Bonus\" button on more time, "
    "a letter, or a look at the boxes no word uses any more.\r\n"
    "7.  When the game is over, click the words you did not find to see them on the game grid.\r\n"
    "8.  Design game grids of your own on the \"Edit\" tab: click the boxes to take them out of the grid "
    "or to put them back, then save the design.\r\n"
    "9.  The \"Help\" tab opens the help window, the About box and two messages. The search directions "
    "in the options window decide which boxes count as touching.";

} // namespace

// Design

frmMain::frmMain()
{
    setObjectName(kObject);
    setCaption(QStringLiteral("Quorvane Lumenfold"));
    setBorderStyle(vbFixedDialog);
    setShowInTaskbar(false);
    setScaleMode(vbPixels);
    setAutoRedraw(true);
    setWidth(7290);
    setHeight(6570);
    setIcon(designPicture("Wordglen.png"));

    createBoardArea();
    createLowerArea();
    tabMode = make<SSTab>(this, "tabMode", 4680, 120, 2535, 4335);
    tabMode->setTabs(3);
    tabMode->SetTabCaption(0, QStringLiteral("Play"));
    tabMode->SetTabCaption(1, QStringLiteral("Edit"));
    tabMode->SetTabCaption(2, QStringLiteral("Help"));
    createPlayPage(tabMode->page(0));
    createEditPage(tabMode->page(1));
    createHelpPage(tabMode->page(2));
    // Both lie over the tab control.
    createClockPanel();
    createMissedWordsPanel();
    createBottomRow();
    // Shown while a board is built, the stop panel lies over the entry and the bottom row.
    pnlStopSearch->ZOrder(0);
    connectHandlers();
}

frmMain::~frmMain() = default;

void frmMain::createBoardArea()
{
    pnlGridPanel = makeCaption(this, "pnlGridPanel", 75, 75, 4425, 4425, QStringLiteral("Search Panel"));
    picBackground = make<PictureBox>(this, "picBackground", 120, 120, 4335, 4335);
    picBackground->setBorderStyle(0);
    picBackground->setScaleMode(vbPixels);
    picBackground->setFontName(QStringLiteral("MS Serif"));
    picBackground->setFontSize(8.25);

    for (int y = 1; y <= 10; ++y) {
        for (int x = 1; x <= 10; ++x) {
            const int k = (y - 1) * 10 + x;
            auto* box = cmdBox.add(new SSCommand(picBackground, QStringLiteral("cmdBox"), k));
            // 360 apart and 375 wide: neighbours overlap by 15.
            box->place(360 + 360 * (x - 1), 360 + 360 * (y - 1), 375, 375);
            box->setFontName(QStringLiteral("Times New Roman"));
            box->setFontSize(12);
            box->setFontBold(true);
            box->setCaption(QStringLiteral("A"));
        }
    }

    pnlReady = make<SSPanel>(picBackground, "pnlReady", 360, 360, 3615, 3615);
    pnlReady->setVisible(false);
    pnlReady->setAlignment(ssCenterTop);
    pnlReady->setCaption(QStringLiteral("The Game is now ready to Play!"));
    txtInstructions = make<TextBox>(pnlReady, "txtInstructions", 120, 330, 3375, 2460);
    txtInstructions->setMultiLine(true);
    txtInstructions->setScrollBars(vbVertical);
    txtInstructions->setLocked(true);
    txtInstructions->setBackColor(vbButtonFace);
    txtInstructions->setText(QString::fromLatin1(kInstructions));
    txtInstructions->setToolTipText(QStringLiteral("Click arrows to scroll text"));
    cmdPlay = makeButton(pnlReady, "cmdPlay", 120, 2880, 3375, 375, QStringLiteral("Click Here To Begin Playing!"),
                         QStringLiteral("Click to start playing the game"));
    chkStopShowing = make<SSCheck>(pnlReady, "chkStopShowing", 120, 3315, 3375, 255);
    chkStopShowing->setCaption(QStringLiteral("Stop showing this and just play !"));
    chkStopShowing->setToolTipText(QStringLiteral("Check this box to temporarily stop showing these instructions."));

    pnlBonusScore = make<SSPanel>(picBackground, "pnlBonusScore", 1320, 4005, 1695, 315);
    pnlBonusScore->setVisible(false);
    pnlBonusScore->setBevelOuter(ssInsetBevel);
    pnlBonusScore->setForeColor(RGB(0, 128, 0));
    pnlBonusScore->setToolTipText(QStringLiteral("Bonus for highlighted green outline"));
    pnlStatus = make<SSPanel>(picBackground, "pnlStatus", 360, 4035, 3615, 255);
    pnlStatus->setVisible(false);
    pnlStatus->setBevelOuter(ssInsetBevel);
    pnlStatus->setFloodType(ssLeftToRight);
    pnlStatus->setToolTipText(QStringLiteral("Build Progress Bar"));
    pnlMessage = make<SSPanel>(picBackground, "pnlMessage", 1560, 15, 1215, 315);
    pnlMessage->setVisible(false);
    pnlMessage->setBevelOuter(ssInsetBevel);
    pnlMessage->setForeColor(vbRed);
    pnlMessage->setToolTipText(QStringLiteral("Message Bar"));
    pnlProgress = make<SSPanel>(picBackground, "pnlProgress", 60, 720, 255, 2895);
    pnlProgress->setVisible(false);
    pnlProgress->setBevelOuter(ssInsetBevel);
    pnlProgress->setFloodType(ssBottomToTop);
    pnlProgress->setFloodShowPct(false);
    pnlProgress->setToolTipText(QStringLiteral("Build Progress Bar"));
    // The board's own font is not theirs: the message bar is as wide as its
    // text in the window's font.
    for (SSPanel* panel : {pnlReady, pnlBonusScore, pnlStatus, pnlMessage, pnlProgress})
        panel->setFont(font());
}

void frmMain::createLowerArea()
{
    lstWordsFound = makeWordList(this, "lstWordsFound", 120, 4650, 4335, 1815, 4, vbBlue);
    lstWordsFound->setSorted(true);
    lstWordsFound->setToolTipText(QStringLiteral("Words Found"));

    pnlSkeleton = make<SSPanel>(this, "pnlSkeleton", 75, 4560, 4425, 1965);
    pnlSkeleton->setVisible(false);
    pnlSkeleton->setAlignment(ssCenterTop);
    pnlSkeleton->setToolTipText(QStringLiteral("Scripture Verse"));
    // The build's explanation on one line above the outline.
    pnlSkeleton->setFontSize(7.5);
    txtSkeleton = make<RichTextBox>(pnlSkeleton, "txtSkeleton", 90, 300, 4245, 1575);
    txtSkeleton->setLocked(true);
    txtSkeleton->setBackColor(vbButtonFace);
    txtSkeleton->setFontName(QStringLiteral("Times New Roman"));
    txtSkeleton->setFontSize(12);
    txtSkeleton->setToolTipText(QStringLiteral("Memorization Outline"));

    pnlStopSearch = make<SSPanel>(this, "pnlStopSearch", 4680, 4560, 2535, 1965);
    pnlStopSearch->setVisible(false);
    pnlStopSearch->setForeColor(vbRed);
    pnlStopSearch->setFontBold(true);
    pnlStopSearch->setToolTipText(QStringLiteral("Stop Creating Game Grid"));

    SSFrame2 = make<SSFrame>(this, "SSFrame2", 4680, 4575, 2535, 855);
    SSFrame2->setCaption(QStringLiteral("Enter word"));
    txtWord = make<TextBox>(SSFrame2, "txtWord", 120, 315, 2295, 375);
    txtWord->setEnabled(false);
    txtWord->setForeColor(RGB(128, 0, 0));
    txtWord->setBackColor(vbButtonFace);
    txtWord->setFontSize(10);
    txtWord->setFontBold(true);
    txtWord->setToolTipText(QStringLiteral("Enter words here"));

    txtWordsFound = makeCount(this, "txtWordsFound", 4680, vbBlue, QStringLiteral("Number of Words Found"));
    pnlWordsFound = make<SSPanel>(this, "pnlWordsFound", 5355, 5520, 1185, 315);
    pnlWordsFound->setBevelOuter(ssInsetBevel);
    pnlWordsFound->setFloodType(ssLeftToRight);
    pnlWordsFound->setToolTipText(QStringLiteral("Percentage of Words Found"));
    txtWordCount = makeCount(this, "txtWordCount", 6600, vbRed, QStringLiteral("Total Number of Words Possible"));
}

void frmMain::createClockPanel()
{
    pnlTimer = make<SSPanel>(this, "pnlTimer", 4680, 75, 2535, 4425);
    pnlTimer->setVisible(false);
    pnlTimer->setBevelOuter(ssInsetBevel);
    picTimer = make<PictureBox>(pnlTimer, "picTimer", 45, 45, 2445, 4335);
    picTimer->setBorderStyle(0);
    picTimer->setPicture(designPicture("Clock.bmp"));

    shpFlash = new Shape(picTimer, QStringLiteral("shpFlash"));
    shpFlash->place(0, 0, 2445, 4335);
    shpFlash->setFillStyle(vbFSSolid);
    shpFlash->setFillColor(vbRed);
    shpFlash->setBorderStyle(vbTransparent);
    shpFlash->setDrawMode(vbNop);

    // The time in the picture's upper frame, score and bonus on its lower plate.
    lblTime = make<Label>(picTimer, "lblTime", 0, 165, 2445, 630);
    lblTime->setCaption(QStringLiteral("00:00"));
    lblTime->setForeColor(vbRed);
    lblTime->setAlignment(vbCenter);
    lblTime->setBackStyle(vbBackTransparent);
    lblTime->setFontName(QStringLiteral("Times New Roman"));
    lblTime->setFontSize(24);
    lblTime->setFontBold(true);
    lblTime->setToolTipText(QStringLiteral("Remaining Game Time"));
    const auto plateLabel = [this](const char* name, double top, double left, double width, const QString& caption) {
        auto* label = make<Label>(picTimer, name, left, top, width, 300);
        label->setCaption(caption);
        label->setForeColor(vbWhite);
        label->setBackStyle(vbBackTransparent);
        label->setFontBold(true);
        return label;
    };
    plateLabel("lblScoreCaption", 3450, 300, 1200, QStringLiteral("Score"));
    lblScore = plateLabel("lblScore", 3450, 1500, 690, QStringLiteral("0"));
    lblScore->setAlignment(vbRightJustify);
    lblScore->setToolTipText(QStringLiteral("Score"));
    plateLabel("lblBonusCaption", 3810, 300, 1200, QStringLiteral("Bonus Points"));
    lblBonus = plateLabel("lblBonus", 3810, 1500, 690, QStringLiteral("0"));
    lblBonus->setAlignment(vbRightJustify);
    lblBonus->setToolTipText(QStringLiteral("Bonus Points"));

    pnlBonus = make<SSPanel>(picTimer, "pnlBonus", 60, 1035, 2325, 1935);
    pnlBonus->setVisible(false);
    pnlBonus->setAlignment(ssCenterTop);
    pnlBonus->setCaption(QStringLiteral("Bonus Time!"));
    cmdExtraTime = makeButton(pnlBonus, "cmdExtraTime", 90, 360, 2145, 435, QStringLiteral("10 Seconds:  1 point"),
                              QStringLiteral("Click Here For More Time"));
    cmdBuyLetter = makeButton(pnlBonus, "cmdBuyLetter", 90, 885, 2145, 435,
                              QStringLiteral("Buy a Letter  :  5 points"), QStringLiteral("Click Here To Buy a Letter"));
    cmdUnusedLetters = makeButton(pnlBonus, "cmdUnusedLetters", 90, 1410, 2145, 435,
                                  QStringLiteral("Unused Boxes: 10 points"),
                                  QStringLiteral("Click Here To Display Unused Boxes"));
}

void frmMain::createMissedWordsPanel()
{
    pnlWordsNotFound = make<SSPanel>(this, "pnlWordsNotFound", 4680, 75, 2535, 4425);
    pnlWordsNotFound->setVisible(false);
    pnlWordsNotFound->setAlignment(ssCenterTop);
    pnlWordsNotFound->setCaption(
        QStringLiteral("Click on the words you did not find to display them on the game grid."));
    lstWordsNotFound = makeWordList(pnlWordsNotFound, "lstWordsNotFound", 90, 720, 2355, 3015, 3, vbRed);
    cmdOK = makeButton(pnlWordsNotFound, "cmdOK", 90, 3855, 2355, 435, QStringLiteral("OK"),
                       QStringLiteral("Click Here To Continue"));
}

void frmMain::createPlayPage(QWidget* page)
{
    pnlGameName = make<SSPanel>(page, "pnlGameName", 120, 480, 2295, 420);
    pnlGameName->setBevelOuter(ssInsetBevel);
    pnlGameName->setForeColor(vbBlue);
    pnlGameName->setFontName(QStringLiteral("Times New Roman"));
    pnlGameName->setFontSize(12);
    pnlGameName->setFontBold(true);
    pnlGameName->setToolTipText(QStringLiteral("Grid Design Name"));

    // The widest row of the page: the translation names need the room.
    makeCaption(page, "pnlBible", 60, 1035, 465, 315, QStringLiteral("Bible:"));
    cboBibleVersion = make<ComboBox>(page, "cboBibleVersion", 555, 1035, 1920, 315);
    cboBibleVersion->setToolTipText(QStringLiteral("Bible Translations Available"));

    auto* fraGameOptions = make<SSFrame>(page, "fraGameOptions", 120, 1500, 2295, 1575);
    fraGameOptions->setCaption(QStringLiteral("Game Options"));
    cmdSelectBooks = makeButton(fraGameOptions, "cmdSelectBooks", 120, 270, 2055, 375,
                                QStringLiteral("Select Bible Books"),
                                QStringLiteral("Open The Bible Book Selection Window"));
    cmdVerses = makeButton(fraGameOptions, "cmdVerses", 120, 690, 2055, 375, QStringLiteral("Select Verses"),
                           QStringLiteral("Open the Versilo Window"));
    cmdOptions = makeButton(fraGameOptions, "cmdOptions", 120, 1110, 2055, 375, QStringLiteral("Options"),
                            QStringLiteral("Open the Options Window"));

    makeGroove(page, "linPlay", 3195);
    makeCaption(page, "pnlStartGame", 120, 3315, 2295, 315, QStringLiteral("Start a Game"));
    cmdStart = makeButton(page, "cmdStart", 120, 3735, 1095, 420, QStringLiteral("Search"),
                          QStringLiteral("Start a Wordglen Game"));
    cmdMemorize = makeButton(page, "cmdMemorize", 1320, 3735, 1095, 420, QStringLiteral("Memorize"),
                             QStringLiteral("Start a Versilo Game"));
}

void frmMain::createEditPage(QWidget* page)
{
    makeCaption(page, "pnlGrid", 120, 555, 735, 315, QStringLiteral("Grid"));
    cboGame = make<ComboBox>(page, "cboGame", 900, 555, 1515, 315);
    cboGame->setSorted(true);
    cboGame->setToolTipText(QStringLiteral("Select a Grid Design"));
    makeCaption(page, "pnlPicture", 120, 1035, 735, 315, QStringLiteral("Picture"));
    cboPicture = make<ComboBox>(page, "cboPicture", 900, 1035, 1515, 315);
    cboPicture->setSorted(true);
    cboPicture->setToolTipText(QStringLiteral("Select a Background Picture"));

    auto* fraEditingControls = make<SSFrame>(page, "fraEditingControls", 120, 1500, 2295, 1575);
    fraEditingControls->setCaption(QStringLiteral("Editing Controls"));
    cmdClear = makeButton(fraEditingControls, "cmdClear", 120, 270, 2055, 375, QStringLiteral("Clear all squares"),
                          QStringLiteral("Erase All Letter Boxes"));
    cmdPaint = makeButton(fraEditingControls, "cmdPaint", 120, 690, 2055, 375, QStringLiteral("Paint all squares"),
                          QStringLiteral("Display All Letter Boxes"));
    cmdInvert = makeButton(fraEditingControls, "cmdInvert", 120, 1110, 2055, 375,
                           QStringLiteral("Invert all squares"), QStringLiteral("Flip-Flop Letter Boxes"));

    makeGroove(page, "linEdit", 3195);
    makeCaption(page, "pnlFileOperations", 120, 3315, 2295, 315, QStringLiteral("File Operations"));
    cmdLoad = makeButton(page, "cmdLoad", 120, 3735, 1095, 420, QStringLiteral("Open"),
                         QStringLiteral("Open a Game Grid and Background Picture"));
    cmdSave = makeButton(page, "cmdSave", 1320, 3735, 1095, 420, QStringLiteral("Save"),
                         QStringLiteral("Save Your Current Grid Design"));
}

void frmMain::createHelpPage(QWidget* page)
{
    makeCaption(page, "pnlBelievers", 120, 600, 1575, 585, QStringLiteral("Message to Believers"));
    auto* believers = cmdMessage.add(new SSCommand(page, QStringLiteral("cmdMessage"), 1));
    believers->place(1815, 600, 600, 585);
    believers->setPicture(designPicture("MessageBelievers.bmp"));
    believers->setToolTipText(QStringLiteral("Read a Message"));
    makeCaption(page, "pnlUnbelievers", 120, 1350, 1575, 585, QStringLiteral("Message to Unbelievers"));
    auto* unbelievers = cmdMessage.add(new SSCommand(page, QStringLiteral("cmdMessage"), 2));
    unbelievers->place(1815, 1350, 600, 585);
    unbelievers->setPicture(designPicture("MessageUnbelievers.bmp"));
    unbelievers->setToolTipText(QStringLiteral("Read a Message"));

    makeGroove(page, "linHelp", 2175);
    makeCaption(page, "pnlDocumentation", 120, 2355, 1575, 585, QStringLiteral("Online Documentation"));
    cmdHelp = makeButton(page, "cmdHelp", 1815, 2355, 600, 585, QStringLiteral("Help"),
                         QStringLiteral("Display Help Window"));
    makeCaption(page, "pnlGeneralInformation", 120, 3105, 1575, 585, QStringLiteral("General Information"));
    cmdAbout = makeButton(page, "cmdAbout", 1815, 3105, 600, 585, QStringLiteral("About"),
                          QStringLiteral("Display About Box"));
}

void frmMain::createBottomRow()
{
    cmdStop = makeButton(this, "cmdStop", 4680, 6000, 705, 435, QStringLiteral("STOP"),
                         QStringLiteral("Stop Playing This Current Game"));
    cmdStop->setVisible(false);
    cmdStop->setForeColor(vbRed);
    cmdStop->setFontBold(true);
    cmdBonus = makeButton(this, "cmdBonus", 5445, 6000, 1065, 435, QStringLiteral("Use Bonus"),
                          QStringLiteral("Use Bonus Points"));
    cmdBonus->setVisible(false);
    cmdExit = makeButton(this, "cmdExit", 6570, 6000, 645, 435, QStringLiteral("Exit"),
                         QStringLiteral("Exit This Program"));

    Timer1 = new Timer(this, QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    Timer1->setEnabled(false);
    StopWatch = new Timer(this, QStringLiteral("StopWatch"));
    StopWatch->setInterval(5000);
    StopWatch->setEnabled(false);
    CommonDialog1 = new CommonDialog(this, QStringLiteral("CommonDialog1"));
    // Until a background picture is loaded the clip holds the design's own board picture.
    picClip = new PictureClip(this, QStringLiteral("picClip"));
    picClip->setPicture(designPicture("Board.bmp"));
    picClip->setRows(12);
    picClip->setCols(12);
}

void frmMain::connectHandlers()
{
    for (int k = 1; k <= 100; ++k) {
        connect(cmdBox(k), &SSCommand::Click, this, [this, k] { cmdBox_Click(k); });
        connect(cmdBox(k), &SSCommand::MouseDown, this, [this](int Button) { cmdBox_MouseDown(Button); });
    }
    connect(txtWord, &TextBox::KeyDown, this, [this](int& KeyCode, int) { txtWord_KeyDown(KeyCode); });
    connect(tabMode, &SSTab::Click, this, &frmMain::tabMode_Click);
    connect(cboBibleVersion, &ComboBox::Click, this, &frmMain::cboBibleVersion_Click);
    connect(cboGame, &ComboBox::Click, this, &frmMain::cboGame_Click);
    connect(cboPicture, &ComboBox::Click, this, &frmMain::cboPicture_Click);
    connect(cmdSelectBooks, &SSCommand::Click, this, &frmMain::cmdSelectBooks_Click);
    connect(cmdVerses, &SSCommand::Click, this, &frmMain::cmdVerses_Click);
    connect(cmdOptions, &SSCommand::Click, this, &frmMain::cmdOptions_Click);
    // The designer: every box leaves the design, becomes a letter box, or flips.
    connect(cmdClear, &SSCommand::Click, this, [this] { ModifyAllSquares(gGrid->gdTransparentOn()); });
    connect(cmdPaint, &SSCommand::Click, this, [this] { ModifyAllSquares(gGrid->gdTransparentOff()); });
    connect(cmdInvert, &SSCommand::Click, this, [this] { ModifyAllSquares(gGrid->gdInverse()); });
    connect(cmdLoad, &SSCommand::Click, this, &frmMain::cmdLoad_Click);
    connect(cmdSave, &SSCommand::Click, this, &frmMain::cmdSave_Click);
    // The engine paints these red when a game cannot start; using or leaving one paints it back.
    for (SSCommand* button : {cmdSelectBooks, cmdVerses, cmdOptions})
        connect(button, &Control::LostFocus, this, [this, button] { button->setForeColor(ButtonForeColor); });
    connect(cmdMessage(1), &SSCommand::Click, this, [this] { cmdMessage_Click(1); });
    connect(cmdMessage(2), &SSCommand::Click, this, [this] { cmdMessage_Click(2); });
    connect(cmdHelp, &SSCommand::Click, this, &frmMain::cmdHelp_Click);
    connect(cmdAbout, &SSCommand::Click, this, &frmMain::cmdAbout_Click);
    connect(cmdOK, &SSCommand::Click, this, &frmMain::cmdOK_Click);
    connect(cmdExit, &SSCommand::Click, this, &frmMain::cmdExit_Click);
    connect(StopWatch, &Timer::Tick, this, &frmMain::StopWatch_Timer);
    // The two games and the clock.
    connect(cmdStart, &SSCommand::Click, this, [] { gGrid->SearchStart(); });
    connect(cmdMemorize, &SSCommand::Click, this, [] { gGrid->MemorizeStart(); });
    connect(cmdPlay, &SSCommand::Click, this, &frmMain::cmdPlay_Click);
    connect(cmdStop, &SSCommand::Click, this, [] { gGrid->GameStop(); });
    connect(pnlStopSearch, &SSPanel::Click, this, [] { gGrid->StopSearch(); });
    // The stop panel behaves like a button.
    connect(pnlStopSearch, &Control::MouseDown, this, [this] { pnlStopSearch->setBevelOuter(1); });
    connect(pnlStopSearch, &Control::MouseUp, this, [this] { pnlStopSearch->setBevelOuter(2); });
    connect(Timer1, &Timer::Tick, this, &frmMain::Timer1_Timer);
    // The entry and the board background.
    connect(picBackground, &PictureBox::Click, this, &frmMain::picBackground_Click);
    connect(picBackground, &Control::MouseDown, this,
            [this](int Button, int Shift, float X, float Y) { picBackground_MouseDown(int16_t(Button), int16_t(Shift), X, Y); });
    connect(txtSkeleton, &RichTextBox::Click, this, &frmMain::txtSkeleton_Click);
    // The bonus panel and what the points buy.
    connect(cmdBonus, &SSCommand::Click, this, [] { gBonus->setBonusOn(5); });
    connect(cmdExtraTime, &SSCommand::Click, this, [] { gBonus->ExtraTime(); });
    connect(cmdBuyLetter, &SSCommand::Click, this, [] { gBonus->BuyLetter(); });
    connect(cmdUnusedLetters, &SSCommand::Click, this, [] { gBonus->UnusedLetters(); });
    connect(lstWordsNotFound, &ListBox::Click, this, &frmMain::lstWordsNotFound_Click);
    pnlTimer->installEventFilter(this);
    pnlWordsNotFound->installEventFilter(this);
}

QString frmMain::VersionStr() const { return rt::format(VersionLong() / 100.0, QStringLiteral("#.00")); }

forms::Form& frmMain::frmSelectBooks()
{
    ::frmSelectBooks* books = mSelectBooks.get();
    books->Load();
    return *books;
}

bool frmMain::GameUnderWay() const { return !cmdExit->Enabled() || cmdStop->Visible(); }

bool frmMain::DesignerRefused() const { return GameUnderWay() || txtWord->Enabled(); }

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The clock and the missed words lie over the tabs: while either shows,
    // no control of the tabs takes the focus, so no key reaches them.
    if ((watched == pnlTimer || watched == pnlWordsNotFound) &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        tabMode->setEnabled(!pnlTimer->Visible() && !pnlWordsNotFound->Visible());
    return Form::eventFilter(watched, event);
}

void frmMain::RestoreEntry(ComboBox* list, const QString& entry)
{
    int index = -1;
    for (int x = 0; x < list->ListCount() && index < 0; ++x)
        if (list->List(x) == entry) index = x;
    list->setListIndex(index);
}

void frmMain::End()
{
    mEnded = true;
    emit ProgramEnded();
}

// Start-up

void frmMain::DatabaseIndexCreate(const QString& DatabasePath)
{
    // Every step runs with errors ignored: a failing one is skipped.
    const QString app = QStringLiteral("Wordglen");
    const QString section = QStringLiteral("Database");
    if (rt::GetSetting(app, section, QStringLiteral("Indexed"), QStringLiteral("No")) != QLatin1String("No"))
        return;
    dao::Database database;
    // A file that is not the program's sound database is not written to.
    rt::resumeNext([&] { database = OpenProgramDatabase(DatabasePath); });
    rt::resumeNext([&] { database.CreateIndex(QStringLiteral("NIV"), QStringLiteral("BookID"), QStringLiteral("BookID")); });
    rt::resumeNext([&] { database.CreateIndex(QStringLiteral("NIV"), QStringLiteral("Word"), QStringLiteral("Word")); });
    rt::resumeNext([&] { database.Close(); });
    // Stored even when a step failed (the indexes exist already, say): tried once only.
    rt::resumeNext([&] { rt::SaveSetting(app, section, QStringLiteral("Indexed"), QStringLiteral("Yes")); });
}

bool frmMain::LoadStep(const LoadState& load, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const rt::Error& e) {
        AFormLoadErrorHasOccured = true;
        if (load.BeforeOpen)
            return true;
        ReportError(mSupport, e, kObject, QStringLiteral("Form_Load"), VersionStr(),
                    {{QStringLiteral("AFormLoadErrorHasOccured"), AFormLoadErrorHasOccured},
                     {QStringLiteral("BeforeOpen"), load.BeforeOpen},
                     {QStringLiteral("Original"), load.Original},
                     {QStringLiteral("Backup"), load.Backup}});
        return false;
    }
}

bool frmMain::LoadOpen(LoadState& load)
{
    load.OpenError = 0;
    // A file that is not the program's database, or a damaged one, fails
    // the open before anything uses it.
    return LoadStep(load, [&] {
        try {
            gDatabase = OpenProgramDatabase(load.Original);
        } catch (const rt::Error& e) {
            load.OpenError = e.Number;
            throw;
        }
    });
}

bool frmMain::DatabaseInUse(const LoadState& load)
{
    // A file that another process holds (a long compaction of another copy)
    // or has open is that process's: it is neither taken for damaged nor
    // replaced under it.
    if (load.OpenError != dao::errLocked && !dao::FileInUse(load.Original))
        return false;
    rt::Beep();
    rt::MsgBox(QStringList{QStringLiteral("The database is in use by another copy of the program:"),
                           QStringLiteral("       ") + rt::nativePath(load.Original),
                           QString(),
                           QStringLiteral("Nothing was changed; try again when the other copy has finished.")}
                   .join(kCrLf),
               rt::vbOKOnly | rt::vbExclamation, kDatabaseError);
    return true;
}

void frmMain::DatabaseKept(const LoadState& load, const QString& kept)
{
    rt::MsgBox(QStringList{QStringLiteral("The damaged database was kept as:"),
                           QStringLiteral("       ") + rt::nativePath(kept),
                           QString(),
                           QStringLiteral("It may still hold your latest changes.")}
                   .join(kCrLf),
               rt::vbOKOnly | rt::vbInformation, kDatabaseError);
    // Told again at the next start, should this one end first.
    rt::resumeNext([&] { RestoreReported(load.Original); });
}

bool frmMain::DatabaseRestoreDialogue(LoadState& load)
{
    rt::Beep();
    const QString question = QStringList{QStringLiteral("Unable to open database:"),
                                         QStringLiteral("       ") + rt::nativePath(load.Original),
                                         QString(),
                                         QStringLiteral("Restoring the database from a backup"),
                                         QStringLiteral("can be attempted; however, recent changes"),
                                         QStringLiteral("may be lost."),
                                         QString(),
                                         QString(),
                                         QStringLiteral("Do you want to restore the database from a backup?")}
                                 .join(kCrLf);
    const int answer = rt::MsgBox(question, rt::vbYesNo | rt::vbCritical, kDatabaseError);
    AFormLoadErrorHasOccured = false;
    bool usableBackup = true;
    bool opened = false;
    QString kept;
    if (answer == rt::vbYes) {
        // Decided now, not when the question was shown: meanwhile another
        // copy may have restored the database (it opens now and is used as
        // it is) or opened it (it is that copy's, and nothing moves).
        LoadOpen(load);
        opened = !AFormLoadErrorHasOccured;
        if (!opened && DatabaseInUse(load))
            return false;
        AFormLoadErrorHasOccured = false;
        if (!opened) {
            // Checked as the open checks the database, before anything is
            // touched: an unusable backup never takes the damaged file's place.
            usableBackup = dao::IsSoundDatabase(load.Backup, DatabaseTables());
            if (usableBackup)
                LoadStep(load, [&] { kept = RestoreDatabase(load.Original, load.Backup); });
            else
                AFormLoadErrorHasOccured = true;
        }
    }
    if (!kept.isEmpty())
        DatabaseKept(load, kept);
    if (AFormLoadErrorHasOccured) {
        rt::Beep();
        QString text = QStringLiteral("Unable to restore database.");
        if (!usableBackup)
            text += kCrLf + kCrLf + QStringLiteral("There is no usable backup:") + kCrLf + QStringLiteral("       ") +
                    rt::nativePath(load.Backup) + kCrLf + kCrLf + QStringLiteral("The database was left as it is.");
        rt::MsgBox(text, rt::vbOKOnly | rt::vbCritical, kDatabaseError);
    }
    AFormLoadErrorHasOccured = false;
    if (!opened)
        LoadOpen(load); // also after a No
    load.BeforeOpen = false;
    if (!AFormLoadErrorHasOccured) {
        rt::Beep();
        rt::MsgBox(QStringLiteral("Another attempt to open the database was successful!"),
                   rt::vbOKOnly | rt::vbExclamation, QStringLiteral("Praise God!"));
        return true;
    }
    rt::Beep();
    rt::MsgBox(QStringList{QStringLiteral("A second attempt to open the database was"),
                           QStringLiteral("unsuccessful.  If this error keeps occuring,"),
                           QStringLiteral("you may have to reinstall this program.")}
                   .join(kCrLf),
               rt::vbOKOnly | rt::vbCritical, kDatabaseError);
    AFormLoadErrorHasOccured = false;
    // The last attempt: its failure is reported and ends the program.
    return LoadOpen(load);
}

void frmMain::Form_Load()
{
    LoadState load;
    std::unique_ptr<clsDatabaseOperations> upkeep;
    const auto exitPath = [&] {
        upkeep.reset();
        cmdExit->setValue(true);
    };

    // A second instance ends silently, its window never shown.
    if (rt::PrevInstance()) {
        AFormLoadErrorHasOccured = true;
        exitPath();
        return;
    }
    // Only this copy runs now: a settings lock a killed run left would hold each settings write,
    // and each file dialog's close, half a minute.
    rt::clearStaleSettingsLock(QStringLiteral("Wordglen"));
    CommonDialog::clearStaleSettingsLock();
    AFormLoadErrorHasOccured = false;
    gDatabaseOpen = false;

    const bool started = LoadStep(load, [&] {
        const QString folder = rt::programFolder();
        load.Original = folder + QStringLiteral("/Bibles.mdb");
        load.Backup = folder + QStringLiteral("/Compacted.bak");
        gErrorLogFile = folder + QStringLiteral("/Wordglen.txt");
        if (rt::fileExists(gErrorLogFile) && rt::FileLen(gErrorLogFile) > 5000)
            rt::Kill(gErrorLogFile);
        // The player asked for a restore that a kill cut short: it is
        // finished before anything else meets the files.
        const QString kept = ResumeRestore(load.Original, load.Backup);
        if (!kept.isEmpty())
            DatabaseKept(load, kept);
        // Harmless if it fails: they are removed at a later start.
        rt::resumeNext([&] { RemoveLeftovers(load.Original, folder + QStringLiteral("/Custom Grids")); });
        DatabaseIndexCreate(load.Original);
        HelpInitialize(this);
        // No connection is open yet, as the compaction requires.
        upkeep = std::make_unique<clsDatabaseOperations>();
        upkeep->DatabaseCompact(QStringLiteral("Wordglen"), load.Original, load.Backup);
    });
    if (!started) {
        exitPath();
        return;
    }

    load.BeforeOpen = true;
    LoadOpen(load);
    if (AFormLoadErrorHasOccured && DatabaseInUse(load)) {
        exitPath();
        return;
    }
    if (AFormLoadErrorHasOccured && !DatabaseRestoreDialogue(load)) {
        exitPath();
        return;
    }

    gDatabaseOpen = true;
    // Every game writes its working tables: a database that cannot be
    // written would fail at the first board with a misleading reason.
    if (!gDatabase.Updatable()) {
        rt::Beep();
        rt::MsgBox(QStringList{QStringLiteral("The database cannot be written:"),
                               QStringLiteral("       ") + rt::nativePath(load.Original),
                               QString(),
                               QStringLiteral("The games keep their words and high scores in this file."),
                               QStringLiteral("Make sure that you may change the file and its folder,"),
                               QStringLiteral("then start the program again.")}
                       .join(kCrLf),
                   rt::vbOKOnly | rt::vbCritical, kDatabaseError);
        AFormLoadErrorHasOccured = true;
        exitPath();
        return;
    }
    ButtonForeColor = cmdSelectBooks->ForeColor();
    centreOnScreen();
    // The engine reports its own errors; its result is not needed.
    if (!LoadStep(load, [this] { gGrid->Initialize(*this); }))
        exitPath();
}

// Shut-down

void frmMain::cmdExit_Click()
{
    // Every failing step is reported and the shut-down goes on with the next.
    const auto step = [this](auto&& action) {
        try {
            action();
        } catch (const rt::Error& e) {
            ReportError(mSupport, e, kObject, QStringLiteral("cmdExit_Click"), VersionStr());
        }
    };
    step([] {
        // Only an engine that exists can have a game running.
        if (clsGrid* grid = gGrid.existing())
            grid->GameStop();
    });
    step([] {
        if (gDatabaseOpen)
            gDatabase.Close();
    });
    step([this] {
        if (::frmSelectBooks* books = mSelectBooks.existing())
            books->Unload();
    });
    step([] {
        gBonus.reset();
        gGrid.reset();
        gTime.reset();
    });
    step([this] {
        mSupport.reset();
        mControlActions.reset();
    });
    const bool endAtOnce = AFormLoadErrorHasOccured;
    step([this] { Unload(); });
    if (endAtOnce)
        End();
}

void frmMain::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box acts like Exit, and only while Exit can be used: the
    // engine disables it while it builds a board.
    if (closeBoxActsAs(*cmdExit, Cancel, UnloadMode)) cmdExit_Click();
}

void frmMain::Form_Unload(int&) { HelpQuit(); }

// Event handlers

void frmMain::cboBibleVersion_Click()
{
    // A build reads the translation's letters and words, a game scores by its letters.
    if (GameUnderWay()) {
        RestoreEntry(cboBibleVersion, mBibleEntry);
        return;
    }
    // The first pick is the engine's start, which builds the word list next.
    const bool firstPick = mBibleEntry.isEmpty();
    mBibleEntry = cboBibleVersion->Text();
    gGrid->InitGridProperties();
    // The word list holds the words of the translation it was built from.
    if (!firstPick) selectBooksWindow().RebuildWordList();
}

void frmMain::cboGame_Click()
{
    if (DesignerRefused()) {
        RestoreEntry(cboGame, mDesignEntry);
        return;
    }
    mDesignEntry = cboGame->Text();
    rt::resumeNext([this] {
        QString GridFileName = cboGame->Text();
        QString PictureFileName;
        gGrid->Load(GridFileName, PictureFileName, true);
    });
    // Selects the picture of the same name, which loads it as a choice of the player would.
    rt::resumeNext([this] {
        if (!mControlActions)
            mControlActions = Utilities::create<Utilities::_clsControlActions>();
        com::check(mControlActions->ComboFind(cboPicture, cboGame->Text()));
    });
}

void frmMain::cboPicture_Click()
{
    if (DesignerRefused()) {
        RestoreEntry(cboPicture, mPictureEntry);
        return;
    }
    mPictureEntry = cboPicture->Text();
    QString GridFileName;
    QString PictureFileName = cboPicture->Text();
    gGrid->Load(GridFileName, PictureFileName, true);
}

void frmMain::cmdAbout_Click()
{
    auto about = Utilities::create<Utilities::_clsAbout>();
    QString name = QStringLiteral("Wordglen");
    QString version = ProgramVersionStr();
    com::check(about->ShowAbout(&name, &version));
}

void frmMain::cmdBox_Click(int Index)
{
    const bool designing = gGrid->GameMode() == gGrid->gdEdit();
    // On the Edit tab a click changes the design.
    if (designing && DesignerRefused()) return;
    if (txtWord->Enabled() || designing)
        gGrid->BoxClick(int16_t(Index));
}

void frmMain::cmdBox_MouseDown(int Button)
{
    // The right button enters the word, while a game is played.
    if (Button == vbRightButton && txtWord->Enabled())
        gGrid->WordValidate(txtWord->Text());
}

void frmMain::cmdHelp_Click() { HelpShowContents(); }

void frmMain::cmdLoad_Click()
{
    if (DesignerRefused()) return;
    // With the open dialogs, starting from the design and picture chosen.
    QString GridFileName = cboGame->Text();
    QString PictureFileName = cboPicture->Text();
    gGrid->Load(GridFileName, PictureFileName);
}

void frmMain::cmdSave_Click()
{
    if (DesignerRefused()) return;
    gGrid->SaveDelete(gGrid->gdSave());
}

void frmMain::ModifyAllSquares(int16_t Command)
{
    if (DesignerRefused()) return;
    gGrid->CheckCustomGrid();
    gGrid->ModifyAllSquares(QString::number(Command));
}

void frmMain::cmdMessage_Click(int Index)
{
    auto message = Utilities::create<Utilities::_clsMessage>();
    int16_t id = 0;
    if (Index == 1)
        com::check(message->get_nBeliever(&id));
    else if (Index == 2)
        com::check(message->get_nUnbeliever(&id));
    else
        return;
    com::check(message->MessageShow(&id));
}

void frmMain::cmdOK_Click()
{
    pnlWordsNotFound->setVisible(false);
    pnlTimer->setVisible(true);
    {
        // A fresh window for every game, so it starts from its design.
        frmHighScores highScores;
        highScores.Show(forms::Form::vbModal);
    }
    pnlTimer->setVisible(false);
    gBonus->WordTraceOff();
    // Boxes shown as unused become letter boxes again.
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), gGrid->gdResetUnusedBoxes());
    if (gGrid->GameSelected() == gGrid->gdSearch())
        cmdStart->SetFocus();
    else
        cmdMemorize->SetFocus();
}

void frmMain::cmdOptions_Click()
{
    // The directions, the time limit and the difficulty are read by a build and a game.
    if (GameUnderWay()) return;
    // After a confirmed restore the defaults are rebuilt, and the window
    // opens again to show them.
    do {
        cmdOptions->setForeColor(ButtonForeColor);
        gGrid->setRestoreDefaultsRequest(false);
        {
            frmOptions options;
            options.Show(forms::Form::vbModal);
        }
        if (gGrid->RestoreDefaultsRequest()) {
            // A speed of 0 makes the next start measure again should this one
            // end before the defaults are stored. A store that refuses it
            // refuses the defaults too, which is said below.
            rt::resumeNext([] {
                rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"),
                                QStringLiteral("ComputerSpeed"), QStringLiteral("0"));
            });
            try {
                gGrid->OptionDefaultsRestore();
            } catch (const rt::Error& e) {
                DefaultsNotSaved(e);
            }
        }
    } while (gGrid->RestoreDefaultsRequest());
}

void frmMain::cmdPlay_Click()
{
    pnlReady->setVisible(false);
    pnlReady->Refresh();
    // The entry opens with the clock: no word counts before it runs.
    txtWord->setEnabled(true);
    txtWord->SetFocus();
    mlStartTime = GameClock::Now();
    Timer1->setEnabled(true);
}

void frmMain::Timer1_Timer()
{
    try {
        // From the start time, not counted: a late tick shows the right time at once.
        const int32_t s = GameClock::SecondsPassed(GameClock::Now(), mlStartTime);
        if (s == mlSecondsPassed) return;
        mlSecondsPassed = s;
        // Tested on the number, not on the text: an hour or more of bought
        // seconds shows "60:00" and up, not "00:00".
        const int32_t remaining = gGrid->TimeLimit() - mlSecondsPassed;
        lblTime->setCaption(GameClock::Text(remaining));
        if (remaining <= 0) {
            gGrid->MessageOff();
            gGrid->GameStop();
        } else if (remaining <= 10) {
            shpFlash->setDrawMode(shpFlash->DrawMode() == 5 ? 11 : 5);
        }
        gGrid->MessageCountDown();
        gBonus->BonusCountDown();
    } catch (const rt::Error& e) {
        ReportError(mSupport, e, QStringLiteral("frmMain"), QStringLiteral("Timer1_Timer"), VersionStr(),
                    {{QStringLiteral("lblTime"), lblTime->Caption()}});
    }
}

void frmMain::cmdSelectBooks_Click()
{
    // Its rebuild of the word list would close the table a build walks.
    if (GameUnderWay()) return;
    cmdSelectBooks->setForeColor(ButtonForeColor);
    gGrid->SelectBooks();
}

void frmMain::cmdVerses_Click()
{
    // The verses and categories are not changed under a build or a game.
    if (GameUnderWay()) return;
    cmdVerses->setForeColor(ButtonForeColor);
    // A fresh window for every showing: it reads the verses and the engine's categories anew.
    frmVerses verses;
    verses.Show(forms::Form::vbModal);
}

void frmMain::lstWordsNotFound_Click()
{
    // Replayed box clicks act only while the entry is enabled.
    txtWord->setEnabled(true);
    gBonus->WordTraceOn();
    gBonus->BuyLetter(lstWordsNotFound->Text());
    txtWord->setEnabled(false);
    // The replay handed the keyboard to the entry, closed again: back to the list.
    lstWordsNotFound->SetFocus();
}

void frmMain::picBackground_Click()
{
    if (!txtWord->Enabled()) return;
    // The trace is drawn once it holds a box; a typed entry with no box
    // traced loses only its last letter, not the whole entry.
    clsWordTrace& trace = gGrid->mWordTrace;
    if (trace.Highlight() && trace.Index() > 0) {
        trace.SubLastLetter();
        txtWord->setText(trace.Word());
    } else {
        QString entry = txtWord->Text();
        entry.chop(1); // an empty entry stays empty
        txtWord->setText(entry);
    }
    txtWord->SetFocus();
}

void frmMain::picBackground_MouseDown(int16_t Button, int16_t, float, float)
{
    if (!txtWord->Enabled() || Button != vbRightButton) return;
    txtWord->setText(QString());
    if (gGrid->mWordTrace.Highlight()) gGrid->mWordTrace.Reset();
}

void frmMain::StopWatch_Timer()
{
    // The speed measurement counts until this happens.
    StopWatch->setEnabled(false);
}

void frmMain::tabMode_Click() { gGrid->TabChange(); }

void frmMain::txtSkeleton_Click()
{
    if (txtWord->Enabled()) txtWord->SetFocus();
}

void frmMain::txtWord_KeyDown(int& KeyCode)
{
    if (KeyCode == 13)
        gGrid->WordValidate(txtWord->Text());
}
