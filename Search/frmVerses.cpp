/*
 * Builds the verse editor's two tab pages and wires every control to the window's clsVerses, which
 * does all the database work. verses() makes that object on first use; cmdExit_Click saves the
 * category selection, closes the database and destroys it before unloading. Form_Load opens the
 * database, fills both category lists, loads the saved selection and then the text boxes, each
 * step wrapped on its own in resumeNext. The window refuses to close while UpdateOrCancel refuses
 * the verse being edited.
 */
#include "frmVerses.h"

#include "ContextIDs.h"
#include "DesignPicture.h"
#include "Text.h"
#include "clsVerses.h"

using namespace forms;
using rt::resumeNext;

namespace {

const QString kObject = QStringLiteral("frmVerses");

SSCommand* makeButton(QWidget* container, const QString& name, double left, double top, double width,
                      const QString& caption, const QString& tip)
{
    // Each button is 375 high at the given place; only caption and tip are set after it.
    auto* button = make<SSCommand>(container, name, left, top, width, 375);
    button->setCaption(caption);
    button->setToolTipText(tip);
    return button;
}

SSPanel* makeHeading(QWidget* container, const QString& name, double left, double top, double width, double height,
                     const QString& caption)
{
    auto* panel = make<SSPanel>(container, name, left, top, width, height);
    panel->setCaption(caption);
    return panel;
}

TextBox* makeBox(QWidget* container, const QString& name, double left, double top, double width, double height,
                 const QString& tip)
{
    auto* box = make<TextBox>(container, name, left, top, width, height);
    box->setToolTipText(tip);
    return box;
}

} // namespace

