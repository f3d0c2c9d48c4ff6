// The main window: its controls as the engine finds them, the window after
// a start, and the handlers wired to what the program has.
#include <QTabBar>

#include "HelpWindow.h"
#include "ModalWindow.h"
#include "MsgBox.h"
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

private:
    std::unique_ptr<ProgramFolder> mFolder;
};

void TestFrmMain::everyControlFilled()
{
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
    for (const auto& [name, control] : controls) {
        QVERIFY2(control, name);
        QCOMPARE(control->objectName(), QString(name));
        QVERIFY2(w.controls().contains(control), name);
    }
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
    QCOMPARE(QRect(int(b->Left()), int(b->Top()), int(b->Width()), int(b->Height())), pixels);
    QCOMPARE(b->geometry(), pixels);
    QCOMPARE(b->Caption(), QString("A"));
}

void TestFrmMain::designState()
{
    frmMain w;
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
    QCOMPARE(w.Timer1->Interval(), 250);
    QVERIFY(!w.Timer1->Enabled());
    QCOMPARE(w.StopWatch->Interval(), 5000);
    QVERIFY(!w.StopWatch->Enabled());
    QCOMPARE(w.shpFlash->DrawMode(), int(vbNop));
    QCOMPARE(w.picTimer->Picture().size(), QSize(163, 289));
    QCOMPARE(w.picClip->Picture().size(), QSize(289, 289));
    QCOMPARE(w.picClip->Rows() * w.picClip->Cols(), 144);
    QVERIFY(w.picBackground->Picture().isNull());
    QCOMPARE(w.tabMode->Tabs(), 3);
    QCOMPARE(w.tabMode->TabCaption(2), QString("Help"));
}

void TestFrmMain::startShowsGreeting()
{
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    QVERIFY(program->isLoaded());
    QVERIFY(answerer.log().empty());
    QCOMPARE(program->tabMode->Tab(), 0);
    QCOMPARE(program->pnlGameName->Caption(), QString("Custom"));
    QCOMPARE(program->cboBibleVersion->ListCount(), 2);
    QCOMPARE(program->cboBibleVersion->List(0), QString("King James Version"));
    QCOMPARE(program->cboBibleVersion->List(1), QString("World English Bible"));

    // The greeting on rows 2, 4, 6, 8 and 10; the rows between are blank.
    const QStringList greeting{"MAY THIS", "GAME BRING", "PRAISE AND", "GLORY TO", "GOD!"};
    for (int y = 1; y <= 10; ++y) {
        QString row;
        for (int x = 1; x <= 10; ++x) row += program->cmdBox((y - 1) * 10 + x)->Caption();
        QCOMPARE(row.trimmed().toUpper(), y % 2 ? QString() : greeting[y / 2 - 1]);
    }

    // The book selection is loaded, hidden, and the Gospels' words are the word list.
    auto* books = qobject_cast<frmSelectBooks*>(&program->frmSelectBooks());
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
    QVERIFY(box->Visible());
    QCOMPARE(gGrid->GameMode(), int16_t(0));

    // The designer's tab: a click takes the box out of the design, which the Play tab then hides.
    program->tabMode->setTab(1);
    QCOMPARE(gGrid->GameMode(), int16_t(1));
    box->setValue(true);
    program->tabMode->setTab(2);
    QCOMPARE(gGrid->GameMode(), int16_t(2));
    program->tabMode->setTab(0);
    QCOMPARE(gGrid->GameMode(), int16_t(0));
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
    const int normal = program->cmdSelectBooks->ForeColor();
    program->cmdSelectBooks->setForeColor(vbRed); // as the engine paints it when a game cannot start
    QString caption;
    whenShown("frmSelectBooks", [&](QWidget* window) {
        auto* books = static_cast<frmSelectBooks*>(window);
        caption = books->chkBook(66)->Caption();
        books->cmdExit->setValue(true);
    });
    program->cmdSelectBooks->setValue(true);
    // Shown modally with the names of the chosen translation, and hidden again by OK.
    QCOMPARE(caption, QString("KJV Book 66"));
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
    emit b->LostFocus();
    QCOMPARE(b->ForeColor(), normal);
    // Verses and Options, whose windows are not built, paint back when used and show nothing.
    if (button == "cmdSelectBooks") return;
    b->setForeColor(vbRed);
    b->setValue(true);
    QCOMPARE(b->ForeColor(), normal);
    QVERIFY(answerer.log().empty());
}

void TestFrmMain::aboutBox()
{
    rt::MsgBoxAnswerer answerer;
    RunningProgram program;
    QString name;
    QString version;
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
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "frmMessage" && window->isVisible()) shown = qobject_cast<Form*>(window);
    QVERIFY(shown);
    QCOMPARE(shown->Caption(), caption);
    shown->Unload();
    QVERIFY(answerer.log().empty());
}

void TestFrmMain::versions()
{
    frmMain w;
    QCOMPARE(w.VersionStr(), QString("1.00"));
    QCOMPARE(ProgramVersionStr(), QString("1.00.008"));
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
