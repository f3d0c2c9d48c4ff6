#include "frmHighScores.h"

#include "DesignPicture.h"
#include "Events.h"
#include "MainWindow.h"
#include "MsgBox.h"
#include "Text.h"
#include "clsGrid.h"
#include "modMain.h"

using namespace forms;

namespace {

const QString kObject = QStringLiteral("frmHighScores");

// Rows 16 pixels apart, the first 80 pixels from the top.
constexpr double kFirstRowTop = 1200;
constexpr double kRowStep = 240;
constexpr double kRowHeight = 240;

// The four columns: rank, name, score, start time (left and width in twips).
constexpr double kRankLeft = 240, kRankWidth = 600;
constexpr double kNameLeft = 840, kNameWidth = 1560;
constexpr double kScoreLeft = 2460, kScoreWidth = 720;
constexpr double kTimeLeft = 3300, kTimeWidth = 900;

constexpr int kBlue = RGB(0, 0, 255);
constexpr int kGrey = RGB(224, 224, 224);
constexpr int kRed = RGB(255, 0, 0);
constexpr int kYellow = RGB(255, 255, 0);
constexpr int kGreen = RGB(0, 255, 0);
constexpr int kMagenta = RGB(255, 0, 255);
constexpr int kLightBlue = RGB(128, 128, 255);

Label* makeLabel(QWidget* container, const QString& name, int index, double left, double top, double width,
                 double height, const QString& caption, int color, int alignment = vbLeftJustify)
{
    auto* label = new Label(container, name, index);
    label->place(left, top, width, height);
    label->setBackStyle(vbBackTransparent);
    label->setForeColor(color);
    label->setAlignment(alignment);
    label->setCaption(caption);
    return label;
}

// One of the four lines of a line button: the button's class places them
// and takes colour, style and width for all four from the top one.
Line* makeLine(QWidget* container, const QString& name)
{
    auto* line = new Line(container, name);
    line->setBorderColor(kBlue);
    line->setBorderWidth(2);
    return line;
}

} // namespace