frmVerses::frmVerses()
{
    setObjectName(kObject);
    setCaption(QStringLiteral("Quorvane Versilo"));
    setBorderStyle(vbFixedDialog);
    setShowInTaskbar(false);
    setWidth(7215);
    setHeight(3945);
    setIcon(designPicture(QStringLiteral("Wordglen.png")));

    SSTab1 = make<SSTab>(this, QStringLiteral("SSTab1"), 120, 120, 6975, 3255);
    // Page 0 holds the categories and page 1 the editing controls; SSTab1_Click compares the tab
    // numbers against these.
    SSTab1->setTabs(2);
    SSTab1->SetTabCaption(0, QStringLiteral("Select Verse Categories"));
    SSTab1->SetTabCaption(1, QStringLiteral("Edit Verses"));
    QWidget* categories = SSTab1->page(0);
    QWidget* editing = SSTab1->page(1);

    SSPanel4 = makeHeading(categories, QStringLiteral("SSPanel4"), 720, 520, 2055, 315, QStringLiteral("Category List"));
    lstCategory = make<ListBox>(categories, QStringLiteral("lstCategory"), 720, 840, 2055, 2085);
    lstCategory->setListStyle(vbListBoxCheckbox);
    lstCategory->setSorted(true);
    Label1 = make<Label>(categories, QStringLiteral("Label1"), 3120, 1560, 3255, 735);
    Label1->setBackStyle(vbBackTransparent);
    Label1->setCaption(QStringLiteral("Check each category of Scripture verses that you want to be included in the "
                                      "Scripture memorization game."));

    lblWarning = make<Label>(editing, QStringLiteral("lblWarning"), 240, 440, 3135, 375);
    lblWarning->setBackStyle(vbBackTransparent);
    lblWarning->setForeColor(vbBlue);
    lblWarning->setAlignment(vbCenter);
    lblWarning->setCaption(
        QStringLiteral("You must fill in all 3 fields or the record will not be added to the database."));
    // Starts hidden, and every change of tab hides it again.
    lblWarning->setVisible(false);
    cmdAdd = makeButton(editing, QStringLiteral("cmdAdd"), 4320, 720, 615, QStringLiteral("Add"),
                        QStringLiteral("Add a New Scripture Verse"));
    cmdDelete = makeButton(editing, QStringLiteral("cmdDelete"), 5160, 720, 615, QStringLiteral("Delete"),
                           QStringLiteral("Delete Scripture Verse Being Displayed"));
    SSPanel1 = makeHeading(editing, QStringLiteral("SSPanel1"), 240, 960, 1215, 375, QStringLiteral("Category"));
    txtCategory = makeBox(editing, QStringLiteral("txtCategory"), 1440, 960, 1695, 375,
                          QStringLiteral("Scripture Category"));
    // Beneath the category box, which leaves only its arrow to be seen.
    cboCategory = make<ComboBox>(editing, QStringLiteral("cboCategory"), 1440, 960, 1920, 315);
    cboCategory->setToolTipText(QStringLiteral("Display First Category Verse"));
    cboCategory->ZOrder(1);
    SSPanel2 = makeHeading(editing, QStringLiteral("SSPanel2"), 240, 1440, 1215, 375,
                           QStringLiteral("Scripture Verse"));
    txtVerse = makeBox(editing, QStringLiteral("txtVerse"), 1440, 1440, 1695, 375, QStringLiteral("Verse Name"));
    SSPanel3 = makeHeading(editing, QStringLiteral("SSPanel3"), 240, 1920, 1215, 375, QStringLiteral("Scripture Text"));
    txtText = makeBox(editing, QStringLiteral("txtText"), 1440, 1920, 5175, 975, QStringLiteral("Scripture Verse"));
    txtText->setMultiLine(true);
    txtText->setScrollBars(vbVertical);
    // The player sees where a verse must end.
    txtText->setMaxLength(clsVerses::VerseLength);
    SSPanel5 = make<SSPanel>(editing, QStringLiteral("SSPanel5"), 3840, 1200, 2415, 585);
    SSPanel5->setToolTipText(QStringLiteral("Scroll through verses"));
    // Left offsets, pictures and tips of the four navigation buttons; the position in this table
    // becomes the button's index.
    const struct {
        double left;
        const char* picture;
        const char* tip;
    } nav[] = {
        {40, "NavFirst.bmp", "Move to FIRST verse"},
        {540, "NavPrevious.bmp", "Move to PREVIOUS verse"},
        {1380, "NavNext.bmp", "Move to NEXT verse"},
        {1880, "NavLast.bmp", "Move to LAST verse"},
    };
    for (int i = 0; i <= 3; ++i) {
        // Each button is 495 square, 45 from the top of the panel.
        auto* button = cmdNav.add(make<SSCommand>(SSPanel5, QStringLiteral("cmdNav"), nav[i].left, 45, 495, 495, i));
        button->setPicture(
            designPicture(QLatin1String(nav[i].picture)));
        button->setToolTipText(QLatin1String(nav[i].tip));
        // i is captured by value, so each button passes its own index.
        connect(button, &SSCommand::Click, this, [this, i] { cmdNav_Click(i); });
    }

    cmdHelp = makeButton(this, QStringLiteral("cmdHelp"), 5040, 3480, 735, QStringLiteral("Help"),
                         QStringLiteral("Display Help Window"));
    cmdExit = makeButton(this, QStringLiteral("cmdExit"), 6000, 3480, 975, QStringLiteral("OK"),
                         QStringLiteral("Close Window"));

    connect(SSTab1, &SSTab::Click, this, &frmVerses::SSTab1_Click);
    connect(cmdAdd, &SSCommand::Click, this, [this] { verses().Add(); });
    connect(cmdDelete, &SSCommand::Click, this, [this] { verses().Delete(); });
    connect(cboCategory, &ComboBox::Click, this, [this] { verses().SeekCategory(cboCategory->Text()); });
    // All three boxes send their edits and focus changes to clsVerses, along with the box that
    // raised them.
    for (TextBox* box : {txtCategory, txtVerse, txtText}) {
        connect(box, &TextBox::Change, this, [this] { verses().DataChanged(); });
        connect(box, &Control::GotFocus, this, [this, box] { verses().GotFocus(*box); });
        connect(box, &Control::LostFocus, this, [this, box] { verses().LostFocus(*box); });
    }
    // A verse is one line: Enter adds no break, and a pasted one becomes a blank.
    connect(txtText, &TextBox::Change, this, [this] { txtText_Change(); });
    // Enter leads from category to verse to text and then to Add.
    enterMovesTo(txtCategory, txtVerse);
    enterMovesTo(txtVerse, txtText);
    enterMovesTo(txtText, cmdAdd);
    connect(cmdHelp, &SSCommand::Click, this, [] { HelpShowContext(HelpContextVerses); });
    connect(cmdExit, &SSCommand::Click, this, &frmVerses::cmdExit_Click);
}

