// The verse editor, opened from the main window's Select Verses button over
// a fixture collection of five verses: browsing, adding, editing, deleting,
// the category lists, the categories handed to the engine, a save the
// database refuses, a verse another user changed meanwhile, the verses after
// a restart, help; and the program's boxes with a limit, pasted into past it.
// With WORDGLEN_SHOTS set (and a real display), the test "screenshots" writes a
// picture of each tab.
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextEdit>

#include "HelpBesideModal.h"
#include "ModalWindow.h"
#include "MsgBox.h"
#include "ProgramFolder.h"
#include "clsGrid.h"
#include "frmHighScores.h"
#include "frmVerses.h"

using namespace forms;

namespace {

// Title expected on the message box that reports an unanticipated error; categoriesFromEngine
// compares the first logged box with it in the row that overflows the list.
const QString kSupportTitle = "Sorry.  An Unanticipated Error Has Occurred";
// Title expected on the box shown when the database refuses an insert or update; refusedSave
// checks it together with the exclamation icon.
const QString kRefusedTitle = "Scripture Verse Not Saved";
// Caption the label lblWarning must show from the moment Add is pressed until the new verse is
// stored or dropped.
const QString kWarning = "You must fill in all 3 fields or the record will not be added to the database.";

// The fixture's verses in the order of the index (category, then verse
// name); they are stored in another order.
const QList<QStringList> kVerses = {
    {"Faith", "Hebrews 11:1", "Now faith is the substance of things hoped for, the evidence of things not seen."},
    {"Faith", "Romans 10:17", "So then faith cometh by hearing, and hearing by the word of God."},
    {"Hope", "Romans 15:13", "Now the God of hope fill you with all joy and peace in believing."},
    {"Love", "1 John 4:8", "He that loveth not knoweth not God; for God is love."},
    {"Love", "John 3:16", "For God so loved the world, that he gave his only begotten Son."},
};
// The distinct categories of kVerses in sorted order; after opening, both the check list and the
// drop-down must hold exactly these, and browse picks from the drop-down by an index into this
// list.
const QStringList kCategories = {"Faith", "Hope", "Love"};

// Wraps text as an SQL string literal and doubles every single quote inside it, so "It's" becomes
// 'It''s' and the statement text stays well formed.
QString literal(const QString& text) { return "'" + QString(text).replace("'", "''") + "'"; }

// Builds one string of five INSERT statements; ProgramFolder::execute in init runs them all
// together.
QString versesSql()
{
    QString sql;
    // The rows go in with John 3:16 first and Romans 10:17 last, so row ids do not follow the
    // index order; changedByAnotherUser relies on Romans 10:17 being the row stored last.
    for (int i : {4, 2, 0, 3, 1})
        sql += QString("INSERT INTO Verses (Category, VerseName, Verse) VALUES (%1, %2, %3);")
                   .arg(literal(kVerses[i][0]), literal(kVerses[i][1]), literal(kVerses[i][2]));
    return sql;
}

// What the three boxes show.
QStringList shown(const frmVerses& w)
{
    // Category, name, text: the same column order as kVerses, so a result compares directly with
    // an entry of it.
    return {w.txtCategory->Text(), w.txtVerse->Text(), w.txtText->Text()};
}

// Every item text of a list control, in list order.
QStringList entries(const ListControl& list)
{
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i) texts << list.List(i);
    return texts;
}

// Only the selected items, in list order and not in the order they were checked.
QStringList checked(const ListBox& list)
{
    QStringList texts;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) texts << list.List(i);
    return texts;
}

// Selects each item whose text is in `categories`; it never clears a mark, and names the list
// lacks are ignored.
void check(ListBox& list, const QStringList& categories)
{
    for (int i = 0; i < list.ListCount(); ++i)
        if (categories.contains(list.List(i))) list.SetSelected(i, true);
}

// Types into a box as the player does: focus, select what it holds, type.
void type(TextBox* box, const QString& text)
{
    // The box gets the focus first, so the keys below reach an editor that has it, as when the
    // player clicks into the box.
    box->SetFocus();
    // A TextBox wraps either a QLineEdit or, for the multi-line verse text, a QTextEdit; the keys
    // must go to that inner editor.
    QWidget* editor = box->findChild<QLineEdit*>();
    if (!editor) editor = box->findChild<QTextEdit*>();
    // Ctrl+A selects everything the box holds, so the typed text replaces it rather than being
    // added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string sends no key and would leave the old text selected, so Delete clears
    // the box instead.
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
}

// Types the three boxes in the order of the kVerses columns: category, name, text.
void fill(frmVerses& w, const QStringList& verse)
{
    type(w.txtCategory, verse[0]);
    type(w.txtVerse, verse[1]);
    type(w.txtText, verse[2]);
}

// The navigation buttons by their names in the rows of the tables.
void press(frmVerses& w, const QString& action)
{
    // The position in this list is the index given to cmdNav, so "first" is 0, "previous" 1,
    // "next" 2 and "last" 3; the tests also call cmdNav(2) directly for Next.
    static const QStringList nav = {"first", "previous", "next", "last"};
    // "categories" and "verses" select tab 0 and tab 1, "close box" calls close() as the title
    // bar's button would, and any other name fails the test.
    if (nav.contains(action)) w.cmdNav(int(nav.indexOf(action)))->setValue(true);
    else if (action == "add") w.cmdAdd->setValue(true);
    else if (action == "delete") w.cmdDelete->setValue(true);
    else if (action == "categories") w.SSTab1->setTab(0);
    else if (action == "verses") w.SSTab1->setTab(1);
    else if (action == "ok") w.cmdExit->setValue(true);
    else if (action == "close box") w.close();
    else QFAIL(qPrintable("no action " + action));
}

// Another user's copy of the program: a process of its own that writes the
// table Verses (the statements of SEARCH_OTHER_USER_SQL) and ends.
int otherUserMain()
{
    // Runs in the child process started by otherUser: it opens the database named by the
    // environment and executes the SQL passed in it.
    sqlite3* db = nullptr;
    if (sqlite3_open(qgetenv("SEARCH_OTHER_USER_DB").constData(), &db) != SQLITE_OK) return 2;
    // Waits up to 5000 ms for a lock the test process may hold, instead of failing at once with a
    // busy error.
    sqlite3_busy_timeout(db, 5000);
    const int status = sqlite3_exec(db, qgetenv("SEARCH_OTHER_USER_SQL").constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Exit code 2 when the database will not open, 1 when the statements fail, 0 on success;
    // otherUser accepts only 0.
    return status == SQLITE_OK ? 0 : 1;
}

// Starts this same executable with the two variables set, so main runs otherUserMain instead of
// the tests; it blocks up to 20 s, so the other user's change is committed before the editor acts
// again.
void otherUser(const QString& database, const QString& sql)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SEARCH_OTHER_USER_DB", database);
    env.insert("SEARCH_OTHER_USER_SQL", sql);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
}

// The place of the first half of a surrogate pair that stands alone, -1 when none does.
int loneHalf(const QString& text)
{
    // A high half followed by a low half is one character and both are stepped over; any other
    // surrogate returns its index, e.g. "a" plus a high half at the end gives 1, and a low half at
    // the start gives 0.
    for (int i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return i;
    }
    return -1;
}

// Saves a grab of the whole primary screen (window id 0) under the folder named by WORDGLEN_SHOTS;
// with the variable empty it does nothing, and a failed save fails the test.
void shot(const QString& name)
{
    const QString folder = qEnvironmentVariable("WORDGLEN_SHOTS");
    if (folder.isEmpty()) return;
    QTest::qWait(300); // everything painted
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + name));
}

} // namespace