frmHighScores::frmHighScores()
{
    setObjectName(kObject);
    setCaption(QStringLiteral("High Scores"));
    setBorderStyle(vbFixedDialog);
    setShowInTaskbar(false);
    setScaleMode(vbPixels);
    setWidth(4320);
    setHeight(5655);
    setIcon(designPicture(QStringLiteral("Wordglen.png")));

    imgExplosion = new Image(this, QStringLiteral("imgExplosion"));
    imgExplosion->setStretch(true);
    imgExplosion->place(0, 0, 4320, 5655);
    imgExplosion->setPicture(designPicture(QStringLiteral("HighScores.bmp")));

    for (int i = 0; i <= 1; ++i) {
        auto* title = lblGame.add(makeLabel(this, QStringLiteral("lblGame"), i, 120 + 15 * i, 120 + 15 * i, 4080, 495,
                                            QString(), i == 0 ? kBlue : kGrey, vbCenter));
        title->setFontName(QStringLiteral("Times New Roman"));
        title->setFontSize(20.25);
    }
    lblGame(0)->setToolTipText(QStringLiteral("Grid Design Name"));
    lblGame(0)->ZOrder(0); // above its shadow

    Label3 = makeLabel(this, QStringLiteral("Label3"), -1, kRankLeft, 840, kRankWidth, kRowHeight,
                       QStringLiteral("Rank"), kRed);
    Label2 = makeLabel(this, QStringLiteral("Label2"), -1, kNameLeft, 840, kNameWidth, kRowHeight,
                       QStringLiteral("Name"), kRed);
    Label1 = makeLabel(this, QStringLiteral("Label1"), -1, kScoreLeft, 840, kScoreWidth, kRowHeight,
                       QStringLiteral("Score"), kRed, vbRightJustify);
    Label4 = makeLabel(this, QStringLiteral("Label4"), -1, kTimeLeft, 840, kTimeWidth, kRowHeight,
                       QStringLiteral("Start Time"), kRed, vbCenter);

    for (int i = 0; i <= 9; ++i) {
        const QString rank = i < 9 ? QStringLiteral("  %1.").arg(i + 1) : QStringLiteral("10.");
        lblRank.add(makeLabel(this, QStringLiteral("lblRank"), i, kRankLeft, kFirstRowTop + kRowStep * i, kRankWidth,
                              kRowHeight, rank, kYellow));
    }
    for (int x = 1; x <= 10; ++x) {
        const double top = kFirstRowTop + kRowStep * (x - 1);
        lblName.add(makeLabel(this, QStringLiteral("lblName"), x, kNameLeft, top, kNameWidth, kRowHeight, QString(),
                              kGreen));
        lblScore.add(makeLabel(this, QStringLiteral("lblScore"), x, kScoreLeft, top, kScoreWidth, kRowHeight,
                               QString(), kGreen, vbRightJustify));
        lblStartTime.add(makeLabel(this, QStringLiteral("lblStartTime"), x, kTimeLeft, top, kTimeWidth, kRowHeight,
                                   QString(), kGreen, vbCenter));
    }

    shpHighLight = new Shape(this, QStringLiteral("shpHighLight"));
    shpHighLight->place(0, kFirstRowTop - 15, 4320, 255);
    shpHighLight->setFillStyle(vbFSSolid);
    shpHighLight->setFillColor(kGreen);
    shpHighLight->setBorderStyle(vbTransparent);
    shpHighLight->setDrawMode(vbNotXorPen);
    shpHighLight->setVisible(false);

    // Galatians 6:4-5 in the King James wording; top to bottom 0, 1, 4, 2, then the reference 3.
    const struct {
        int index;
        const char* text;
    } verse[] = {
        {0, "But let every man prove his own work,"},
        {1, "and then shall he have rejoicing in himself"},
        {4, "alone, and not in another. For every"},
        {2, "man shall bear his own burden."},
        {3, "Galatians 6:4-5 (KJV)"},
    };
    for (int line = 0; line < 5; ++line) {
        auto* label = lblVerse.add(makeLabel(this, QStringLiteral("lblVerse"), verse[line].index, 0, 3690 + 270 * line,
                                             4320, 285, QString::fromLatin1(verse[line].text), kMagenta, vbCenter));
        label->setFontName(QStringLiteral("Times New Roman"));
        label->setFontSize(12);
    }

    // Ten nested rectangles around the window's centre, from a thin bar in
    // the middle to 8 pixels inside the edges: a blast from a white-hot core
    // through embers into the night. Texts lie on them while they show (the
    // title, the heads and the passage around the name entry; the ranks and
    // the line buttons too when the list cannot be read), all of them in
    // bright colours, so every ring that a text reaches, all but the core,
    // is dark. Their outlines are designed as the middle of each border,
    // which is drawn inside the box here: each box is half a border larger
    // on every side.
    const int borderWidths[10] = {13, 10, 15, 17, 15, 17, 15, 17, 15, 17};
    const int colours[10] = {RGB(255, 244, 214), RGB(84, 14, 0), RGB(74, 8, 6),  RGB(64, 4, 18), RGB(56, 0, 30),
                             RGB(48, 0, 42),     RGB(40, 0, 54), RGB(32, 0, 64), RGB(24, 0, 74), RGB(16, 0, 84)};
    for (int i = 0; i <= 9; ++i) {
        const int grow = qRound(136.0 * i / 9); // pixels on each side
        const double half = borderWidths[i] / 2.0;
        auto* square = shpSquare.add(new Shape(this, QStringLiteral("shpSquare"), i));
        square->place((144 - grow - half) * 15, (144 - grow - half) * 15, (1 + 2 * (grow + half)) * 15,
                      (89 + 2 * (grow + half)) * 15);
        square->setBorderWidth(borderWidths[i]);
        square->setBorderColor(colours[i]);
    }

    // Over the whole list, rank column included: no rank number of the empty
    // rows peeks out beside it.
    pnlHighScore = new SSPanel(this, QStringLiteral("pnlHighScore"));
    pnlHighScore->place(120, kFirstRowTop, 4080, kRowStep * 10);
    pnlHighScore->setAlignment(ssCenterTop);
    pnlHighScore->setBevelWidth(2);
    pnlHighScore->setCaption(QStringLiteral("Congratulations, you have a high score!"));
    pnlHighScore->setVisible(false);
    Label5 = new Label(pnlHighScore, QStringLiteral("Label5"));
    Label5->place(120, 720, 3840, 240);
    Label5->setBackStyle(vbBackTransparent);
    Label5->setAlignment(vbCenter);
    Label5->setCaption(QStringLiteral("Please enter your name"));
    txtPlayerName = new TextBox(pnlHighScore, QStringLiteral("txtPlayerName"));
    txtPlayerName->place(600, 1080, 2880, 315);
    txtPlayerName->setMaxLength(255); // the field's limit
    txtPlayerName->setToolTipText(QStringLiteral("Type Your Name Here"));
    cmdHighScore = new SSCommand(pnlHighScore, QStringLiteral("cmdHighScore"));
    cmdHighScore->place(1560, 1560, 960, 330);
    cmdHighScore->setCaption(QStringLiteral("OK"));
    cmdHighScore->setToolTipText(QStringLiteral("Click Here After You Enter Your Name"));

    // The two line buttons; their click labels lie over their captions.
    linTOK = makeLine(this, QStringLiteral("linTOK"));
    linROK = makeLine(this, QStringLiteral("linROK"));
    linBOK = makeLine(this, QStringLiteral("linBOK"));
    linLOK = makeLine(this, QStringLiteral("linLOK"));
    lblcmdOKClick = makeLabel(this, QStringLiteral("lblcmdOKClick"), -1, 2280, 5175, 1575, 345, QString(), kLightBlue);
    lblcmdOKClick->setToolTipText(QStringLiteral("Click Here to Close This Window"));
    lblcmdOKCaption = makeLabel(this, QStringLiteral("lblcmdOKCaption"), -1, 2280, 5250, 1200, 195,
                                QStringLiteral("OK"), kLightBlue, vbCenter);
    linTDelete = makeLine(this, QStringLiteral("linTDelete"));
    linRDelete = makeLine(this, QStringLiteral("linRDelete"));
    linBDelete = makeLine(this, QStringLiteral("linBDelete"));
    linLDelete = makeLine(this, QStringLiteral("linLDelete"));
    lblcmdDeleteClick = makeLabel(this, QStringLiteral("lblcmdDeleteClick"), -1, 480, 5175, 1575, 345, QString(),
                                  kLightBlue);
    lblcmdDeleteClick->setToolTipText(QStringLiteral("Click Here To Delete High Scores"));
    lblcmdDeleteCaption = makeLabel(this, QStringLiteral("lblcmdDeleteCaption"), -1, 480, 5250, 1500, 195,
                                    QStringLiteral("Delete High Scores"), kLightBlue, vbCenter);
    lblcmdOKClick->ZOrder(0);
    lblcmdDeleteClick->ZOrder(0);

    connect(cmdHighScore, &SSCommand::Click, this, &frmHighScores::cmdHighScore_Click);
    connect(txtPlayerName, &TextBox::KeyPress, this, &frmHighScores::txtPlayerName_KeyPress);
    connect(lblcmdOKClick, &Label::Click, this, &frmHighScores::lblcmdOKClick_Click);
    connect(lblcmdOKClick, &Control::MouseDown, this, [this] { com::check(ccmdOK->MouseDown()); });
    connect(lblcmdOKClick, &Control::MouseUp, this, [this] { com::check(ccmdOK->MouseUp()); });
    connect(lblcmdDeleteClick, &Label::Click, this, &frmHighScores::lblcmdDeleteClick_Click);
    connect(lblcmdDeleteClick, &Control::MouseDown, this, [this] { com::check(ccmdDelete->MouseDown()); });
    connect(lblcmdDeleteClick, &Control::MouseUp, this, [this] { com::check(ccmdDelete->MouseUp()); });
}

