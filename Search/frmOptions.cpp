#include "frmOptions.h"

#include <algorithm>

#include "ContextIDs.h"
#include "DesignPicture.h"
#include "MsgBox.h"
#include "Text.h"
#include "clsGrid.h"
#include "modMain.h"

using namespace forms;

namespace {

const QString kObject = QStringLiteral("frmOptions");
const QString kCrLf = QStringLiteral("\r\n");

// The cell of the arrow strip that marks a switched-off direction; cells
// 0..7 are the arrows of the directions 1..8.
constexpr int kProhibitionCell = 8;

SSCommand* makeButton(QWidget* container, const QString& name, double left, double top, double width, double height,
                      const QString& caption, const QString& tip)
{
    auto* button = make<SSCommand>(container, name, left, top, width, height);
    button->setCaption(caption);
    button->setToolTipText(tip);
    return button;
}

struct BarRange {
    int min, max, smallChange, largeChange, value;
};

void setRange(ScrollBar* bar, const BarRange& range)
{
    bar->setMin(range.min);
    bar->setMax(range.max);
    bar->setSmallChange(range.smallChange);
    bar->setLargeChange(range.largeChange);
    bar->setValue(range.value);
}

// A locked, centred box that shows a value beside its bar.
TextBox* makeDisplay(QWidget* container, const QString& name, double left, double top, double width, double height,
                     const QString& tip)
{
    auto* box = make<TextBox>(container, name, left, top, width, height);
    box->setLocked(true);
    box->setAlignment(vbCenter);
    box->setToolTipText(tip);
    return box;
}

// An engraved rule: a line in the shadow colour with one in the highlight
// colour a pixel below it (or right of it, for an upright rule).
void engrave(QWidget* container, double x1, double y1, double x2, double y2)
{
    const bool upright = x1 == x2;
    auto* shadow = new Line(container, QStringLiteral("linShadow"));
    shadow->place(x1, y1, x2, y2);
    shadow->setBorderColor(vbButtonShadow);
    auto* highlight = new Line(container, QStringLiteral("linHighlight"));
    const double dx = upright ? TwipsPerPixel : 0;
    const double dy = upright ? 0 : TwipsPerPixel;
    highlight->place(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    highlight->setBorderColor(vb3DHighlight);
}

} // namespace

frmOptions::frmOptions()
{
    setObjectName(kObject);
    setCaption(QStringLiteral("Options"));
    setBorderStyle(vbFixedDialog);
    setShowInTaskbar(false);
    setWidth(5655);
    setHeight(4695);
    setIcon(designPicture(QStringLiteral("Wordglen.png")));

    SSFrame1 = make<SSFrame>(this, QStringLiteral("SSFrame1"), 120, 0, 5415, 855);
    SSFrame1->setCaption(QStringLiteral("Game Time Limit"));
    scTime = make<HScrollBar>(SSFrame1, QStringLiteral("scTime"), 720, 390, 4575, 315);
    setRange(scTime, {10, 3599, 10, 60, 180});
    txtTime = makeDisplay(SSFrame1, QStringLiteral("txtTime"), 240, 390, 495, 320, QStringLiteral("Game Time Limit"));
    txtTime->setText(QStringLiteral("3:00"));
    engrave(SSFrame1, 240, 750, 5295, 750);

    SSFrame2 = make<SSFrame>(this, QStringLiteral("SSFrame2"), 3720, 960, 1815, 1815);
    SSFrame2->setCaption(QStringLiteral("Search Directions"));
    SSFrame2->setToolTipText(QStringLiteral("Valid Search Directions"));
    // A compass without its centre, in the direction order UpLeft .. DownRight.
    const double compass[9][2] = {{0, 0},      {240, 360},  {675, 360},  {1110, 360}, {240, 795},
                                  {1110, 795}, {240, 1230}, {675, 1230}, {1110, 1230}};
    for (int i = 1; i <= 8; ++i) {
        auto* box = cmdBox.add(
            make<SSCommand>(SSFrame2, QStringLiteral("cmdBox"), compass[i][0], compass[i][1], 450, 450, i));
        connect(box, &SSCommand::Click, this, [this, i] { cmdBox_Click(i); });
    }

    SSFrame5 = make<SSFrame>(this, QStringLiteral("SSFrame5"), 120, 960, 3375, 2655);
    SSFrame5->setCaption(QStringLiteral("Memorization Game Options"));
    chkShowVerse = make<SSCheck>(SSFrame5, QStringLiteral("chkShowVerse"), 240, 345, 2895, 255);
    chkShowVerse->setCaption(QStringLiteral("Show Verse"));
    chkShowVerse->setToolTipText(QStringLiteral("UnCheck for \"Mystery Verse\""));
    engrave(SSFrame5, 120, 690, 3255, 690);
    const struct {
        double top;
        const char* caption;
        const char* tip;
    } orders[] = {
        {840, "Sequential bonus score order", "Bonus For Finding Words in Sequence"},
        {1200, "Random bonus score order", "Bonus For Finding Words Randomly"},
    };
    for (int i = 1; i <= 2; ++i) {
        auto* option = optSequence.add(
            make<SSOption>(SSFrame5, QStringLiteral("optSequence"), 240, orders[i - 1].top, 2895, 255, i));
        option->setCaption(QLatin1String(orders[i - 1].caption));
        option->setToolTipText(QLatin1String(orders[i - 1].tip));
    }
    optSequence(1)->setValue(true);
    engrave(SSFrame5, 120, 1635, 3255, 1635);
    Label1 = make<Label>(SSFrame5, QStringLiteral("Label1"), 120, 1845, 3135, 195);
    Label1->setCaption(QStringLiteral("Difficulty Level (Build time limitation factor)"));
    hscReduction = make<HScrollBar>(SSFrame5, QStringLiteral("hscReduction"), 600, 2070, 2650, 320);
    setRange(hscReduction, {1, 14, 1, 2, 7});
    txtReduction = makeDisplay(SSFrame5, QStringLiteral("txtReduction"), 120, 2070, 495, 320,
                               QStringLiteral("Limits Time Required For Game Grid Creation"));
    // The box around the difficulty bar and its number.
    engrave(SSFrame5, 60, 2025, 3315, 2025);
    engrave(SSFrame5, 60, 2445, 3315, 2445);
    engrave(SSFrame5, 60, 2025, 60, 2445);
    engrave(SSFrame5, 3315, 2025, 3315, 2460);

    Label2 = make<Label>(this, QStringLiteral("Label2"), 3600, 3000, 735, 390);
    Label2->setAlignment(vbCenter);
    Label2->setCaption(QStringLiteral("Computer Speed"));
    txtComputerSpeed = make<TextBox>(this, QStringLiteral("txtComputerSpeed"), 4440, 3000, 1095, 375);
    txtComputerSpeed->setLocked(true);
    txtComputerSpeed->setMaxLength(10);
    txtComputerSpeed->setToolTipText(QStringLiteral("Estimate of Your Computer Speed"));

    ArrowsClip = new PictureClip(this, QStringLiteral("ArrowsClip"));
    ArrowsClip->setPicture(designPicture(QStringLiteral("Arrows.bmp")));
    ArrowsClip->setCols(9);

    engrave(this, 120, 3810, 5535, 3810);
    cmdSaveDefaults = makeButton(this, QStringLiteral("cmdSaveDefaults"), 120, 4080, 1935, 375,
                                 QStringLiteral("Save as Defaults"), QStringLiteral("Save Options For Later Use"));
    cmdRestoreDefaults = makeButton(this, QStringLiteral("cmdRestoreDefaults"), 2160, 4080, 1935, 375,
                                    QStringLiteral("Restore Original Defaults"), QStringLiteral("Reset Options"));
    // The sans-serif font sets this caption a pixel wider than the face
    // holds, which would break it in two; a slightly tighter spacing keeps it on one line.
    QFont tighter = cmdRestoreDefaults->font();
    tighter.setLetterSpacing(QFont::PercentageSpacing, 97);
    cmdRestoreDefaults->setFont(tighter);
    cmdHelp = makeButton(this, QStringLiteral("cmdHelp"), 4440, 3960, 1095, 315, QStringLiteral("Help"),
                         QStringLiteral("Display Help Window"));
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), 4440, 4320, 1095, 315, QStringLiteral("OK"),
                         QStringLiteral("Use Current Options"));

    // The texts follow the bars while their boxes are dragged, too.
    connect(scTime, &ScrollBar::Change, this, &frmOptions::ShowTime);
    connect(scTime, &ScrollBar::Scroll, this, &frmOptions::ShowTime);
    const auto showReduction = [this] { txtReduction->setText(QString::number(hscReduction->Value())); };
    connect(hscReduction, &ScrollBar::Change, this, showReduction);
    connect(hscReduction, &ScrollBar::Scroll, this, showReduction);
    connect(cmdSaveDefaults, &SSCommand::Click, this, &frmOptions::cmdSaveDefaults_Click);
    connect(cmdRestoreDefaults, &SSCommand::Click, this, &frmOptions::cmdRestoreDefaults_Click);
    connect(cmdHelp, &SSCommand::Click, this, [] { HelpShowContext(HelpContextOptions); });
    connect(cmdExit, &SSCommand::Click, this, &frmOptions::cmdExit_Click);
}