// Qt Test runs init before each slot and cleanup after it; each slot with a _data partner runs
// once per row that partner adds.
class TestFrmVerses : public QObject {
    Q_OBJECT

private slots:
    // One program folder serves every test; init resets it before each one.
    void initTestCase() { mFolder = std::make_unique<ProgramFolder>(); }
    void init();
    void cleanup()
    {
        // The program is destroyed first, while the message box answerer still exists.
        mProgram.reset();
        mAnswerer.reset();
    }
    void window();
    void browse_data();
    void browse();
    void addStoredByNavigation();
    void abandonedAddition_data();
    void abandonedAddition();
    void edit_data();
    void edit();
    void deleteVerse_data();
    void deleteVerse();
    void longText_data();
    void longText();
    void verseBoxLimit_data();
    void verseBoxLimit();
    void pastedPastTheLimit_data();
    void pastedPastTheLimit();
    void pastedLineBreaks_data();
    void pastedLineBreaks();
    void newCategory();
    void enterMovesOn();
    void closing_data();
    void closing();
    void closeBoxRefused();
    void categoriesHandedOver();
    void categoriesFromEngine_data();
    void categoriesFromEngine();
    void anyCharacters();
    void refusedSave_data();
    void refusedSave();
    void changedByAnotherUser_data();
    void changedByAnotherUser();
    void refusedDelete();
    void emptyCollection();
    void keptAfterRestart();
    void help();
    void screenshots();

private:
    // Presses Select Verses and runs `action` in the verse editor; the window
    // is unloaded afterwards if the action left it open.
    void open(const std::function<void(frmVerses&)>& action);
    // The table Verses of the fixture's Bibles.mdb: category|name|text, sorted.
    QStringList stored() const
    {
        return mFolder->query("SELECT Category || '|' || VerseName || '|' || Verse FROM Verses");
    }
    // Joins each verse's fields with '|' as stored() does and sorts the lines, so expected and
    // stored verses compare whatever order the rows were written in.
    static QStringList rows(const QList<QStringList>& verses)
    {
        QStringList list;
        for (const QStringList& verse : verses) list << verse.join('|');
        list.sort();
        return list;
    }
    // CategoriesLoad fills a list whose index 0 is not used, so room for size + 1 entries is made
    // and the first is dropped: size 2 gives three entries and returns entries 1 and 2; an empty
    // string is an unused slot.
    QStringList engineCategories(int size) const
    {
        QStringList categories(size + 1);
        gGrid->CategoriesLoad(categories);
        return categories.mid(1);
    }

    std::unique_ptr<ProgramFolder> mFolder;
    std::unique_ptr<RunningProgram> mProgram;
    // Answers the program's message boxes without showing them and logs each one; the tests read
    // the log for count, title, text, buttons and icon.
    std::unique_ptr<rt::MsgBoxAnswerer> mAnswerer;
    // The answers of the coming message boxes, in order; then the default button.
    QList<int> mAnswers;
};

void TestFrmVerses::init()
{
    // Every test starts from the reset folder plus the five verses of versesSql.
    mFolder->reset();
    ProgramFolder::execute(mFolder->database(), versesSql());
    mAnswers.clear();
    // The answerer is installed before the program starts, so every box the program shows in this
    // test is answered from mAnswers.
    mAnswerer = std::make_unique<rt::MsgBoxAnswerer>(
        [this](const rt::MsgBoxRecord&) { return mAnswers.isEmpty() ? 0 : mAnswers.takeFirst(); });
    mProgram = std::make_unique<RunningProgram>();
    // The program's main window must be loaded before any test can press its buttons.
    QVERIFY((*mProgram)->isLoaded());
}

void TestFrmVerses::open(const std::function<void(frmVerses&)>& action)
{
    // shownOnce stays false if the editor never shows or never becomes active; then the action is
    // skipped and the check below fails the test.
    bool shownOnce = false;
    whenShown("frmVerses", [&](QWidget* window) {
        // The cast holds because the callback is registered for the form named frmVerses.
        auto& w = *static_cast<frmVerses*>(window);
        // The focus moves only in the active window, which it becomes a moment after it shows.
        shownOnce = QTest::qWaitForWindowActive(&w);
        // A failing QCOMPARE or QVERIFY inside the action returns from the action only, so the
        // unload below still runs and the modal editor does not stay open.
        if (shownOnce) action(w);
        // Unloads the editor when the action left it loaded.
        if (w.isLoaded()) w.Unload();
    });
    (*mProgram)->cmdVerses->setValue(true);
    QVERIFY2(shownOnce, "the verse editor did not show, or was not activated");
}

void TestFrmVerses::window()
{
    frmMain& main = mProgram->window();
    // cmdVerses is turned red before opening; the test expects it to show the same colour as
    // another main window button, cmdSelectBooks, while the editor is up.
    main.cmdVerses->setForeColor(vbRed);
    const int normal = main.cmdSelectBooks->ForeColor();
    int colourWhileShown = 0;
    open([&](frmVerses& w) {
        colourWhileShown = main.cmdVerses->ForeColor();
        QCOMPARE(w.Caption(), QString("Quorvane Versilo"));
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        // A fixed dialog border, so the player cannot resize the editor.
        QCOMPARE(w.BorderStyle(), int(Form::vbFixedDialog));
        QCOMPARE(w.Width(), 7215.0);
        QCOMPARE(w.Height(), 3945.0);
        const QRect screen = w.screen()->geometry();
        // Centred, give or take the frame.
        QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 4);
        QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 4);
        // Version 101 as a number and "1.01.000" as text; the error log in categoriesFromEngine
        // carries the same version as "1.01".
        QCOMPARE(w.VersionLong(), 101);
        QCOMPARE(w.VersionStr(), QString("1.01.000"));
        // Opened on the category tab, nothing checked in this run yet.
        QCOMPARE(w.SSTab1->Tab(), 0);
        QCOMPARE(w.SSTab1->TabCaption(0), QString("Select Verse Categories"));
        QCOMPARE(w.SSTab1->TabCaption(1), QString("Edit Verses"));
        QCOMPARE(entries(*w.lstCategory), kCategories);
        QCOMPARE(checked(*w.lstCategory), QStringList());
        QCOMPARE(entries(*w.cboCategory), kCategories);
        QVERIFY(!w.lblWarning->Visible());
        QCOMPARE(shown(w), kVerses[0]);
        // The category box covers the drop-down list but for its arrow.
        QCOMPARE(w.cboCategory->geometry().left(), w.txtCategory->geometry().left());
        // The drop-down starts at the text box's left edge and ends 15 pixels past its right edge,
        // leaving the arrow uncovered.
        QCOMPARE(w.cboCategory->geometry().right() - w.txtCategory->geometry().right(), 15);
        // The text box comes later among the page's children, so Qt paints it over the drop-down.
        QVERIFY(w.SSTab1->page(1)->children().indexOf(w.txtCategory) >
                w.SSTab1->page(1)->children().indexOf(w.cboCategory));
        // Each of the four navigation buttons carries a picture.
        for (int i = 0; i <= 3; ++i) QVERIFY(!w.cmdNav(i)->Picture().isNull());
        QCOMPARE(w.cmdNav(0)->ToolTipText(), QString("Move to FIRST verse"));
        QCOMPARE(w.cmdNav(3)->ToolTipText(), QString("Move to LAST verse"));
        w.cmdExit->setValue(true);
        // OK unloads the editor at once.
        QVERIFY(!w.isLoaded());
    });
    QCOMPARE(colourWhileShown, normal);
    // Opening, checking and closing showed no message box.
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::browse_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("verse"); // in kVerses
    // "previous on the first" stays on verse 0 and "next on the last" stays on verse 4: moves stop
    // at either end instead of wrapping round.
    QTest::newRow("opened") << QStringList{} << 0;
    QTest::newRow("previous on the first") << QStringList{"previous"} << 0;
    QTest::newRow("next") << QStringList{"next"} << 1;
    QTest::newRow("next, next") << QStringList{"next", "next"} << 2;
    QTest::newRow("last") << QStringList{"last"} << 4;
    QTest::newRow("next on the last") << QStringList{"last", "next"} << 4;
    QTest::newRow("previous from the last") << QStringList{"last", "previous"} << 3;
    QTest::newRow("first from the last") << QStringList{"last", "first"} << 0;
    // Picking Love shows that category's first verse in index order, kVerses[3]; picking Hope
    // shows kVerses[2], and Previous from there gives kVerses[1].
    QTest::newRow("category from the list") << QStringList{"pick Love"} << 3;
    QTest::newRow("category, then previous") << QStringList{"pick Hope", "previous"} << 1;
}