QString frmHighScores::VersionStr() const { return rt::format(VersionLong() / 100.0, QStringLiteral("#.00")); }

void frmHighScores::ReportError(const rt::Error& error, const QString& procedure, const rt::Watches& watched)
{
    ::ReportError(mSupport, error, kObject, procedure, VersionStr(), watched);
}

void frmHighScores::Form_Load()
{
    // Below the main window's corner, not centred.
    const Form& main = gGrid->frmGrid->window();
    setTop(main.Top() + 400);
    setLeft(main.Left() + 125);

    const auto makeButton = [](QObject* top, QObject* right, QObject* bottom, QObject* left, QObject* click,
                               QObject* caption, int16_t buttonLeft) {
        auto button = Utilities::create<Utilities::_clsTransparentCommandButton>();
        com::check(button->Init(top, right, bottom, left, click, caption));
        int16_t buttonTop = 345, height = 23, width = 105;
        com::check(button->InitPosition(&buttonTop, &buttonLeft, &height, &width));
        return button;
    };
    ccmdOK = makeButton(linTOK, linROK, linBOK, linLOK, lblcmdOKClick, lblcmdOKCaption, 152);
    ccmdDelete = makeButton(linTDelete, linRDelete, linBDelete, linLDelete, lblcmdDeleteClick, lblcmdDeleteCaption, 32);
    PrepareHighScore();
}