frmVerses::~frmVerses() = default;

// VersionLong of 101 becomes 1.01 before it is formatted with the pattern #.00.000.
QString frmVerses::VersionStr() const { return rt::format(VersionLong() / 100.0, QStringLiteral("#.00.000")); }

clsVerses& frmVerses::verses()
{
    // Made with a reference to this window, and made again if cmdExit_Click has already destroyed
    // it.
    if (!cVerses)
        cVerses = std::make_unique<clsVerses>(*this);
    return *cVerses;
}

void frmVerses::enterMovesTo(TextBox* box, Control* next)
{
    // KeyAscii 13 is the Enter key; setting it to 0 stops the key from reaching the box.
    connect(box, &TextBox::KeyPress, this, [next](int& KeyAscii) {
        if (KeyAscii != 13)
            return;
        KeyAscii = 0;
        next->SetFocus();
    });
}

void frmVerses::txtText_Change()
{
    const QString text = txtText->Text();
    // setText below raises Change again; that second run finds no breaks and returns here, which
    // ends the chain.
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return;
    // Each break is one character of the box, so the cursor keeps its place.
    const int at = txtText->SelStart();
    QString flat = text;
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    flat.replace(u'\r', u' ');
    flat.replace(u'\n', u' ');
    txtText->setText(flat);
    txtText->setSelStart(at);
}

void frmVerses::Form_Load()
{
    // The database must be open before the lists and boxes are filled from it.
    resumeNext([this] { verses().DataBaseOpen(); });
    resumeNext([this] { verses().CategoryDisplay(*lstCategory); });
    resumeNext([this] { verses().CategoryDisplay(*cboCategory); });
    resumeNext([this] { verses().CategorySelectionLoad(); });
    resumeNext([this] { verses().TextBoxLoadData(); });
    resumeNext([this] { centreOnScreen(); });
}

void frmVerses::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    // The close box is OK; a verse that could not be saved keeps the window open.
    if (closeBoxActsAs(*cmdExit, Cancel, UnloadMode)) {
        cmdExit_Click();
        // cmdExit_Click unloads only after a successful save, so a window still loaded means the
        // verse was refused and the close is cancelled.
        Cancel = isLoaded() ? 1 : 0;
    }
}

void frmVerses::cmdExit_Click()
{
    // A false result leaves the window open and clsVerses alive.
    if (!verses().UpdateOrCancel()) {
        // The verse that was refused is shown with its text.
        SSTab1->setTab(1);
        return;
    }
    verses().CategorySelectionSave();
    verses().DataBaseClose();
    cVerses.reset();
    Unload();
}

void frmVerses::cmdNav_Click(int Index)
{
    // Maps the button index to the navigation code: index 1 (previous) sends 3, index 2 (next)
    // sends 2.
    static constexpr int16_t commands[] = {1, 3, 2, 4}; // first, previous, next, last
    verses().Navigate(commands[Index]);
}

void frmVerses::SSTab1_Click(int PreviousTab)
{
    // Entering the editing tab clears SomethingChanged, so on the way back the category list is
    // refilled only when a verse was saved or deleted in between.
    if (PreviousTab == 0 && SSTab1->Tab() == 1) {
        verses().setSomethingChanged(false);
        // Focus goes to Add only when it is enabled.
        if (cmdAdd->Enabled())
            cmdAdd->SetFocus();
    } else if (PreviousTab == 1 && SSTab1->Tab() == 0) {
        // A list refilled after a save or delete has lost its check marks.
        verses().UpdateOrCancel();
        if (verses().SomethingChanged())
            verses().CategoryDisplay(*lstCategory);
    }
    lblWarning->setVisible(false);
}