void TestFrmVerses::browse()
{
    QFETCH(QStringList, actions);
    QFETCH(int, verse);
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        for (const QString& action : actions) {
            // "pick " is five characters, so mid(5) is the category name, and its index in
            // kCategories is its index in the drop-down.
            if (action.startsWith("pick ")) w.cboCategory->setListIndex(int(kCategories.indexOf(action.mid(5))));
            else press(w, action);
        }
        QCOMPARE(shown(w), kVerses[verse]);
        w.cmdExit->setValue(true);
    });
    // Browsing alone writes nothing: the stored verses are still exactly the fixture's.
    QCOMPARE(stored(), rows(kVerses));
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::addStoredByNavigation()
{
    const QStringList grace = {"Grace", "Ephesians 2:8", "For by grace are ye saved through faith."};
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        // Add blanks the three boxes, shows the warning and puts the focus in the category box.
        w.cmdAdd->setValue(true);
        QVERIFY(w.lblWarning->isVisible());
        QCOMPARE(w.lblWarning->Caption(), kWarning);
        QCOMPARE(shown(w), QStringList({"", "", ""}));
        QCOMPARE(QApplication::focusWidget(), w.txtCategory->findChild<QLineEdit*>());
        fill(w, grace);
        // Stored by the move, which starts from the new verse in index order.
        w.cmdNav(2)->setValue(true);
        // Grace sorts between Faith and Hope, so Next from the new verse shows Romans 15:13,
        // kVerses[2], and Previous returns to Grace.
        QCOMPARE(shown(w), kVerses[2]);
        QVERIFY(!w.lblWarning->isVisible());
        // The drop-down gains the new category as soon as the verse is stored.
        QCOMPARE(entries(*w.cboCategory), QStringList({"Faith", "Grace", "Hope", "Love"}));
        w.cmdNav(1)->setValue(true);
        QCOMPARE(shown(w), grace);
        w.cmdExit->setValue(true);
    });
    // Exactly one verse was added, and none of the five fixture verses changed.
    QCOMPARE(stored(), rows(kVerses + QList<QStringList>{grace}));
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::abandonedAddition_data()
{
    QTest::addColumn<QStringList>("before"); // moves before Add
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("then");
    QTest::addColumn<int>("verse"); // shown afterwards
    // Name and category without text: an incomplete verse that is never stored.
    const QStringList noText = {"Grace", "Ephesians 2:8", ""};
    // The verse before the one shown when the addition began, the first when there is none.
    QTest::newRow("from the second verse") << QStringList{"next"} << noText << "categories" << 0;
    QTest::newRow("from the fourth verse") << QStringList{"last", "previous"} << noText << "categories" << 2;
    QTest::newRow("from the first verse") << QStringList{} << noText << "categories" << 0;
    // Three blanks count as no name, so this verse is dropped too: Next, Next shows kVerses[2] and
    // the editor returns to kVerses[1].
    QTest::newRow("a box of blanks") << QStringList{"next", "next"} << QStringList{"Grace", "   ", "For by grace"}
                                     << "categories" << 1;
    // Add on a blank new verse keeps the editor on a new, empty verse with the warning still
    // shown.
    QTest::newRow("nothing typed, then Add") << QStringList{"last"} << QStringList{"", "", ""} << "add" << -1;
    // The full new verse is on top of the last one, kVerses[4]; deleting it with Yes discards it
    // unsaved and shows kVerses[3].
    QTest::newRow("Delete, answered Yes, on a full one")
        << QStringList{"last"} << QStringList{"Grace", "Ephesians 2:8", "For by grace"} << "delete" << 3;
}

void TestFrmVerses::abandonedAddition()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, typed);
    QFETCH(QString, then);
    QFETCH(int, verse);
    // One Yes is queued; only the row that ends in Delete uses it, and the other rows leave it
    // unread.
    mAnswers = {rt::vbYes};
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        for (const QString& action : before) press(w, action);
        w.cmdAdd->setValue(true);
        fill(w, typed);
        press(w, then);
        // `then` may have switched to the category tab, so the editing tab is selected again
        // before the boxes are read.
        w.SSTab1->setTab(1);
        // -1: a second new verse has begun.
        QCOMPARE(shown(w), verse < 0 ? QStringList({"", "", ""}) : kVerses[verse]);
        QCOMPARE(w.lblWarning->isVisible(), verse < 0);
        w.cmdExit->setValue(true);
    });
    // No row stores anything: each added verse is either incomplete or deleted.
    QCOMPARE(stored(), rows(kVerses));
    // Only the delete asks.
    QCOMPARE(int(mAnswerer->log().size()), then == "delete" ? 1 : 0);
}

void TestFrmVerses::edit_data()
{
    // Index of the box edited: 0 category, 1 name, 2 text.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saveBy");
    QTest::addColumn<QString>("storedValue"); // "" for the verse unchanged
    // Blanks around the typed text are trimmed before the save.
    QTest::newRow("text, saved by Add") << 2 << "  Now the God of hope fill you.  " << "add"
                                        << "Now the God of hope fill you.";
    QTest::newRow("name, saved by a change of tab") << 1 << "Romans 15:13 (KJV)" << "categories"
                                                    << "Romans 15:13 (KJV)";
    QTest::newRow("category, saved by OK") << 0 << "Joy" << "ok" << "Joy";
    // A name of only a blank leaves the stored verse as it was, and so does an empty text in the
    // row below.
    QTest::newRow("a blank name is dropped") << 1 << " " << "next" << "";
    QTest::newRow("an empty text is dropped") << 2 << "" << "add" << "";
}

void TestFrmVerses::edit()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, saveBy);
    QFETCH(QString, storedValue);
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        // Hope has a single verse, Romans 15:13, which is kVerses[2]; the expected change is
        // therefore made at expected[2].
        w.cboCategory->setListIndex(1); // Hope
        TextBox* boxes[] = {w.txtCategory, w.txtVerse, w.txtText};
        type(boxes[field], typed);
        press(w, saveBy);
    });
    QList<QStringList> expected = kVerses;
    if (!storedValue.isEmpty()) expected[2][field] = storedValue;
    QCOMPARE(stored(), rows(expected));
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::deleteVerse_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("deleted"); // in kVerses, -1 none
    QTest::addColumn<int>("verse");   // shown afterwards, in kVerses
    // With No nothing is deleted and the editor stays on the second verse, kVerses[1].
    QTest::newRow("No") << QStringList{"next"} << int(rt::vbNo) << -1 << 1;
    // With Yes the following verse is shown; on the last verse, which has none, it shows the one
    // before (kVerses[3]); on the first it shows kVerses[1], the new first.
    QTest::newRow("Yes") << QStringList{"next"} << int(rt::vbYes) << 1 << 2;
    QTest::newRow("Yes on the last") << QStringList{"last"} << int(rt::vbYes) << 4 << 3;
    QTest::newRow("Yes on the first") << QStringList{} << int(rt::vbYes) << 0 << 1;
}