void frmHighScores::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormCode)
        return;
    // The close box is the OK button, and is refused while that is hidden
    // (name entry, animation) or disabled.
    bool visible = false;
    bool enabled = false;
    com::check(ccmdOK->get_Visible(&visible));
    com::check(ccmdOK->get_Enabled(&enabled));
    if (visible && enabled)
        lblcmdOKClick_Click();
    else
        Cancel = 1;
}

dao::Recordset frmHighScores::OpenList() const
{
    // The game name is the player's design name: a parameter, never part of the text.
    return gDatabase.OpenRecordset(
        QStringLiteral("SELECT * FROM HighScores WHERE GameName = ? ORDER BY Score DESC, StartTime ASC"),
        dao::dbOpenDynaset, {gGrid->GridGameName()});
}

void frmHighScores::PrepareHighScore()
{
    bool ExitFlag = false;
    bool NewScore = false; // the score enters the list
    dao::Recordset tbHighScores;
    const auto report = [&](const rt::Error& e) {
        ReportError(e, QStringLiteral("PrepareHighScore"),
                    {{QStringLiteral("ExitFlag"), ExitFlag}, {QStringLiteral("NewScore"), NewScore}});
    };
    try {
        tbHighScores = OpenList();
        const int32_t score = gGrid->Score();
        // Only a positive score is ever stored, so only one asks for a name.
        if (score > 0) {
            if (tbHighScores.EOF_()) {
                NewScore = true;
            } else {
                // The leader's name is suggested until a name is entered in this run.
                if (gGrid->HighScorePlayer().isEmpty())
                    gGrid->setHighScorePlayer(tbHighScores.Fields("PlayerName").Value().toString());
                if (tbHighScores.RecordCount() < 10) {
                    NewScore = true;
                } else {
                    // A tie with the tenth score does not enter.
                    for (int row = 1; row < 10; ++row)
                        tbHighScores.MoveNext();
                    NewScore = score > tbHighScores.Fields("Score").Value().toInt32();
                }
            }
        }
        const QString gameName = gGrid->GridGameName();
        lblGame(0)->setCaption(gameName);
        lblGame(1)->setCaption(gameName);
        if (NewScore) {
            txtPlayerName->setText(gGrid->HighScorePlayer());
            // Selected, so that a name typed over it replaces it.
            txtPlayerName->setSelStart(0);
            txtPlayerName->setSelLength(int(txtPlayerName->Text().size()));
            pnlHighScore->setVisible(true);
            bool visible = false;
            com::check(ccmdOK->let_Visible(&visible));
            com::check(ccmdDelete->let_Visible(&visible));
        } else {
            HighScores(0);
        }
    } catch (const rt::Error& e) {
        report(e);
    }
    ExitFlag = true;
    try {
        if (!tbHighScores.isNothing())
            tbHighScores.Close();
    } catch (const rt::Error& e) {
        report(e);
    }
}

