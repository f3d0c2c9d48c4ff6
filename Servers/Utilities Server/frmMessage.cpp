/*
 * Shows a long message in a reading window. Each text block is built by name, wrapped to the page
 * label's width by a clsParagraph and appended to Lines, whose index 0 is an empty placeholder so
 * that message lines count from 1. The scroll bar's value is the first line in view, and each
 * change redraws two nine-line page labels through PageShow, which also highlights the topic in
 * view. Each titled block takes the next of fifteen contents buttons, and the button's tag keeps
 * the block's first line. Form_Load shows the first block at once and loads the rest with the
 * window already up; the window holds the library lock from construction to destruction.
 */
#include "frmMessage.h"

#include "Events.h"
#include "MessageTexts.h"
#include "WindowSupport.h"
#include "clsParagraph.h"
#include "modMain.h"

#include <algorithm>

using namespace forms;

namespace Utilities {

// One text block: its builder and the title of the topic it opens, if any.
struct MessageBlock {
    // The name handed to messageText to build the block's text.
    const char* builder;
    // Null for a block that gets no contents button of its own.
    const char* topic;
};

namespace {

constexpr MessageBlock TextBelieverIntroduction{"TextBelieverIntroduction", "Introduction"};
constexpr MessageBlock TextSelfDeception{"TextSelfDeception", "Self Deception"};
constexpr MessageBlock TextWhatIsBelief{"TextWhatIsBelief", "What is Belief"};
constexpr MessageBlock TextWorksVsFaith{"TextWorksVsFaith", "Works vs. Faith"};
constexpr MessageBlock TextAreYouSaved{"TextAreYouSaved", "Are you Saved?"};
constexpr MessageBlock TextTrueFaith{"TextTrueFaith", "True Faith"};
constexpr MessageBlock TextUnbelieverIntroduction{"TextUnbelieverIntroduction", "Introduction"};
constexpr MessageBlock TextBibleAccuracy{"TextBibleAccuracy", "Bible Accuracy"};
constexpr MessageBlock TextSinPreface{"TextSinPreface", nullptr};
constexpr MessageBlock TextSin{"TextSin", "Sin"};
constexpr MessageBlock TextJudgment{"TextJudgment", "Judgment"};
constexpr MessageBlock TextHell{"TextHell", "Hell"};
constexpr MessageBlock TextGoodNews{"TextGoodNews", "Good News"};
constexpr MessageBlock TextWhoIsJesusMessiah{"TextWhoIsJesusMessiah", "Who is Jesus"};
constexpr MessageBlock TextOnlyOneGod{"TextOnlyOneGod", "Only One God"};
constexpr MessageBlock TextWhoIsJesusGod{"TextWhoIsJesusGod", "Who is Jesus"};
constexpr MessageBlock TextOnlyOneWay{"TextOnlyOneWay", "Only One Way"};
constexpr MessageBlock TextJesusImpact{"TextJesusImpact", nullptr};
constexpr MessageBlock TextTakeAction{"TextTakeAction", "Take Action"};
constexpr MessageBlock TextSalvationPrayer{"TextSalvationPrayer", "Salvation Prayer"};
constexpr MessageBlock TextFinalWarning{"TextFinalWarning", "Final Warning"};

// The believer view uses 6 buttons: the introduction plus five titled blocks. The unbeliever view
// uses all 15: the introduction plus the 14 titled blocks among its 16.
constexpr int kTopics = 15;
// One view is two pages of kLinesPerPage lines: 2 × 9 = 18.
constexpr int kLinesInView = 18;
constexpr int kLinesPerPage = 9;
constexpr int kHighlight = RGB(0, 0, 255);
constexpr int32_t kErrPageLoadAppend = 30140;
constexpr int32_t kErrPageShow = 30141;
const QString kObject = QStringLiteral("frmMessage");
// Lines in a page caption are separated by a carriage return and a line feed.
const QString kLineEnd = QStringLiteral("\r\n");

// The reading text: a book face made for the screen, at the size that puts
// the nine lines of a page label in its height without running into the next.
QFont readingFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

frmMessage::frmMessage()
{
    // A window can outlive every object of the library; the library stays loaded while it exists.
    utilitiesModule().lockServer(true);

    setObjectName(kObject);
    setCaption(QStringLiteral("Opening Message..."));
    setBorderStyle(vbFixedDialog);
    setShowInTaskbar(false);
    setScaleMode(vbPixels);
    setWidth(9735);
    setHeight(5910);
    setIcon(libraryPicture(QStringLiteral("Wordglen.png")));
    // The window measures the lines in its own font, which the page labels share.
    setFont(readingFont());

    Image1 = new Image(this, QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->place(1560, 0, 8175, 5910);
    Image1->setPicture(libraryPicture(QStringLiteral("MessageBackground.bmp")));

    lblPage1 = new Label(this, QStringLiteral("lblPage1"));
    lblPage1->place(3000, 960, 5175, 1815);
    lblPage2 = new Label(this, QStringLiteral("lblPage2"));
    lblPage2->place(3000, 2730, 5175, 1815);
    for (Label* page : {lblPage1, lblPage2}) {
        page->setForeColor(vbBlack);
        page->setBackStyle(vbBackTransparent);
    }

    SSPanel1 = new SSPanel(this, QStringLiteral("SSPanel1"));
    SSPanel1->place(0, 0, 1560, 5910);
    SSPanel1->setFont(dialogFont());
    SSPanel1->setFontBold(true);
    SSPanel1->setCaption(QStringLiteral("Table of Contents"));
    SSPanel1->setAlignment(ssCenterTop);
    // Buttons are numbered from 1 and stacked 360 units apart, so button 1 sits at 360 and button
    // 15 at 5400. All start hidden until a titled block claims one.
    for (int i = 1; i <= kTopics; ++i) {
        SSCommand* button = cmdContents.add(new SSCommand(SSPanel1, QStringLiteral("cmdContents"), i));
        button->place(120, 360 * i, 1335, 375);
        button->setFontBold(false);
        button->setVisible(false);
        button->setTag(QStringLiteral("32766"));
        button->setToolTipText(QStringLiteral("Display Start of Topic"));
        // Each button passes its own index to cmdContents_Click.
        connect(button, &SSCommand::Click, this, [this, i] { cmdContents_Click(i); });
    }

    SSPanel2 = new SSPanel(this, QStringLiteral("SSPanel2"));
    SSPanel2->place(3840, 5205, 3270, 645);
    hscPage = new HScrollBar(this, QStringLiteral("hscPage"));
    hscPage->place(3960, 5340, 3015, 375);
    // Min 1 matches the first message line, which is index 1 of Lines.
    hscPage->setMin(1);
    hscPage->setValue(1);
    connect(hscPage, &ScrollBar::Change, this, &frmMessage::hscPage_Change);
    connect(hscPage, &ScrollBar::Scroll, this, &frmMessage::hscPage_Scroll);

    cmdExit = new SSCommand(this, QStringLiteral("cmdExit"));
    cmdExit->place(8520, 5460, 975, 375);
    cmdExit->setFont(dialogFont());
    cmdExit->setCaption(QStringLiteral("Exit"));
    cmdExit->setToolTipText(QStringLiteral("Close Window"));
    connect(cmdExit, &SSCommand::Click, this, &frmMessage::cmdExit_Click);
}

// Releases the lock that the constructor took for this window.
frmMessage::~frmMessage() { utilitiesModule().lockServer(false); }

QString frmMessage::VersionStr() const { return windowVersionText(VersionLong()); }

void frmMessage::releaseWhenUnloaded()
{
    // A loaded window is deleted by Form_Unload once it closes; a window that was never loaded is
    // deleted at once.
    if (isLoaded())
        mReleaseWhenUnloaded = true;
    else
        deleteLater();
}

void frmMessage::Form_Load()
{
    centreOnScreen();
    // Only the placeholder at index 0 remains, so PageRange makes the scroll range 1 to 1 until a
    // block arrives.
    Lines = QStringList{QString()};
    PageRange();
    TopicCount = 0;
    LastTopic = 1;
    // Button 1's colour is kept as the normal colour to restore after a highlight.
    DefaultForeColor = cmdContents(1)->ForeColor();
    // One arrow click moves a full view of 18 lines.
    hscPage->setSmallChange(kLinesInView);
    appendBlock(MessageId() == Believer() ? TextBelieverIntroduction : TextUnbelieverIntroduction);
    // The first view is drawn from the introduction alone; a failure here leaves the pages blank
    // but does not stop the load.
    rt::resumeNext([&] { PageFirst(); });
    // The first view is up while the rest loads.
    rt::resumeNext([&] { setVisible(true); });
    // DoEvents lets the shown window paint before the longer load starts. The hourglass covers
    // that load, and the arrow returns after it.
    rt::DoEvents();
    setMousePointer(vbHourglass);
    if (MessageId() == Believer())
        LoadBelieverMessage();
    else
        LoadUnbelieverMessage();
    setMousePointer(vbArrow);
}

void frmMessage::Form_QueryUnload(int& Cancel, int UnloadMode) { closeBoxActsAsExit(Cancel, UnloadMode, cmdExit); }

void frmMessage::Form_Unload(int&)
{
    // Dropping the text leaves only the placeholder entry.
    Lines = QStringList{QString()};
    if (mReleaseWhenUnloaded) deleteLater();
}

void frmMessage::LoadBelieverMessage()
{
    for (const MessageBlock& block : {TextSelfDeception, TextWhatIsBelief, TextWorksVsFaith, TextAreYouSaved,
                                      TextTrueFaith})
        appendBlock(block);
}

void frmMessage::LoadUnbelieverMessage()
{
    for (const MessageBlock& block :
         {TextBibleAccuracy, TextSinPreface, TextSin, TextJudgment, TextHell, TextGoodNews, TextWhoIsJesusMessiah,
          TextOnlyOneGod, TextWhoIsJesusGod, TextOnlyOneWay, TextJesusImpact, TextWhatIsBelief, TextWorksVsFaith,
          TextTakeAction, TextSalvationPrayer, TextFinalWarning})
        appendBlock(block);
}

void frmMessage::appendBlock(const MessageBlock& block)
{
    rt::resumeNext([&] {
        // A block whose text or wrapping fails is left out and the following blocks still load,
        // because resumeNext drops the error after PageLoadAppend's own report.
        PageLoadAppend(messageText(QLatin1String(block.builder)),
                       block.topic ? std::optional<QString>(QLatin1String(block.topic)) : std::nullopt);
    });
}

void frmMessage::PageLoadAppend(const QString& MessageText, const std::optional<QString>& Topic)
{
    // x and MessageStart are declared outside the try so their last values reach the error report.
    int32_t x = 0;
    int32_t MessageStart = 0;
    try {
        com::Ptr<_clsParagraph> paragraph = com::Ptr<_clsParagraph>::attach(new clsParagraph);
        // The wrapping width is the page label's width rounded to a whole number. The form is
        // passed so that lines are measured in the font it shares with the page labels.
        int16_t MaxTextLength = static_cast<int16_t>(qRound(lblPage1->Width()));
        com::check(paragraph->Extract(MessageText, &MaxTextLength, this));
        // MessageStart is the index of the last line so far. With the placeholder and 40 lines
        // (size 41) it is 40, and the new block's lines go to 41 onward.
        MessageStart = int32_t(Lines.size()) - 1;
        int16_t count = 0;
        com::check(paragraph->get_Count(&count));
        // With 25 new lines the list grows to 40 + 25 + 1 = 66 entries, the last at index 65.
        Lines.resize(MessageStart + count + 1);
        for (x = 1; x <= count; ++x) com::check(paragraph->get_Line(static_cast<int16_t>(x), &Lines[MessageStart + x]));
        if (Topic) {
            TopicCount += 1;
            // TopicCount counts from 1 and picks the next free button. In the example, the tag
            // becomes 41, the block's first line.
            SSCommand* button = cmdContents(TopicCount);
            button->setCaption(*Topic);
            button->setTag(QString::number(MessageStart + 1));
            button->setVisible(true);
        }
        // The scroll maximum follows the new last line after each block, so the bar can reach
        // lines loaded after the first view.
        PageRange();
    } catch (const rt::Error& e) {
        raiseMemberError(e, kErrPageLoadAppend, kObject, QStringLiteral("PageLoadAppend"), VersionStr(),
                         QStringLiteral("PageLoadAppend Error"),
                         {{QStringLiteral("MessageText"), MessageText},
                          {QStringLiteral("x"), x},
                          {QStringLiteral("MessageStart"), MessageStart}});
    }
}

// Example: 66 entries give a maximum of 65, so the last view can start at the final line with
// nothing after it.
void frmMessage::PageRange()
{
    // Only lines that exist can be scrolled to: with none loaded (every block
    // skipped so far), the bar has nowhere to go.
    hscPage->setMax(std::max(hscPage->Min(), int(Lines.size()) - 1));
}

void frmMessage::PageFirst()
{
    // The value may be 1 already, which changes nothing: draw the view all the same.
    hscPage->setValue(1);
    hscPage_Change();
}

const QString& frmMessage::line(int x) const
{
    // An index outside the list raises errSubscriptOutOfRange, which PageShow's catch reports.
    if (x < 0 || x >= Lines.size()) rt::raise(rt::errSubscriptOutOfRange);
    return Lines.at(x);
}

void frmMessage::PageShow(int PageNumber)
{
    QString Page1Text;
    QString Page2Text;
    int32_t x = 0;
    bool ExitLoop = false;
    int32_t LineCount = 0;
    try {
        // The view starts at the scroll value; PageNumber is used only in the error report.
        const int first = hscPage->Value();
        const int last = int(Lines.size()) - 1;
        // A message of which nothing loaded has no line 1 to show.
        for (x = first; x < first + kLinesInView && x <= last; ++x) {
            LineCount += 1;
            (LineCount <= kLinesPerPage ? Page1Text : Page2Text) += line(x) + kLineEnd;
        }
        lblPage1->setCaption(Page1Text);
        lblPage2->setCaption(Page2Text);

        // The topic in view: the last one whose first line is at or above the view's first line.
        const auto firstLine = [&](int topic) { return cmdContents(topic)->Tag().toDouble(); };
        // Search example with tags 1, 30 and 55 and TopicCount 3: first 40 stops at x 2, and first
        // 60 runs on to x 3, where the TopicCount test ends it. With no topics, x 1 stops at once.
        x = 0;
        do {
            x += 1;
            if (x >= TopicCount || (firstLine(x) <= first && first < firstLine(x + 1))) ExitLoop = true;
        } while (!ExitLoop);
        // The previous topic's colour is restored before the new one is highlighted, so only one
        // button is highlighted at a time.
        cmdContents(LastTopic)->setForeColor(DefaultForeColor);
        LastTopic = static_cast<int16_t>(x);
        cmdContents(x)->setForeColor(kHighlight);
    } catch (const rt::Error& e) {
        raiseMemberError(e, kErrPageShow, kObject, QStringLiteral("PageShow"), VersionStr(),
                         QStringLiteral("PageShow Error"),
                         {{QStringLiteral("PageNumber"), int32_t(PageNumber)},
                          {QStringLiteral("Page1Text"), Page1Text},
                          {QStringLiteral("Page2Text"), Page2Text},
                          {QStringLiteral("x"), x},
                          {QStringLiteral("ExitLoop"), ExitLoop},
                          {QStringLiteral("LineCount"), LineCount}});
    }
}

// The events below have nobody to hand an error to; a failing view is
// already in the library's log.

void frmMessage::cmdContents_Click(int Index)
{
    // Moves the bar to the topic's first line, read from the button's tag; redrawing is left to
    // the bar's Change handling.
    rt::resumeNext([&] { hscPage->setValue(qRound(cmdContents(Index)->Tag().toDouble())); });
}

void frmMessage::cmdExit_Click() { Unload(); }

void frmMessage::hscPage_Change()
{
    rt::resumeNext([&] { PageShow(hscPage->Value()); });
}

// Dragging the thumb redraws at each step, the same way a finished change does.
void frmMessage::hscPage_Scroll() { hscPage_Change(); }

} // namespace Utilities