void TestFrmVerses::deleteVerse()
{
    QFETCH(QStringList, before);
    QFETCH(int, answer);
    QFETCH(int, deleted);
    QFETCH(int, verse);
    mAnswers = {answer};
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        for (const QString& action : before) press(w, action);
        w.cmdDelete->setValue(true);
        QCOMPARE(shown(w), kVerses[verse]);
        w.cmdExit->setValue(true);
    });
    QList<QStringList> expected = kVerses;
    if (deleted >= 0) expected.removeAt(deleted);
    QCOMPARE(stored(), rows(expected));
    // Exactly one box: the Yes/No question, whatever the answer, with its two lines split by CR
    // LF.
    QCOMPARE(int(mAnswerer->log().size()), 1);
    const rt::MsgBoxRecord& box = mAnswerer->log()[0];
    QCOMPARE(box.title, QString("Confirm Scripture Verse Delete"));
    QCOMPARE(box.text, QString("Are you sure you want to\r\ndelete this Scripture verse?"));
    QCOMPARE(box.buttons, int(rt::vbYesNo));
    QCOMPARE(box.icon, int(rt::vbQuestion));
}

void TestFrmVerses::longText_data()
{
    // Text set from code (a stored verse shown) is cut by the save.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("saved");
    // 251 letters, then blanks: the first 255 characters end in four blanks.
    QTest::newRow("blanks at the cut") << QString(251, 'a') + QString(10, ' ') + QString(39, 'b') << QString(251, 'a');
    // A character outside the Basic Multilingual Plane takes two: it is not split.
    QTest::newRow("a character at the cut") << QString(254, 'a') + QStringLiteral("\U0001F54A") + QString(44, 'b')
                                            << QString(254, 'a');
    // Nor is a letter with its accent, or an emoji with its skin tone.
    QTest::newRow("an accent at the cut") << QString(254, 'a') + QStringLiteral("e\u0301") + QString(44, 'b')
                                          << QString(254, 'a');
    // The thumb and its skin tone are one character of 4 units; 253 + 4 = 257 is over 255, so only
    // the 253 letters stay.
    QTest::newRow("a skin tone at the cut")
        << QString(253, 'a') + QStringLiteral("\U0001F44D\U0001F3FD") + QString(43, 'b') << QString(253, 'a');
    // Emoji after Devanagari, where Qt's finder sees a boundary inside each of them.
    const QString smile = QStringLiteral("\U0001F600");
    // The prefix is 4 units, so 4 + 148 × 2 = 300; 125 emoji end at 254, and a 126th would reach
    // 256, past the limit.
    QTest::newRow("an emoji after Devanagari at the cut")
        << QStringLiteral("राम ") + smile.repeated(148) << QStringLiteral("राम ") + smile.repeated(125);
}

void TestFrmVerses::longText()
{
    QFETCH(QString, text);
    QFETCH(QString, saved);
    // Each row's text is exactly 300 UTF-16 units, well over the limit of 255.
    QCOMPARE(text.size(), 300);
    QStringList after;
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        w.cmdAdd->setValue(true);
        type(w.txtCategory, "Patience");
        type(w.txtVerse, "Long 1:1");
        // setText fills the box from code, without the typing limit, so only the save can cut the
        // text.
        w.txtText->setText(text);
        // Moving to the first verse stores the new one; Patience sorts after Love, so Last brings
        // it back from the database.
        w.cmdNav(0)->setValue(true);
        w.cmdNav(3)->setValue(true); // the last category
        after = shown(w);
    });
    QCOMPARE(after, QStringList({"Patience", "Long 1:1", saved}));
    // What the boxes show after the reload is also what the table holds.
    QVERIFY(stored().contains("Patience|Long 1:1|" + saved));
}

void TestFrmVerses::verseBoxLimit_data()
{
    // The box holds `before` with the cursor at `at`; the player types or pastes `entry`.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("after");
    // 250 letters leave room for 5 more characters under the limit of 255.
    const QString full = QString(250, 'a');
    // Of the 9 typed letters only the first 5 fit: 250 + 5 = 255.
    QTest::newRow("typed past the end") << full << 250 << false << "bcdefghij" << full + "bcdef";
    // A paste of 317 is cut to the first 255.
    QTest::newRow("pasted past the end") << QString() << 0 << true << QString(317, 'c') << QString(255, 'c');
    // Pasted at position 10 of a box with room for 5: XYZWV goes in, U is dropped, and the 240
    // letters after the cursor stay.
    QTest::newRow("pasted into the middle") << full << 10 << true << "XYZWVU"
                                            << QString(10, 'a') + "XYZWV" + QString(240, 'a');
    // 254 + 2 = 256, so the two-unit character is dropped, and with it the "ee" after it; 253 + 2
    // = 255 fits in the next row.
    QTest::newRow("a character that does not fit whole")
        << QString() << 0 << true << QString(254, 'd') + QStringLiteral("\U0001F54Aee") << QString(254, 'd');
    QTest::newRow("a character that fits") << QString() << 0 << true << QString(253, 'd') + QStringLiteral("\U0001F54Aee")
                                           << QString(253, 'd') + QStringLiteral("\U0001F54A");
    // A letter with its accent, an emoji with its skin tone: whole or not at all.
    QTest::newRow("an accent that does not fit whole")
        << QString() << 0 << true << QString(254, 'd') + QStringLiteral("e\u0301ee") << QString(254, 'd');
    QTest::newRow("an accent that fits") << QString() << 0 << true << QString(253, 'd') + QStringLiteral("e\u0301ee")
                                         << QString(253, 'd') + QStringLiteral("e\u0301");
    // The thumb with its skin tone takes 4 units: 252 + 4 = 256 does not fit, while 251 + 4 = 255
    // does.
    QTest::newRow("a skin tone that does not fit whole")
        << QString() << 0 << true << QString(252, 'd') + QStringLiteral("\U0001F44D\U0001F3FDee") << QString(252, 'd');
    QTest::newRow("a skin tone that fits")
        << QString() << 0 << true << QString(251, 'd') + QStringLiteral("\U0001F44D\U0001F3FDee")
        << QString(251, 'd') + QStringLiteral("\U0001F44D\U0001F3FD");
    // Five units are free: XYZ takes 3, and the 4-unit thumb with skin tone does not fit in the 2
    // that remain.
    QTest::newRow("a skin tone pasted into the middle") << full << 10 << true << QStringLiteral("XYZ\U0001F44D\U0001F3FD")
                                                        << QString(10, 'a') + "XYZ" + QString(240, 'a');
    // Accents pasted onto a letter already there: only they go, never the letter.
    QTest::newRow("accents on a letter already there")
        << QString(253, 'a') + "e" << 254 << true << QStringLiteral("\u0301\u0302") << QString(253, 'a') + "e";
}