QString frmOptions::VersionStr() const { return rt::format(VersionLong() / 100.0, QStringLiteral("#.00")); }

void frmOptions::Form_Load()
{
    try {
        ArrowsClip->setRows(1);
        OptionsDisplay();
        centreOnScreen();
    } catch (const rt::Error& e) {
        // The window shows whatever was filled in.
        ReportError(mSupport, e, kObject, QStringLiteral(".Form_Load"), VersionStr());
    }
}

void frmOptions::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box is OK, and is refused while OK is not offered.
    if (closeBoxActsAs(*cmdExit, Cancel, UnloadMode)) cmdExit_Click();
}

void frmOptions::OptionsDisplay()
{
    // Two toggles leave each flag as it was and the button showing it.
    for (int i = 1; i <= 8; ++i) {
        cmdBox_Click(i);
        cmdBox_Click(i);
    }
    // A hand-edited settings file can hold a time limit the bar does not
    // offer, or a maximum below its minimum: the bar keeps its minimum and
    // shows the nearest time it offers, which OK then applies.
    scTime->setMax(std::max<int>(gGrid->TimeMax(), scTime->Min()));
    scTime->setValue(std::clamp<int>(gGrid->TimeLimit(), scTime->Min(), scTime->Max()));
    ShowTime();
    // Likewise a difficulty outside 1..12.
    hscReduction->setValue(std::clamp<int>(gGrid->MemorizeReductionFactor(), hscReduction->Min(),
                                           gGrid->MaxReductionFactor()));
    txtReduction->setText(QString::number(hscReduction->Value()));
    hscReduction->setMax(gGrid->MaxReductionFactor());
    // The game plays any order but 1 at random.
    optSequence(gGrid->BonusSequence() == 1 ? 1 : 2)->setValue(true);
    if (gGrid->ShowVerse())
        chkShowVerse->setValue(true);
    txtComputerSpeed->setText(QString::number(gGrid->ComputerSpeed()));
}