void frmHighScores::HighScores(int32_t NewScore)
{
    bool ExitFlag = false;
    int16_t x = 0;
    dao::Recordset tbHighScores;
    const auto report = [&](const rt::Error& e) {
        ReportError(e, QStringLiteral("HighScores"),
                    {{QStringLiteral("x"), x}, {QStringLiteral("ExitFlag"), ExitFlag},
                     {QStringLiteral("NewScore"), NewScore}});
    };
    try {
        if (NewScore > 0) {
            dao::Recordset table = gDatabase.OpenRecordset(QStringLiteral("HighScores"), dao::dbOpenTable);
            table.AddNew();
            table.Fields("GameName") = gGrid->GridGameName();
            table.Fields("PlayerName") = txtPlayerName->Text();
            table.Fields("Score") = NewScore;
            table.Fields("StartTime") = gGrid->TimeLimit();
            table.Fields("NewScore") = true;
            table.Update();
            table.Close();
            gGrid->setHighScorePlayer(txtPlayerName->Text());
        }
        tbHighScores = OpenList();
        if (!tbHighScores.EOF_())
            tbHighScores.MoveFirst();
        shpHighLight->setVisible(false);
        for (x = 1; x <= 10; ++x) {
            if (tbHighScores.EOF_()) {
                lblName(x)->setCaption(QString());
                lblScore(x)->setCaption(QString());
                lblStartTime(x)->setCaption(QString());
                continue;
            }
            lblName(x)->setCaption(tbHighScores.Fields("PlayerName").Value().toString());
            lblScore(x)->setCaption(QString::number(tbHighScores.Fields("Score").Value().toInt32()));
            if (!mTime)
                mTime = Utilities::create<Utilities::_clsTime>();
            QString time;
            com::check(mTime->SecondsToTime(tbHighScores.Fields("StartTime").Value().toInt32(), &time));
            lblStartTime(x)->setCaption(time.right(5));
            if (tbHighScores.Fields("NewScore").Value().toBool()) {
                tbHighScores.Edit();
                tbHighScores.Fields("NewScore") = false;
                tbHighScores.Update();
                shpHighLight->setTop(x * 16 + 63);
                shpHighLight->setVisible(true);
            }
            tbHighScores.MoveNext();
        }
        // Ten rows remain: one beyond them is the one the new score pushed out.
        if (!tbHighScores.EOF_())
            tbHighScores.Delete();
    } catch (const rt::Error& e) {
        report(e);
    }

    // Reached after an error too, so that the window can always be closed.
    ExitFlag = true;
    const auto step = [&](auto&& statement) {
        try {
            statement();
        } catch (const rt::Error& e) {
            report(e);
        }
    };
    step([&] {
        if (!tbHighScores.isNothing())
            tbHighScores.Close();
    });
    step([&] { pnlHighScore->setVisible(false); });
    step([&] { HideSquares(NewScore > 0); });
    bool visible = true;
    step([&] { com::check(ccmdOK->let_Visible(&visible)); });
    step([&] { com::check(ccmdDelete->let_Visible(&visible)); });
}

void frmHighScores::HideSquares(bool Animate)
{
    // With Animate, each square is followed by a pause that the measured
    // speed of the computer makes about the same length everywhere.
    const auto passes = Animate ? int64_t(rt::roundHalfEven(gGrid->ComputerSpeed() / 200.0)) : 0;
    for (int i = 0; i <= 9; ++i) {
        shpSquare(i)->setVisible(false);
        for (int64_t n = 0; n < passes; ++n)
            rt::DoEvents();
    }
}

void frmHighScores::cmdHighScore_Click()
{
    // The name entry's button, pressed after the entry closed, would store the score again.
    if (!pnlHighScore->Visible())
        return;
    if (txtPlayerName->Text().isEmpty()) {
        rt::Beep();
        rt::MsgBox(QStringLiteral("You must enter your name"), rt::vbExclamation, QStringLiteral("Missing Name"));
        txtPlayerName->SetFocus();
        return;
    }
    HighScores(gGrid->Score());
    pnlHighScore->setVisible(false);
}

void frmHighScores::txtPlayerName_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13) {
        KeyAscii = 0;
        cmdHighScore->setValue(true);
    }
}

void frmHighScores::lblcmdOKClick_Click() { Unload(); }

void frmHighScores::lblcmdDeleteClick_Click()
{
    int32_t Answer = 0;
    try {
        rt::Beep();
        Answer = rt::MsgBox(QStringLiteral("Are you sure that you want to\r\ndelete the high scores?"),
                            rt::vbYesNo | rt::vbQuestion, QStringLiteral("Confirm High Score Delete"));
        if (Answer != rt::vbYes)
            return;
        gDatabase.Execute(QStringLiteral("DELETE * FROM HighScores WHERE GameName = ?"), {gGrid->GridGameName()});
        HighScores(0);
    } catch (const rt::Error& e) {
        ReportError(e, QStringLiteral("cmdDelete_Click"), {{QStringLiteral("Answer"), Answer}});
    }
}