void TestFrmVerses::verseBoxLimit()
{
    QFETCH(QString, before);
    QFETCH(int, at);
    QFETCH(bool, paste);
    QFETCH(QString, entry);
    QFETCH(QString, after);
    QString inBox;
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        w.cmdAdd->setValue(true);
        type(w.txtCategory, "Patience");
        type(w.txtVerse, "Limit 1:1");
        // The box has the focus before its text and cursor are set, so the keys below act at
        // position `at`.
        w.txtText->SetFocus();
        w.txtText->setText(before);
        // The cursor is placed at `at`, where the typed or pasted text goes in.
        w.txtText->setSelStart(at);
        auto* editor = w.txtText->findChild<QTextEdit*>();
        if (paste) {
            QApplication::clipboard()->setText(entry);
            // Ctrl+V pastes from the clipboard set just above, as the player would.
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(editor, entry);
        }
        inBox = w.txtText->Text();
        w.cmdExit->setValue(true);
    });
    // The lengths are compared first, so a mismatch in long strings fails with two counts.
    QCOMPARE(inBox.size(), after.size());
    QCOMPARE(inBox, after);
    // Whatever the box held when OK was pressed is what the table stores.
    QVERIFY(stored().contains("Patience|Limit 1:1|" + after));
}

void TestFrmVerses::pastedPastTheLimit_data()
{
    // The verse text (255), the high-score name (255) and a one-line box of
    // 10, each pasted into past its limit: what fits stays, in whole characters.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    // The emoji takes 2 units, so N of them take 2N.
    const QString smile = QStringLiteral("\U0001F600");
    // After these scripts Qt's finder sees a boundary inside each emoji.
    QTest::newRow("the verse text, emoji after Devanagari")
        << "verse" << QStringLiteral("राम ") + smile.repeated(200) << QStringLiteral("राम ") + smile.repeated(125);
    QTest::newRow("the verse text, emoji after Thai")
        << "verse" << QStringLiteral("ไทย ") + smile.repeated(200) << QStringLiteral("ไทย ") + smile.repeated(125);
    // 127 × 2 = 254 of the name's 255; a 128th would need 256.
    QTest::newRow("the high-score name, emoji") << "name" << smile.repeated(200) << smile.repeated(127);
    // The Tamil prefix with its blank is 6 units: 6 + 124 × 2 = 254.
    QTest::newRow("the high-score name, emoji after Tamil")
        << "name" << QStringLiteral("தமிழ் ") + smile.repeated(200) << QStringLiteral("தமிழ் ") + smile.repeated(124);
    // 3 + 3 × 2 = 9 of 10; a fourth emoji would end at 11.
    QTest::newRow("a one-line box, emoji") << "line" << "abc" + smile.repeated(10) << "abc" + smile.repeated(3);
    // The e with its accent would end at 11 and the thumb with skin tone at 7 + 4 = 11, so both
    // are dropped whole.
    QTest::newRow("a one-line box, an accent at the limit")
        << "line" << QStringLiteral("abcdefghie\u0301xyz") << QStringLiteral("abcdefghi");
    QTest::newRow("a one-line box, a skin tone at the limit")
        << "line" << QStringLiteral("abcdefg\U0001F44D\U0001F3FD") << QStringLiteral("abcdefg");
}

void TestFrmVerses::pastedPastTheLimit()
{
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QString inBox, undone, redone;
    int cursor = -1;
    int limit = 0;
    // A real paste into the empty box, then undo and redo.
    const auto paste = [&](TextBox* textBox) {
        textBox->SetFocus();
        textBox->setText(QString());
        // The keys go to the box's focus proxy, whichever kind of editor it is.
        QWidget* editor = textBox->focusProxy();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        inBox = textBox->Text();
        cursor = textBox->SelStart();
        // The limit is read from the box itself, so the size check below holds for each of the
        // three boxes.
        limit = textBox->MaxLength();
        // Undo must empty the box and Redo restore just the kept part: the cut paste is one undo
        // step.
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        undone = textBox->Text();
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        redone = textBox->Text();
    };
    QStringList stored;
    if (box == "verse") {
        open([&](frmVerses& w) {
            w.SSTab1->setTab(1);
            w.cmdAdd->setValue(true);
            type(w.txtCategory, "Patience");
            type(w.txtVerse, "Paste 1:1");
            paste(w.txtText);
            w.cmdExit->setValue(true);
        });
        stored = mFolder->query("SELECT Verse FROM Verses WHERE VerseName = 'Paste 1:1'");
    } else if (box == "name") {
        (*mProgram)->lblScore->setCaption("999999");
        bool shownOnce = false;
        whenShown("frmHighScores", [&](QWidget* window) {
            auto& w = *static_cast<frmHighScores*>(window);
            shownOnce = QTest::qWaitForWindowActive(&w);
            if (shownOnce) {
                paste(w.txtPlayerName);
                // Return accepts the pasted name.
                QTest::keyClick(w.txtPlayerName->focusProxy(), Qt::Key_Return);
            }
            if (w.isLoaded()) w.Unload();
        });
        (*mProgram)->cmdOK_Click(); // the OK under a game's missed words
        QVERIFY2(shownOnce, "the high-score window did not show, or was not activated");
        stored = mFolder->query("SELECT PlayerName FROM HighScores WHERE Score = 999999");
    } else {
        // A bare form with one box limited to 10; it stores nothing, so the stored check below is
        // skipped for it.
        Form form;
        auto* line = new TextBox(&form, "txtWord");
        line->setMaxLength(10);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        paste(line);
    }
    QCOMPARE(loneHalf(inBox), -1);
    QVERIFY(inBox.size() <= limit);
    QCOMPARE(inBox, kept);
    // After the paste the cursor stands right after the kept text.
    QCOMPARE(cursor, int(kept.size()));
    QCOMPARE(undone, QString());
    QCOMPARE(redone, kept);
    // Nothing stored holds half a character (which would come back as "?").
    if (box != "line") QCOMPARE(stored, QStringList{kept});
}

void TestFrmVerses::pastedLineBreaks_data()
{
    QTest::addColumn<QString>("pasted");
    // Both kinds of line break become one blank: "world," and "that" are joined by a single space.
    QTest::newRow("CR LF") << "For God so loved the world,\r\nthat he gave";
    QTest::newRow("LF") << "For God so loved the world,\nthat he gave";
}

void TestFrmVerses::pastedLineBreaks()
{
    // Copied from a Bible program over two lines; Enter adds no break, neither does a paste.
    QFETCH(QString, pasted);
    const QString oneLine = "For God so loved the world, that he gave";
    QString inBox;
    int cursor = -1;
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        w.cmdAdd->setValue(true);
        type(w.txtCategory, "Love");
        type(w.txtVerse, "John 3:16");
        w.txtText->SetFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(w.txtText->findChild<QTextEdit*>(), Qt::Key_V, Qt::ControlModifier);
        inBox = w.txtText->Text();
        cursor = w.txtText->SelStart();
        w.cmdExit->setValue(true);
    });
    QCOMPARE(inBox, oneLine);
    // The cursor ends after the whole joined text.
    QCOMPARE(cursor, int(oneLine.size()));
    // The joined text is what the table stores.
    QVERIFY(stored().contains("Love|John 3:16|" + oneLine));
}

void TestFrmVerses::newCategory()
{
    open([&](frmVerses& w) {
        // Faith and Love are checked before any verse is added.
        check(*w.lstCategory, {"Faith", "Love"});
        // There and back without a save keeps the check marks.
        w.SSTab1->setTab(1);
        w.SSTab1->setTab(0);
        QCOMPARE(checked(*w.lstCategory), QStringList({"Faith", "Love"}));

        w.SSTab1->setTab(1);
        w.cmdAdd->setValue(true);
        fill(w, {"Comfort", "Matthew 5:4", "Blessed are they that mourn: for they shall be comforted."});
        // Moving to the first verse stores Comfort, which sorts first in the drop-down at once.
        w.cmdNav(0)->setValue(true);
        QCOMPARE(entries(*w.cboCategory), QStringList({"Comfort", "Faith", "Hope", "Love"}));
        // The check list is not rebuilt until its tab is shown again.
        QCOMPARE(entries(*w.lstCategory), kCategories);
        w.SSTab1->setTab(0);
        // When the category tab is shown again the list is rebuilt with Comfort and its check
        // marks are cleared.
        QCOMPARE(entries(*w.lstCategory), QStringList({"Comfort", "Faith", "Hope", "Love"}));
        QCOMPARE(checked(*w.lstCategory), QStringList());
        w.cmdExit->setValue(true);
    });
    // After the rebuild nothing is checked, so the engine's four slots come back empty.
    QCOMPARE(engineCategories(4), QStringList({"", "", "", ""}));
}