void frmOptions::OptionsApply()
{
    gGrid->setTimeLimit(int16_t(scTime->Value()));
    // Through its let, which recomputes the build budget.
    gGrid->setMemorizeReductionFactor(int16_t(hscReduction->Value()));
    gGrid->setBonusSequence(optSequence(1)->Value() ? 1 : 2);
    gGrid->setShowVerse(chkShowVerse->Value());
}

void frmOptions::ShowTime()
{
    QString text;
    com::check(gTime->SecondsToTime(scTime->Value(), &text));
    txtTime->setText(text.right(5));
}

void frmOptions::cmdBox_Click(int Index)
{
    // Reaches the engine at once; nothing keeps one direction on.
    const auto direction = int16_t(Index);
    if (gGrid->GridSearchDirection(direction)) {
        gGrid->setGridSearchDirection(direction, false);
        cmdBox(Index)->setPicture(ArrowsClip->GraphicCell(kProhibitionCell));
    } else {
        gGrid->setGridSearchDirection(direction, true);
        cmdBox(Index)->setPicture(ArrowsClip->GraphicCell(Index - 1));
    }
}

void frmOptions::cmdExit_Click()
{
    OptionsApply();
    Unload();
}

void DefaultsNotSaved(const rt::Error& error)
{
    rt::resumeNext([&] {
        rt::MsgBox(QStringLiteral("The game defaults could not be saved:") + kCrLf + error.Description + kCrLf + kCrLf +
                       QStringLiteral("The options stay in use until the program ends."),
                   rt::vbOKOnly | rt::vbExclamation, QStringLiteral("Defaults Not Saved"));
    });
}

void frmOptions::cmdSaveDefaults_Click()
{
    // Every step runs with errors ignored: one that fails is skipped.
    int Answer = 0;
    rt::resumeNext([&] {
        Answer = rt::MsgBox(QStringLiteral("Are you sure that you want ") + kCrLf + QStringLiteral("to save game options?"),
                            rt::vbYesNo | rt::vbQuestion, QStringLiteral("Confirm Save Request"));
    });
    if (Answer != rt::vbYes)
        return;
    rt::resumeNext([this] { OptionsApply(); });
    try {
        gGrid->OptionDefaultsSave();
    } catch (const rt::Error& e) {
        DefaultsNotSaved(e);
        return;
    }
    rt::resumeNext([] {
        rt::MsgBox(QStringLiteral("New game defaults have been saved."), rt::vbOKOnly, QStringLiteral("Defaults Saved"));
    });
}

void frmOptions::cmdRestoreDefaults_Click()
{
    // The main window restores the defaults once the window is closed, and shows it again.
    int Answer = 0;
    rt::resumeNext([&] {
        Answer = rt::MsgBox(QStringLiteral("Are you sure that you want ") + kCrLf +
                                QStringLiteral("to restore game options?"),
                            rt::vbYesNo | rt::vbQuestion, QStringLiteral("Confirm Restore Request"));
    });
    if (Answer != rt::vbYes)
        return;
    rt::resumeNext([] { gGrid->setRestoreDefaultsRequest(true); });
    rt::resumeNext([this] { cmdExit->setValue(true); });
}