void TestFrmVerses::enterMovesOn()
{
    QStringList focus; // the control in the focus after each Enter
    QList<int> colours;
    QString text;
    QStringList verse;
    bool addFocused = false;
    open([&](frmVerses& w) {
        // The player's click on the editing tab leaves the focus on Add.
        auto* bar = w.SSTab1->findChild<QTabBar*>();
        // A real mouse click on the second tab, not setTab, so the focus goes where the player's
        // click would put it.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        // Waits, up to Qt's default timeout, until Add has the focus.
        addFocused = QTest::qWaitFor([&] { return QApplication::focusWidget() == w.cmdAdd; });
        w.cmdNav(2)->setValue(true);
        w.txtCategory->SetFocus();
        QWidget* category = w.txtCategory->findChild<QLineEdit*>();
        // Waits until the inner line edit really has the focus before colours or keys are checked.
        QTRY_COMPARE(QApplication::focusWidget(), category);
        colours << w.txtCategory->BackColor();
        for (int n = 0; n < 3; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QWidget* now = QApplication::focusWidget();
            while (now && !qobject_cast<Control*>(now)) now = now->parentWidget();
            focus << (now ? now->objectName() : QString());
        }
        // After the three Returns the focus is on Add, so both boxes are back to the window
        // colour.
        colours << w.txtCategory->BackColor() << w.txtText->BackColor();
        text = w.txtText->Text();
        verse = shown(w);
        w.cmdExit->setValue(true);
    });
    // The box in the focus is coloured; the others have the window colour.
    QCOMPARE(colours, QList<int>({RGB(128, 128, 255), vbWindowBackground, vbWindowBackground}));
    QVERIFY(addFocused);
    QCOMPARE(focus, QStringList({"txtVerse", "txtText", "cmdAdd"}));
    // Return in the text box added no line break, and the shown verse, kVerses[1], was not changed
    // or saved.
    QCOMPARE(text, kVerses[1][2]);
    QCOMPARE(verse, kVerses[1]);
    QCOMPARE(stored(), rows(kVerses));
}

void TestFrmVerses::closing_data()
{
    QTest::addColumn<QString>("close");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("kept");
    const QStringList full = {"Peace", "John 14:27", "Peace I leave with you, my peace I give unto you."};
    // A complete new verse is stored whether the editor is closed by OK or by the close box; a
    // missing name or category drops it, and no box is shown.
    QTest::newRow("OK, complete") << "ok" << full << true;
    QTest::newRow("OK, no name") << "ok" << QStringList{full[0], "", full[2]} << false;
    QTest::newRow("close box, complete") << "close box" << full << true;
    QTest::newRow("close box, no category") << "close box" << QStringList{"", full[1], full[2]} << false;
}

void TestFrmVerses::closing()
{
    QFETCH(QString, close);
    QFETCH(QStringList, typed);
    QFETCH(bool, kept);
    bool unloaded = false;
    open([&](frmVerses& w) {
        check(*w.lstCategory, {"Hope"});
        w.SSTab1->setTab(1);
        w.cmdAdd->setValue(true);
        fill(w, typed);
        press(w, close);
        // Both ways of closing must unload the editor, even when the verse is dropped.
        unloaded = !w.isLoaded();
    });
    QVERIFY(unloaded);
    QCOMPARE(stored(), rows(kept ? kVerses + QList<QStringList>{typed} : kVerses));
    // The check marks reach the engine either way.
    QCOMPARE(engineCategories(1), QStringList({"Hope"}));
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::closeBoxRefused()
{
    bool stayed = false;
    open([&](frmVerses& w) {
        // With OK disabled the close box is refused: the editor stays loaded and visible.
        w.cmdExit->setEnabled(false);
        w.close();
        stayed = w.isLoaded() && w.isVisible();
        // OK is enabled again so the editor can close normally.
        w.cmdExit->setEnabled(true);
        w.cmdExit->setValue(true);
    });
    QVERIFY(stayed);
}

void TestFrmVerses::categoriesHandedOver()
{
    QStringList first, second;
    open([&](frmVerses& w) {
        first = checked(*w.lstCategory);
        check(*w.lstCategory, {"Faith", "Love"});
        w.cmdExit->setValue(true);
    });
    // On the first opening in a run nothing is checked.
    QCOMPARE(first, QStringList());
    QCOMPARE(engineCategories(2), QStringList({"Faith", "Love"}));
    open([&](frmVerses& w) {
        second = checked(*w.lstCategory);
        // Unchecks Faith, the first entry, and closes by the close box, which also hands the marks
        // over.
        w.lstCategory->SetSelected(0, false);
        w.close();
    });
    QCOMPARE(second, QStringList({"Faith", "Love"}));
    // The remaining mark fills slot 1 and slot 2 is left empty.
    QCOMPARE(engineCategories(2), QStringList({"Love", ""}));
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::categoriesFromEngine_data()
{
    QTest::addColumn<QStringList>("engine");
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<bool>("reported");
    // "hope" does not match "Hope", so only Love is checked; Peace is not in the list, so only
    // Faith is; four categories for a list of three check nothing and report an error.
    QTest::newRow("letter case counts") << QStringList{"hope", "Love"} << QStringList{"Love"} << false;
    QTest::newRow("a category gone") << QStringList{"Peace", "Faith"} << QStringList{"Faith"} << false;
    QTest::newRow("more than the list holds")
        << QStringList{"Faith", "Hope", "Love", "Peace"} << QStringList{} << true;
}

void TestFrmVerses::categoriesFromEngine()
{
    QFETCH(QStringList, engine);
    QFETCH(QStringList, checks);
    QFETCH(bool, reported);
    // Slot 0 is unused, as in engineCategories, so the engine's categories start at index 1.
    QStringList categories = QStringList{""} + engine;
    gGrid->CategoriesSave(categories);
    QStringList marks;
    open([&](frmVerses& w) {
        marks = checked(*w.lstCategory);
        // Unloads directly, without OK, so nothing is handed back to the engine.
        w.Unload();
    });
    QCOMPARE(marks, checks);
    QCOMPARE(int(mAnswerer->log().size()), reported ? 1 : 0);
    if (!reported) return;
    QCOMPARE(mAnswerer->log()[0].title, kSupportTitle);
    // The error log is read from the program folder.
    const QByteArray log = mFolder->logText();
    // The log must name CategorySelectionLoad with version 1.01 and record a variable x of 0.
    QVERIFY2(log.contains(".Wordglen.clsVerses..CategorySelectionLoad 1.01\r\n"), log.constData());
    QVERIFY2(log.contains("\r\n  x = 0\r\n"), log.constData());
}

void TestFrmVerses::anyCharacters()
{
    // Quotes, a percent sign, a semicolon and SQL of its own: all just text.
    const QString odd = "It's \"100%\"; DROP TABLE Verses; --";
    const QStringList verse = {odd, "Psalm 1:1", "Blessed is the man that walketh not in the counsel of the ungodly."};
    QStringList listed;
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        w.cmdAdd->setValue(true);
        fill(w, verse);
        w.SSTab1->setTab(0);
        listed = entries(*w.lstCategory);
        check(*w.lstCategory, {odd});
        w.cmdExit->setValue(true);
    });
    // The odd category sorts between Hope and Love, its quotes and SQL kept as plain text.
    QCOMPARE(listed, QStringList({"Faith", "Hope", odd, "Love"}));
    QCOMPARE(stored(), rows(kVerses + QList<QStringList>{verse}));
    // The odd category is handed to the engine unchanged.
    QCOMPARE(engineCategories(1), QStringList({odd}));
    QStringList marks, found;
    open([&](frmVerses& w) {
        marks = checked(*w.lstCategory);
        w.SSTab1->setTab(1);
        // Picks the odd category in the drop-down by its index and expects the new verse to be
        // shown.
        w.cboCategory->setListIndex(int(entries(*w.cboCategory).indexOf(odd)));
        found = shown(w);
        w.cmdExit->setValue(true);
    });
    QCOMPARE(marks, QStringList({odd}));
    QCOMPARE(found, verse);
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::refusedSave_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("saveBy");
    QTest::newRow("new verse, by Next") << true << "next";
    QTest::newRow("new verse, by Add") << true << "add";
    QTest::newRow("new verse, by a change of tab") << true << "categories";
    QTest::newRow("new verse, by OK") << true << "ok";
    QTest::newRow("edit, by Previous") << false << "previous";
    QTest::newRow("edit, by the close box") << false << "close box";
}

void TestFrmVerses::refusedSave()
{
    QFETCH(bool, adding);
    QFETCH(QString, saveBy);
    // The database refuses any verse of the category "Refused".
    ProgramFolder::execute(mFolder->database(),
                           "CREATE TRIGGER refuseAdd BEFORE INSERT ON Verses WHEN NEW.Category = 'Refused' "
                           "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;"
                           "CREATE TRIGGER refuseEdit BEFORE UPDATE ON Verses WHEN NEW.Category = 'Refused' "
                           "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;");
    const QStringList typed = {"Refused", "Psalm 23:1", "The LORD is my shepherd; I shall not want."};
    QStringList kept;
    bool open1 = false;
    QList<QStringList> expected = kVerses;
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        // Next from the first verse shows the second, Romans 10:17, kVerses[1].
        w.cmdNav(2)->setValue(true); // the second verse
        if (adding) {
            w.cmdAdd->setValue(true);
            fill(w, typed);
        } else {
            // When editing, only the category and the text change; the name stays Romans 10:17.
            type(w.txtCategory, typed[0]);
            type(w.txtText, typed[2]);
        }
        press(w, saveBy);
        // Even OK and the close box leave the editor open after a refused save.
        open1 = w.isLoaded();
        w.SSTab1->setTab(1);
        // The refused values stay in the boxes, so the player can mend them.
        kept = shown(w);
        // Mended, it is stored by the next save: as a new verse, or over the one edited.
        type(w.txtCategory, "Shepherd");
        w.cmdExit->setValue(true);
    });
    // A new verse keeps all it was given; an edit keeps the second verse's name with the refused
    // category and text.
    const QStringList want = adding ? typed : QStringList{typed[0], kVerses[1][1], typed[2]};
    QCOMPARE(kept, want);
    QVERIFY(open1);
    // Exactly one box: the refusal, with the database's reason and an exclamation icon.
    QCOMPARE(int(mAnswerer->log().size()), 1);
    const rt::MsgBoxRecord& box = mAnswerer->log()[0];
    QCOMPARE(box.title, kRefusedTitle);
    QVERIFY2(box.text.contains("the disk is full"), qPrintable(box.text));
    QCOMPARE(box.icon, int(rt::vbExclamation));
    QStringList mended = want;
    mended[0] = "Shepherd";
    // Mended, the new verse is added as a sixth; the edited verse replaces kVerses[1].
    if (adding) expected << mended;
    else expected[1] = mended;
    QCOMPARE(stored(), rows(expected));
}

void TestFrmVerses::changedByAnotherUser_data()
{
    // The verse shown is the second one, Romans 10:17: the last one stored,
    // whose row id a verse added after its deletion could take.
    const QString deleteIt = "DELETE FROM Verses WHERE VerseName = 'Romans 10:17';";
    const QString edited = "So then faith cometh by hearing.";
    const QStringList added = {"Faith", "James 2:17", "Even so faith, if it hath not works, is dead."};
    // The added verse has no single quotes, so its fields can go into the statement as they are.
    const QString addIt = QString("INSERT INTO Verses (Category, VerseName, Verse) VALUES ('%1', '%2', '%3');")
                              .arg(added[0], added[1], added[2]);
    QList<QStringList> afterEdit = kVerses;
    afterEdit[1][2] = edited;
    QList<QStringList> afterDelete = kVerses;
    afterDelete.removeAt(1);
    QList<QStringList> afterReplace = afterDelete;
    afterReplace << added;

    QTest::addColumn<QString>("other");     // what the other user does meanwhile
    QTest::addColumn<QString>("action");    // "save" or "delete" of the verse shown
    QTest::addColumn<QStringList>("verses"); // stored afterwards: the other user's
    QTest::addColumn<QStringList>("shown");  // by the editor afterwards
    QTest::addColumn<bool>("idFree"); // the verse was deleted, and its row id is no verse's now
    QTest::addColumn<bool>("olderFile"); // Verses without VerseID, whose row ids are given again
    const QString editIt = QString("UPDATE Verses SET Verse = '%1' WHERE VerseName = 'Romans 10:17';").arg(edited);
    // Each action runs four rows, eight in all.
    for (const QString& action : {QString("save"), QString("delete")}) {
        QTest::addRow("edited, then %s", qPrintable(action))
            << editIt << action << rows(afterEdit) << afterEdit[1] << false << false;
        QTest::addRow("deleted, then %s", qPrintable(action))
            << deleteIt << action << rows(afterDelete) << kVerses[2] << true << false;
        QTest::addRow("deleted and another added, then %s", qPrintable(action))
            << deleteIt + addIt << action << rows(afterReplace) << kVerses[2] << true << false;
        // The new verse takes the deleted one's row id: it is not overwritten, and is shown in its place.
        QTest::addRow("deleted and another added, then %s, in an older file", qPrintable(action))
            << deleteIt + addIt << action << rows(afterReplace) << added << false << true;
    }
}

void TestFrmVerses::changedByAnotherUser()
{
    QFETCH(QString, other);
    QFETCH(QString, action);
    QFETCH(QStringList, verses);
    QFETCH(QStringList, shown);
    QFETCH(bool, idFree);
    QFETCH(bool, olderFile);
    // Rebuilds Verses as a three-column table in the old row order, with its index, inside one
    // transaction, so a new verse may take a deleted row id.
    if (olderFile)
        ProgramFolder::execute(mFolder->database(),
                               "BEGIN; CREATE TABLE Older (Category TEXT COLLATE NOCASE, VerseName TEXT COLLATE NOCASE, "
                               "Verse TEXT COLLATE NOCASE); INSERT INTO Older SELECT Category, VerseName, Verse FROM "
                               "Verses ORDER BY rowid; DROP TABLE Verses; ALTER TABLE Older RENAME TO Verses; "
                               "CREATE INDEX \"Verses.CategoryName\" ON Verses (Category, VerseName); COMMIT;");
    // The row id of Romans 10:17 before the other user acts.
    const QString rowid = mFolder->query("SELECT rowid FROM Verses WHERE VerseName = 'Romans 10:17'").value(0);
    QStringList after;
    bool stillOpen = false;
    // Yes confirms the delete; the save rows leave it unread.
    mAnswers = {rt::vbYes};
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        w.cmdNav(2)->setValue(true);
        // `::shown` reaches the helper function, since the fetched QStringList named shown hides
        // it here.
        QCOMPARE(::shown(w), kVerses[1]);
        // The other user's statements run and finish while the editor still shows the verse.
        otherUser(mFolder->database(), other);
        if (action == "save") {
            type(w.txtText, "My own words.");
            w.cmdExit->setValue(true);
        } else {
            w.cmdDelete->setValue(true);
        }
        // Neither the save nor the delete closes the editor once the change is found.
        stillOpen = w.isLoaded();
        after = ::shown(w);
    });
    // Nothing of the other user's was overwritten or deleted, and nothing of this one's was written.
    QCOMPARE(stored(), verses);
    QCOMPARE(after, shown);
    QVERIFY(stillOpen);
    // The deleted verse's row id was not given to the verse added after it.
    if (idFree) QCOMPARE(mFolder->query("SELECT count(*) FROM Verses WHERE rowid = " + rowid), QStringList{"0"});
    const std::vector<rt::MsgBoxRecord>& boxes = mAnswerer->log();
    // A delete logs the confirmation and then the notice; a save logs only the notice, which is
    // the last box either way.
    QCOMPARE(int(boxes.size()), action == "delete" ? 2 : 1);
    const rt::MsgBoxRecord& box = boxes.back();
    QCOMPARE(box.title, QString("Scripture Verse Changed"));
    QVERIFY2(box.text.contains("changed by another user") && box.text.contains("\"Romans 10:17\""), qPrintable(box.text));
    // The notice names the verse in double quotes and says whether it was not saved or not
    // deleted.
    QVERIFY2(box.text.contains(action == "save" ? "not saved" : "not deleted"), qPrintable(box.text));
}

void TestFrmVerses::refusedDelete()
{
    // Every delete from Verses is aborted with the same message.
    ProgramFolder::execute(mFolder->database(), "CREATE TRIGGER refuseDelete BEFORE DELETE ON Verses "
                                                "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END;");
    mAnswers = {rt::vbYes};
    QStringList afterDelete, afterNext;
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        w.cmdNav(2)->setValue(true); // the second verse
        w.cmdDelete->setValue(true);
        afterDelete = shown(w);
        // Next still works from the verse that could not be deleted, showing kVerses[2].
        w.cmdNav(2)->setValue(true);
        afterNext = shown(w);
        w.cmdExit->setValue(true);
    });
    // Said, and the editor stays on the verse, which is still stored.
    QCOMPARE(afterDelete, kVerses[1]);
    QCOMPARE(afterNext, kVerses[2]);
    QCOMPARE(stored(), rows(kVerses));
    // Two boxes: the Yes/No confirmation, then the notice that the verse was not deleted.
    QCOMPARE(int(mAnswerer->log().size()), 2);
    const rt::MsgBoxRecord& box = mAnswerer->log()[1];
    QCOMPARE(box.title, QString("Scripture Verse Not Deleted"));
    QVERIFY2(box.text.contains("the disk is full"), qPrintable(box.text));
    QCOMPARE(box.icon, int(rt::vbExclamation));
}

void TestFrmVerses::emptyCollection()
{
    // Starts with no verses at all.
    ProgramFolder::execute(mFolder->database(), "DELETE FROM Verses");
    const QStringList verse = {"Peace", "John 14:27", "Peace I leave with you."};
    open([&](frmVerses& w) {
        QCOMPARE(w.lstCategory->ListCount(), 0);
        w.SSTab1->setTab(1);
        QCOMPARE(shown(w), QStringList({"", "", ""}));
        // Nothing to edit: a click into a box sends the player to Add.
        w.txtVerse->SetFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cmdAdd));
        // With nothing shown, Delete asks nothing and Next stays on the blank boxes.
        w.cmdDelete->setValue(true);
        w.cmdNav(2)->setValue(true);
        QCOMPARE(shown(w), QStringList({"", "", ""}));
        w.cmdAdd->setValue(true);
        fill(w, verse);
        // Last stores the new verse and shows it, the only one.
        w.cmdNav(3)->setValue(true);
        QCOMPARE(shown(w), verse);
        w.cmdExit->setValue(true);
    });
    // The table holds exactly the one added verse.
    QCOMPARE(stored(), rows({verse}));
    // Delete asked nothing.
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::keptAfterRestart()
{
    const QStringList added = {"Grace", "Ephesians 2:8", "For by grace are ye saved through faith."};
    mAnswers = {rt::vbYes};
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        w.cmdAdd->setValue(true);
        fill(w, added);
        // Last stores Grace and shows John 3:16; the rename below is stored by First, which shows
        // Hebrews 11:1 for the delete.
        w.cmdNav(3)->setValue(true); // John 3:16
        type(w.txtVerse, "John 3:16 (KJV)");
        w.cmdNav(0)->setValue(true);
        w.cmdDelete->setValue(true); // Hebrews 11:1
        w.cmdExit->setValue(true);
    });
    // The program exits and a new one starts over the same folder, so the verses seen below come
    // from the database file.
    mProgram->exit();
    QVERIFY(!(*mProgram)->isLoaded());
    mProgram.reset();
    mProgram = std::make_unique<RunningProgram>();
    QList<QStringList> seen;
    open([&](frmVerses& w) {
        w.SSTab1->setTab(1);
        // Five verses are recorded in index order, pressing Next after each.
        for (int n = 0; n < 5; ++n) {
            seen << shown(w);
            w.cmdNav(2)->setValue(true);
        }
        w.cmdExit->setValue(true);
    });
    // Hebrews 11:1 is gone, Grace sits between Faith and Hope, and John 3:16 keeps its text under
    // the new name.
    const QList<QStringList> expected = {kVerses[1], added, kVerses[2], kVerses[3],
                                         {"Love", "John 3:16 (KJV)", kVerses[4][2]}};
    QCOMPARE(seen, expected);
}

void TestFrmVerses::help()
{
    HelpBesideModal use;
    open([&](frmVerses& w) {
        // The help use is recorded for the editor's Help button, with the main window as the
        // owner.
        use = useHelpBeside(w, *w.cmdHelp, mProgram->window());
        // Help left open when the editor closes goes with it or stays, harmlessly.
        w.cmdHelp->setValue(true);
        w.cmdExit->setValue(true);
    });
    // Help opens topic 1060, scrolls, closes, and leaves the editor modal.
    QCOMPARE(use.topic, QString("1060"));
    QVERIFY(use.scrolled);
    QVERIFY(use.closed);
    QVERIFY(use.modalKept);
    // The program exits while the answerer still logs, so a box shown on exit would fail the check
    // below.
    mProgram->exit();
    QVERIFY(mAnswerer->log().empty());
}

void TestFrmVerses::screenshots()
{
    if (qEnvironmentVariable("WORDGLEN_SHOTS").isEmpty()) QSKIP("WORDGLEN_SHOTS is not set");
    open([&](frmVerses& w) {
        check(*w.lstCategory, {"Hope"});
        // The category tab with Hope checked, then the editing tab on the second verse, then a new
        // blank verse.
        shot("verses-categories.png");
        w.SSTab1->setTab(1);
        w.cmdNav(2)->setValue(true);
        shot("verses-edit.png");
        w.cmdAdd->setValue(true);
        shot("verses-add.png");
        w.cmdExit->setValue(true);
    });
}

int main(int argc, char* argv[])
{
    // In the child process started by otherUser no QApplication is made and no test runs; its exit
    // code is otherUserMain's result.
    if (qEnvironmentVariableIsSet("SEARCH_OTHER_USER_DB")) return otherUserMain();
    QApplication app(argc, argv);
    TestFrmVerses test;
    // qExec runs the slots in their declared order and returns the number of failures.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_frmVerses.moc"
