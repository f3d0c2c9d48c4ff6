// The standard control kinds: lists, text boxes, scroll bars, timers, picture
// boxes, labels, picture clips, rich text, tabs, file dialogs, and every
// kind's properties reached by name.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "Forms.h"

using namespace forms;

// Registering these function types lets the data tables carry control factories as columns and
// lets QFETCH read them back.
Q_DECLARE_METATYPE(std::function<QObject*(Form*)>)
Q_DECLARE_METATYPE(std::function<Control*(QWidget*)>)

namespace {

// Runs the action and returns the Number of any rt::Error it throws, or 0 when it completes; other
// exceptions pass straight through.
int raisedNumber(const std::function<void()>& action)
{
    try {
        action();
    } catch (const rt::Error& error) {
        return error.Number;
    }
    return 0;
}

// Any kind other than ListBox yields a ComboBox, so the data tables name only these two.
ListControl* makeList(Form* form, const QString& kind)
{
    if (kind == "ListBox")
        return new ListBox(form, "lstCategory");
    return new ComboBox(form, "cboGame");
}

// The ListBox's item view, found as its first QListView child. Tests click its viewport and read
// item rectangles from it.
QListView* viewOf(ListBox* list) { return list->findChild<QListView*>(); }

QPixmap filled(int width, int height, const QColor& color)
{
    QPixmap picture(width, height);
    picture.fill(color);
    return picture;
}

// The events a control runs, by name: every signal of its kind but the focus ones.
class EventLog : public QObject {
    Q_OBJECT

public:
    // Connects every signal declared from Control's own methods onward, both Control's and the
    // kind's, to note(); QObject and QWidget signals lie below the offset and are skipped. Focus
    // signals are left out because hiding or disabling a control moves the focus as intended. The
    // slot is looked up as a meta method, so one argumentless slot can take signals of any
    // signature.
    void watch(Control* control)
    {
        const QMetaMethod note = metaObject()->method(metaObject()->indexOfSlot("note()"));
        const QMetaObject* kind = control->metaObject();
        for (int i = Control::staticMetaObject.methodOffset(); i < kind->methodCount(); ++i) {
            const QMetaMethod event = kind->method(i);
            if (event.methodType() == QMetaMethod::Signal && event.name() != "GotFocus" &&
                event.name() != "LostFocus")
                connect(control, event, this, note);
        }
    }
    // Signal names in the order they fired; empty means no event ran.
    QStringList ran;

private slots:
    // Records the name of the signal that ran, found in the sender's meta-object through
    // senderSignalIndex.
    void note() { ran << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void listIndexFromCodeClicksOnlyOnChange_data();
    void listIndexFromCodeClicksOnlyOnChange();
    void playersPicksClick();
    void sortedInsertAndNewIndex_data();
    void sortedInsertAndNewIndex();
    void itemDataStaysWithItsEntry();
    void checkBoxListKeepsChecksThroughSorting();
    void listErrors();
    void listInSeveralColumns();

    void textBoxChange();
    void textBoxKeys();
    void textBoxSwallowsAndReplacesKeys();
    void textBoxLimitsAndLocks();
    void textBoxFocusEvents();
    void textBoxSelection_data();
    void textBoxSelection();

    void scrollBarChangeAndScroll();
    void timerTicksWhileEnabled();

    void pictureBoxMouse_data();
    void pictureBoxMouse();
    void labelClickAndTransparency();

    void pictureClipCells();
    void richTextSelectionColour();
    void tabsClickOnlyOnChange();
    void tabClickKeepsFocus();
    void hiddenOrDisabledTakesNothing_data();
    void hiddenOrDisabledTakesNothing();
    void commonDialog();
    void commonDialogFilter_data();
    void commonDialogFilter();
    void loadPicture();

    void propertiesByName_data();
    void propertiesByName();
};

// Lists

void TestControls::listIndexFromCodeClicksOnlyOnChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("clicks");
    // Each case runs for both list kinds, with row names prefixed by the kind.
    for (const QString kind : {"ListBox", "ComboBox"}) {
        const QByteArray k = kind.toLatin1();
        // Clicks counts only the property write. The same index gives none, a new index or leaving
        // -1 gives one, and going to -1 gives none.
        QTest::newRow(k + ": the selected entry") << kind << 1 << 1 << 0;
        QTest::newRow(k + ": another entry") << kind << 0 << 2 << 1;
        QTest::newRow(k + ": from no selection") << kind << -1 << 0 << 1;
        QTest::newRow(k + ": to no selection") << kind << 1 << -1 << 0;
    }
}

void TestControls::listIndexFromCodeClicksOnlyOnChange()
{
    QFETCH(QString, kind);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, clicks);
    Form form;
    ListControl* list = makeList(&form, kind);
    for (const char* text : {"Custom", "Cross", "Diamond"})
        list->AddItem(text);
    QCOMPARE(list->ListIndex(), -1);
    // The starting index is set before the spy exists, so its own Click is not counted.
    list->setListIndex(before);
    QSignalSpy click(list, &ListControl::Click);
    // Written by name through the meta-property; setProperty returns false if no such property
    // exists.
    QVERIFY(list->setProperty("ListIndex", after));
    QCOMPARE(click.count(), clicks);
    QCOMPARE(list->ListIndex(), after);
    // Text follows the selection. For -1 it is compared with List(-1), whatever List returns out
    // of range.
    QCOMPARE(list->Text(), list->List(after));
}

void TestControls::playersPicksClick()
{
    Form form;
    // The form is 400 by 300 pixels. The list's 3000 twips are 200 pixels, so the combo starts at
    // pixel 200.
    form.resize(400, 300);
    auto* list = new ListBox(&form, "lstWordsNotFound");
    list->place(0, 0, 3000, 3000);
    for (const char* text : {"alpha", "beta", "gamma"})
        list->AddItem(text);
    auto* combo = new ComboBox(&form, "cboBibleVersion");
    combo->place(3000, 0, 1500, 315);
    for (const char* text : {"King James Version", "World English Bible"})
        combo->AddItem(text);
    form.Show();
    // Item rectangles are only meaningful once the window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The handler of a pick finds the entry picked.
    QStringList picked;
    QObject::connect(list, &ListControl::Click, [&] { picked << list->Text(); });
    QListView* view = viewOf(list);
    // The centre of the second entry, in viewport coordinates, where the view takes mouse events.
    const QPoint second = view->visualRect(view->model()->index(1, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(picked, QStringList{"beta"});
    QCOMPARE(list->ListIndex(), 1);
    // Clicking the selected entry again picks it again.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
    // Setting the same ListIndex from code gives no Click, but a second click by the player does.
    QCOMPARE(picked, (QStringList{"beta", "beta"}));

    QSignalSpy comboClick(combo, &ListControl::Click);
    combo->SetFocus();
    // Down on the inner combo box moves from no selection to the first entry and gives exactly one
    // Click.
    QTest::keyClick(combo->findChild<QComboBox*>(), Qt::Key_Down);
    QCOMPARE(comboClick.count(), 1);
    QCOMPARE(combo->ListIndex(), 0);
    QCOMPARE(combo->Text(), QStringLiteral("King James Version"));
}

void TestControls::sortedInsertAndNewIndex_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("newIndexes");
    // Case is ignored when sorting, and in this row the entry equal apart from case goes after the
    // one already there. The indexes are: pear 0, Apple 0, banana 1 (Apple, banana, pear), apple
    // 1.
    QTest::newRow("letter case aside") << QStringList{"pear", "Apple", "banana", "apple"}
                                       << QStringList{"Apple", "apple", "banana", "pear"}
                                       << QList<int>{0, 0, 1, 1};
    // Cross sorts before Custom, so it takes index 0 and pushes Custom to 1; Diamond and Heart
    // then land at 2 and 3.
    QTest::newRow("designs after Custom") << QStringList{"Custom", "Cross", "Diamond", "Heart"}
                                          << QStringList{"Cross", "Custom", "Diamond", "Heart"}
                                          << QList<int>{0, 0, 2, 3};
}

void TestControls::sortedInsertAndNewIndex()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, newIndexes);
    // Both kinds run the same row, each on a fresh form.
    for (const QString kind : {"ListBox", "ComboBox"}) {
        Form form;
        ListControl* list = makeList(&form, kind);
        list->setSorted(true);
        QList<int> indexes;
        for (const QString& text : added) {
            // AddItem is called by name with the text alone, checking that it is invokable without
            // an index.
            QVERIFY(QMetaObject::invokeMethod(list, "AddItem", Q_ARG(QString, text)));
            indexes << list->NewIndex();
        }
        QStringList listed;
        for (int i = 0; i < list->ListCount(); ++i)
            listed << list->List(i);
        QCOMPARE(listed, order);
        QCOMPARE(indexes, newIndexes);
        // Adding entries never selects any of them.
        QCOMPARE(list->ListIndex(), -1);
    }
}

void TestControls::itemDataStaysWithItsEntry()
{
    Form form;
    auto* combo = new ComboBox(&form, "cboBibleVersion");
    combo->setSorted(true);
    combo->AddItem("World English Bible");
    // NewIndex tells where the sorted insert put the entry, 0 here, so the data goes to that
    // entry.
    combo->SetItemData(combo->NewIndex(), 1);
    combo->setListIndex(0);
    // The second entry sorts first, pushing the first one and its data 1 down to index 1.
    combo->AddItem("King James Version");
    combo->SetItemData(combo->NewIndex(), 0);
    QCOMPARE(combo->ItemData(0), 0);
    QCOMPARE(combo->ItemData(1), 1);
    // The selection follows its entry to its new place.
    QCOMPARE(combo->ListIndex(), 1);
    QCOMPARE(combo->Text(), QStringLiteral("World English Bible"));
    int data = -1;
    // ItemData is also reachable as an invokable method that returns int.
    QVERIFY(QMetaObject::invokeMethod(combo, "ItemData", Q_RETURN_ARG(int, data), Q_ARG(int, 1)));
    QCOMPARE(data, 1);
}

void TestControls::checkBoxListKeepsChecksThroughSorting()
{
    Form form;
    auto* list = new ListBox(&form, "lstCategory");
    // In check box style, Selected reads and sets an entry's check.
    list->setListStyle(vbListBoxCheckbox);
    list->setSorted(true);
    list->AddItem("Salvation");
    list->AddItem("Faith");
    list->SetSelected(1, true); // Salvation
    // Prayer and Comfort land around the checked entry, and the check moves with Salvation from
    // index 1 to 3.
    list->AddItem("Prayer");
    list->AddItem("Comfort");
    QStringList checked;
    for (int i = 0; i < list->ListCount(); ++i) {
        bool on = false;
        // Selected is called by name to read each entry's check.
        QVERIFY(QMetaObject::invokeMethod(list, "Selected", Q_RETURN_ARG(bool, on), Q_ARG(int, i)));
        if (on)
            checked << list->List(i);
    }
    QCOMPARE(checked, QStringList{"Salvation"});
    QCOMPARE(list->List(3), QStringLiteral("Salvation"));
    // Clear drops checks along with the entries, so a re-added Salvation starts unchecked.
    list->Clear();
    list->AddItem("Salvation");
    QVERIFY(!list->Selected(0));
}

void TestControls::listErrors()
{
    Form form;
    auto* list = new ListBox(&form, "lstWordsFound");
    list->AddItem("word");
    // With one entry, ListIndex 1, an AddItem position of 3 and RemoveItem 1 are all out of range,
    // each raising the number compared here.
    QCOMPARE(raisedNumber([&] { list->setListIndex(1); }), errInvalidPropertyValue);
    QCOMPARE(raisedNumber([&] { list->AddItem("x", 3); }), int(rt::errInvalidCall));
    QCOMPARE(raisedNumber([&] { list->RemoveItem(1); }), int(rt::errInvalidCall));
    // A negative ItemData index raises 381, while List out of range just returns an empty string.
    QCOMPARE(raisedNumber([&] { list->ItemData(-1); }), 381);
    QCOMPARE(list->List(5), QString());
    list->setListIndex(0);
    // Removing the selected entry resets the selection to -1.
    list->RemoveItem(0);
    QCOMPARE(list->ListIndex(), -1);
    QCOMPARE(list->ListCount(), 0);
}

void TestControls::listInSeveralColumns()
{
    Form form;
    auto* list = new ListBox(&form, "lstWordsFound");
    // 4335 by 1815 twips is 289 by 121 pixels, too short for 40 entries in one column.
    list->place(0, 0, 4335, 1815);
    list->setColumns(4);
    for (int i = 0; i < 40; ++i)
        list->AddItem(QStringLiteral("word%1").arg(i, 2, 10, QLatin1Char('0')));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QListView* view = viewOf(list);
    const QRect first = view->visualRect(view->model()->index(0, 0));
    const QRect second = view->visualRect(view->model()->index(1, 0));
    QCOMPARE(second.left(), first.left());
    QVERIFY(second.top() > first.top());
    // Entries flow down a column, then into the next one, a quarter of the width along.
    int row = 1;
    // Finds the first entry whose left edge differs: the top of the second column.
    while (view->visualRect(view->model()->index(row, 0)).left() == first.left())
        ++row;
    const int columnWidth = view->visualRect(view->model()->index(row, 0)).left() - first.left();
    // The column width is the viewport width divided by Columns, in integer division.
    QCOMPARE(columnWidth, view->viewport()->width() / 4);
}

// Text boxes

void TestControls::textBoxChange()
{
    Form form;
    auto* box = new TextBox(&form, "txtWord");
    QSignalSpy change(box, &TextBox::Change);
    // Setting the same text again, here by property name, raises no second Change.
    box->setText("GOD");
    box->setProperty("Text", "GOD");
    QCOMPARE(change.count(), 1);
    // Typing goes to the focus proxy, the inner editor, and the key lands after GOD.
    QTest::keyClicks(box->focusProxy(), "S");
    QCOMPARE(box->Text(), QStringLiteral("GODS"));
    QCOMPARE(change.count(), 2);
    // Emptying the text counts as a change too.
    box->setText("");
    QCOMPARE(change.count(), 3);

    auto* text = new TextBox(&form, "txtText");
    text->setMultiLine(true);
    // A multi-line box returns the CR LF break exactly as given.
    text->setText("For God so loved\r\nthe world");
    QCOMPARE(text->Text(), QStringLiteral("For God so loved\r\nthe world"));
}

void TestControls::textBoxKeys()
{
    Form form;
    auto* box = new TextBox(&form, "txtWord");
    QList<QPair<int, int>> downs;
    QList<int> presses;
    // Handlers take the key by reference so they can change it; these only record.
    connect(box, &TextBox::KeyDown, [&](int& code, int shift) { downs.append({code, shift}); });
    connect(box, &TextBox::KeyPress, [&](int& ascii) { presses.append(ascii); });
    QWidget* editor = box->focusProxy();
    QTest::keyClick(editor, Qt::Key_A);
    QTest::keyClick(editor, 'A', Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Left);
    // KeyDown gets upper-case key codes whatever the letter case, so a is 65. The Shift press that
    // QTest sends before the shifted letter arrives as code 16 with the Shift mask. Return is 13
    // and Left is 37.
    QCOMPARE(downs, (QList<QPair<int, int>>{{65, 0}, {16, vbShiftMask}, {65, vbShiftMask}, {13, 0}, {37, 0}}));
    // KeyPress runs only for keys that make a character, in its case, so Shift and Left give no
    // entry.
    QCOMPARE(presses, (QList<int>{'a', 'A', 13}));
}

void TestControls::textBoxSwallowsAndReplacesKeys()
{
    Form form;
    auto* text = new TextBox(&form, "txtText");
    text->setMultiLine(true);
    // Enter is swallowed; letters are typed in capitals.
    connect(text, &TextBox::KeyPress, [](int& ascii) {
        // Setting ascii to 0 swallows the key. Subtracting 32 turns a to z into A to Z, so a goes
        // from 97 to 65.
        if (ascii == 13)
            ascii = 0;
        else if (ascii >= 'a' && ascii <= 'z')
            ascii -= 32;
    });
    QTest::keyClicks(text->focusProxy(), "ab");
    QTest::keyClick(text->focusProxy(), Qt::Key_Return);
    QTest::keyClicks(text->focusProxy(), "c1");
    // Return was swallowed, so no line break appears, and the digit 1 passed unchanged.
    QCOMPARE(text->Text(), QStringLiteral("ABC1"));

    auto* word = new TextBox(&form, "txtWord");
    // Zeroing the KeyDown code also stops the key: a typed lower-case x has code 'X' (88) and
    // never reaches the text.
    connect(word, &TextBox::KeyDown, [](int& code, int) {
        if (code == 'X')
            code = 0;
    });
    QTest::keyClicks(word->focusProxy(), "axb");
    QCOMPARE(word->Text(), QStringLiteral("ab"));
}

void TestControls::textBoxLimitsAndLocks()
{
    Form form;
    auto* speed = new TextBox(&form, "txtComputerSpeed");
    speed->setMaxLength(3);
    QTest::keyClicks(speed->focusProxy(), "13100");
    // MaxLength stops typing at three characters, so 13100 keeps 131.
    QCOMPARE(speed->Text(), QStringLiteral("131"));
    speed->setLocked(true);
    QTest::keyClicks(speed->focusProxy(), "9");
    // Locked ignores typing.
    QCOMPARE(speed->Text(), QStringLiteral("131"));
    speed->setText("131000");
    // Text from code is cut to MaxLength too. That the cut comes from MaxLength, not Locked, shows
    // below: the box is still locked but takes the full text once MaxLength is 0.
    QCOMPARE(speed->Text(), QStringLiteral("131"));
    // 0 means no limit.
    speed->setMaxLength(0);
    speed->setText("131000");
    QCOMPARE(speed->Text(), QStringLiteral("131000"));
}

void TestControls::textBoxFocusEvents()
{
    Form form;
    auto* first = new TextBox(&form, "txtCategory");
    first->place(0, 0, 1500, 300);
    auto* second = new TextBox(&form, "txtVerse");
    second->place(0, 400, 1500, 300);
    form.Show();
    // The focus can only move within the active window.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    second->SetFocus();
    // QTRY waits because focus changes can arrive through later events.
    QTRY_VERIFY(second->focusProxy()->hasFocus());
    // The spies start after second holds the focus, so only the moves below are counted.
    QSignalSpy gotFirst(first, &Control::GotFocus);
    QSignalSpy lostFirst(first, &Control::LostFocus);
    QSignalSpy gotSecond(second, &Control::GotFocus);
    QSignalSpy lostSecond(second, &Control::LostFocus);
    first->SetFocus();
    QTRY_COMPARE(gotFirst.count(), 1);
    // One move gives both events: first gains as second loses.
    QCOMPARE(lostSecond.count(), 1);
    second->SetFocus();
    QTRY_COMPARE(gotSecond.count(), 1);
    QCOMPARE(lostFirst.count(), 1);
    // A disabled box cannot take the focus.
    second->setEnabled(false);
    first->SetFocus();
    second->SetFocus();
    QCOMPARE(gotSecond.count(), 1);
}

// Scroll bars and timers

void TestControls::scrollBarChangeAndScroll()
{
    Form form;
    auto* bar = new HScrollBar(&form, "scTime");
    bar->setMin(10);
    bar->setMax(3599);
    bar->setSmallChange(10);
    bar->setLargeChange(60);
    QSignalSpy change(bar, &ScrollBar::Change);
    QSignalSpy scroll(bar, &ScrollBar::Scroll);
    // Setting the same value twice gives one Change.
    bar->setValue(180);
    bar->setValue(180);
    QCOMPARE(change.count(), 1);
    // 3600 is above Max and 5 is below Min, set directly or by name. Both raise the same error and
    // leave the value at 180.
    QCOMPARE(raisedNumber([&] { bar->setValue(3600); }), errInvalidPropertyValue);
    QCOMPARE(raisedNumber([&] { bar->setProperty("Value", 5); }), errInvalidPropertyValue);
    QCOMPARE(bar->Value(), 180);

    auto* inner = bar->findChild<QScrollBar*>();
    // Actions on the inner QScrollBar stand for the player's arrow and page clicks. Adding
    // SmallChange gives 190, subtracting LargeChange gives 130, and each is a Change.
    inner->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar->Value(), 190);
    inner->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(bar->Value(), 130);
    QCOMPARE(change.count(), 3);
    // Dragging the box scrolls; letting go changes once.
    inner->setSliderDown(true);
    inner->setSliderPosition(500);
    inner->setSliderPosition(600);
    inner->setSliderDown(false);
    // Each move while held down is a Scroll; only the release makes the fourth Change.
    QCOMPARE(scroll.count(), 2);
    QCOMPARE(change.count(), 4);
    QCOMPARE(bar->Value(), 600);
}

void TestControls::timerTicksWhileEnabled()
{
    Form form;
    auto* stopWatch = new Timer(&form, "StopWatch");
    // Interval set while disabled: nothing ticks during 60 ms, three intervals' worth.
    stopWatch->setEnabled(false);
    stopWatch->setInterval(20);
    QSignalSpy tick(stopWatch, &Timer::Tick);
    QTest::qWait(60);
    QCOMPARE(tick.count(), 0);
    // The speed measurement: enabled, counted until the tick handler disables it.
    connect(stopWatch, &Timer::Tick, [stopWatch] { stopWatch->setProperty("Enabled", false); });
    // Enabled by property name, as the library drives it.
    stopWatch->setProperty("Enabled", true);
    int passes = 0;
    QElapsedTimer guard;
    guard.start();
    // The guard only ends a hang: on a busy machine a tick can come late.
    while (stopWatch->property("Enabled").toBool() && guard.elapsed() < 30000) {
        ++passes;
        // Ticks are delivered only while events are processed.
        QCoreApplication::processEvents();
    }
    QVERIFY(!stopWatch->Enabled());
    // At least one loop pass ran before the tick disabled the timer, and the handler ran exactly
    // once.
    QVERIFY(passes >= 1);
    QCOMPARE(tick.count(), 1);
    stopWatch->setEnabled(true);
    // Enabled with interval 0 does not tick.
    stopWatch->setInterval(0);
    QTest::qWait(60);
    QCOMPARE(tick.count(), 1);
}

// Picture boxes and labels

void TestControls::pictureBoxMouse_data()
{
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<float>("unit");
    // Mouse positions come in the picture box's scale: 1 per pixel, or 15 twips per pixel.
    QTest::newRow("pixels") << int(vbPixels) << 1.0f;
    QTest::newRow("twips") << int(vbTwips) << 15.0f;
}

void TestControls::pictureBoxMouse()
{
    QFETCH(int, scaleMode);
    QFETCH(float, unit);
    Form form;
    auto* picture = new PictureBox(&form, "picBackground");
    picture->setBorderStyle(0);
    picture->setScaleMode(scaleMode);
    picture->place(120, 120, 4335, 4335);
    QSignalSpy down(picture, &Control::MouseDown);
    QSignalSpy click(picture, &PictureBox::Click);
    // A right press with Shift: MouseDown reports button, shift mask and position, but the right
    // button gives no Click.
    QTest::mousePress(picture, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseRelease(picture, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    QCOMPARE(click.count(), 0);
    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0).at(0).toInt(), int(vbRightButton));
    QCOMPARE(down.at(0).at(1).toInt(), int(vbShiftMask));
    // Pixel (10, 20) becomes 150, 300 in twips.
    QCOMPARE(down.at(0).at(2).toFloat(), 10 * unit);
    QCOMPARE(down.at(0).at(3).toFloat(), 20 * unit);
    // A left click gives a Click and a second MouseDown with the left button.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(click.count(), 1);
    QCOMPARE(down.at(1).at(0).toInt(), int(vbLeftButton));
}

void TestControls::labelClickAndTransparency()
{
    Form form;
    // 100 by 100 pixels on red; the labels at 150 twips start at pixel 10.
    form.resize(100, 100);
    form.setBackColor(vbRed);
    auto* clickArea = new Label(&form, "lblcmdOKClick");
    clickArea->place(150, 150, 600, 300);
    clickArea->setBackStyle(vbBackTransparent);
    auto* caption = new Label(&form, "lblcmdOKCaption");
    caption->place(150, 600, 600, 300);
    caption->setBackColor(vbGreen);
    // Grabbed without showing the window. (15, 15) lies inside the transparent label (pixels 10 to
    // 49 across, 10 to 29 down) yet shows the form's red. (15, 45) lies in the green label, which
    // starts at pixel 40.
    const QImage shot = form.grab().toImage();
    QCOMPARE(shot.pixelColor(15, 15), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(15, 45), QColor(Qt::green));

    QSignalSpy click(clickArea, &Label::Click);
    QSignalSpy up(clickArea, &Control::MouseUp);
    // Though transparent, the label still takes the click at (5, 5) in its own coordinates: one
    // Click and one MouseUp.
    QTest::mouseClick(clickArea, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(click.count(), 1);
    QCOMPARE(up.count(), 1);
    // A disabled click area catches nothing.
    clickArea->setEnabled(false);
    QTest::mouseClick(clickArea, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(click.count(), 1);
}

// Picture clip, rich text, tabs and dialogs

void TestControls::pictureClipCells()
{
    // A 289 x 289 picture whose 24-pixel cells each carry their own colour.
    QImage picture(289, 289, QImage::Format_RGB32);
    // Black first: twelve 24-pixel cells cover 288 pixels, so the last row and column stay black.
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 12; ++column)
                painter.fillRect(column * 24, row * 24, 24, 24, QColor(row * 20, column * 20, 100));
    }
    Form form;
    auto* clip = new PictureClip(&form, "picClip");
    clip->setPicture(QPixmap::fromImage(picture));
    // Rows and Cols are set by name, after the picture.
    clip->setProperty("Rows", 12);
    clip->setProperty("Cols", 12);
    // 289 / 12 rounds down to 24.
    QCOMPARE(clip->CellWidth(), 24);
    QCOMPARE(clip->CellHeight(), 24);
    QPixmap cell;
    // Cells count from 0 row by row, so 12 * 4 + 3 = 51 is row 4, column 3, whose colour (80, 60,
    // 100) fills it to both corners.
    QVERIFY(QMetaObject::invokeMethod(clip, "GraphicCell", Q_RETURN_ARG(QPixmap, cell), Q_ARG(int, 12 * 4 + 3)));
    QCOMPARE(cell.size(), QSize(24, 24));
    const QImage image = cell.toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(4 * 20, 3 * 20, 100));
    QCOMPARE(image.pixelColor(23, 23), QColor(4 * 20, 3 * 20, 100));
    // The 144 cells are numbered 0 to 143; 144 and -1 are both errors.
    QCOMPARE(raisedNumber([&] { clip->GraphicCell(144); }), errInvalidPropertyValue);
    QCOMPARE(raisedNumber([&] { clip->GraphicCell(-1); }), errInvalidPropertyValue);
    // The direction arrows: one row of nine.
    clip->setPicture(filled(225, 25, Qt::magenta));
    clip->setRows(1);
    clip->setCols(9);
    // 225 / 9 gives 25-pixel cells, and index 8 is the last.
    QCOMPARE(clip->GraphicCell(8).size(), QSize(25, 25));
}

void TestControls::richTextSelectionColour()
{
    Form form;
    auto* outline = new RichTextBox(&form, "txtSkeleton");
    // Emptying the box and setting black first makes the text that follows black.
    outline->setText("");
    outline->setSelColor(vbBlack);
    outline->setText("-- --- ---------, God ------- ");
    // Characters 18 to 20 are God, the only ones turned green.
    outline->setSelStart(18);
    outline->setSelLength(3);
    QCOMPARE(outline->SelLength(), 3);
    outline->setProperty("SelColor", RGB(0, 255, 0));
    QCOMPARE(outline->SelColor(), RGB(0, 255, 0));
    // Collapsing the selection keeps its start.
    outline->setSelLength(0);
    QCOMPARE(outline->SelStart(), 18);
    QList<int> colours;
    // Positions 17 and 21 are the spaces on either side, still black.
    for (int position : {17, 18, 20, 21})
        colours << outline->colorAt(position);
    QCOMPARE(colours, (QList<int>{vbBlack, RGB(0, 255, 0), RGB(0, 255, 0), vbBlack}));
    // A new text takes the colour of the insertion point, black again.
    outline->setText("");
    outline->setSelColor(vbBlack);
    outline->setText("In the beginning, God created ");
    QCOMPARE(outline->colorAt(18), vbBlack);
    // A start past the end is clamped to the text length, 30.
    outline->setSelStart(100);
    QCOMPARE(outline->SelStart(), 30);
}

void TestControls::textBoxSelection_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("one line") << false;
    QTest::newRow("several lines") << true;
}

// A selection set from code is what typing replaces; both ends stay inside the text.
void TestControls::textBoxSelection()
{
    QFETCH(bool, multiLine);
    Form form;
    auto* box = new TextBox(&form, "txtPlayerName");
    box->setMultiLine(multiLine);
    box->setText("Naomi");
    box->setSelStart(1);
    box->setSelLength(3);
    QCOMPARE(box->SelStart(), 1);
    QCOMPARE(box->SelLength(), 3);
    box->setSelStart(0);
    // Moving the start drops the length to 0.
    QCOMPARE(box->SelLength(), 0);
    box->setSelLength(99);
    // The length is cut to what remains after the start: 5 from 0 in Naomi.
    QCOMPARE(box->SelLength(), 5);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The whole-text selection is still there after focusing, so typing Ruth replaces Naomi.
    box->SetFocus();
    QTest::keyClicks(QApplication::focusWidget(), "Ruth");
    QCOMPARE(box->Text(), QStringLiteral("Ruth"));
    // Negative starts clamp to 0, and starts past the end clamp to the length, 4.
    box->setSelStart(-4);
    QCOMPARE(box->SelStart(), 0);
    box->setSelStart(50);
    QCOMPARE(box->SelStart(), 4);
}

void TestControls::tabsClickOnlyOnChange()
{
    Form form;
    form.resize(300, 400);
    auto* tabs = new SSTab(&form, "tabMode");
    // 2535 by 4335 twips is 169 by 289 pixels, within the 300 by 400 form.
    tabs->place(0, 0, 2535, 4335);
    tabs->SetTabCaption(0, "Play");
    tabs->SetTabCaption(1, "Edit");
    tabs->SetTabCaption(2, "Help");
    auto* start = new SSCommand(tabs->page(0), "cmdStart");
    start->place(360, 1200, 1000, 375);
    auto* clear = new SSCommand(tabs->page(1), "cmdClear");
    clear->place(360, 1200, 1000, 375);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QList<int> previous;
    connect(tabs, &SSTab::Click, [&](int tab) { previous << tab; });

    // Already on tab 0, so no Click.
    tabs->setTab(0);
    QVERIFY(previous.isEmpty());
    // Click passes the tab being left, 0.
    QVERIFY(tabs->setProperty("Tab", 1));
    QCOMPARE(previous, QList<int>{0});
    QVERIFY(clear->isVisible());
    QVERIFY(!start->isVisible());
    // Caption reads the current tab's caption.
    QCOMPARE(tabs->property("Caption").toString(), QStringLiteral("Edit"));
    // Controls on a page are placed from the tab control's corner.
    QCOMPARE(clear->mapTo(tabs, QPoint()), QPoint(24, 80));

    auto* bar = tabs->findChild<QTabBar*>();
    // A mouse click on the third tab leaves tab 1, which is passed to Click.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(previous, (QList<int>{0, 1}));
    QCOMPARE(tabs->Tab(), 2);
    // Clicking the current tab again gives no Click.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(previous.size(), 2);
    // With three tabs, 3 is out of range.
    QCOMPARE(raisedNumber([&] { tabs->setTab(3); }), errInvalidPropertyValue);
}

// A click on a tab leaves the keyboard on the tab control: the control that
// held it may be on the page just hidden, and the next in line (an Exit
// button) must not take a Space meant for nothing.
void TestControls::tabClickKeepsFocus()
{
    Form form;
    form.resize(300, 450);
    auto* tabs = new SSTab(&form, "tabMode");
    tabs->place(0, 0, 2535, 4335);
    auto* start = new SSCommand(tabs->page(0), "cmdStart");
    start->place(360, 1200, 1000, 375);
    auto* clear = new SSCommand(tabs->page(1), "cmdClear");
    clear->place(360, 1200, 1000, 375);
    auto* exit = new SSCommand(&form, "cmdExit");
    exit->place(360, 4500, 1000, 375);
    QSignalSpy exitClicks(exit, &SSCommand::Click);
    QSignalSpy clearClicks(clear, &SSCommand::Click);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    start->SetFocus();
    QVERIFY(start->hasFocus());

    auto* bar = tabs->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(tabs->Tab(), 1);
    // The keyboard goes to the tab bar inside the tab control, and the control itself then counts
    // as having the focus.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar));
    QVERIFY(tabs->hasFocus());
    // Space on the tab bar presses neither Exit, the control after it, nor Clear on the page just
    // shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(exitClicks.count(), 0);
    QCOMPARE(clearClicks.count(), 0);

    // From a control on the page shown, too.
    clear->SetFocus();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(tabs->Tab(), 0);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(bar));
}

void TestControls::hiddenOrDisabledTakesNothing_data()
{
    using Make = std::function<Control*(QWidget*)>;
    // Each row builds its control on the parent it is given, the form or the panel.
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("nextInLine"); // another control that can take the focus follows

    // Each placed so that a click at the middle of its top edge, 8 pixels
    // down, does what a click on it does (on a tab control: the second tab).
    const auto placed = [](Control* control, double width, double height) {
        control->place(0, 0, width, height);
        return control;
    };
    // kinds[0] is the button and kinds[3] the text box, reused by the rows below.
    const std::pair<const char*, Make> kinds[] = {
        {"button", [=](QWidget* c) { return placed(new SSCommand(c, "cmdHighScore"), 1500, 375); }},
        {"check box", [=](QWidget* c) { return placed(new SSCheck(c, "chkShowVerse"), 1500, 375); }},
        {"option button", [=](QWidget* c) { return placed(new SSOption(c, "optSequence"), 1500, 375); }},
        {"text box", [=](QWidget* c) { return placed(new TextBox(c, "txtPlayerName"), 1500, 375); }},
        {"rich text box", [=](QWidget* c) { return placed(new RichTextBox(c, "txtSkeleton"), 1500, 900); }},
        {"list box",
         [=](QWidget* c) {
             auto* list = new ListBox(c, "lstWordsFound");
             list->AddItem("amen"), list->AddItem("manna");
             return placed(list, 1500, 900);
         }},
        {"drop-down list",
         [=](QWidget* c) {
             auto* list = new ComboBox(c, "cboGame");
             list->AddItem("Cross"), list->AddItem("Heart");
             return placed(list, 1500, 375);
         }},
        {"scroll bar", [=](QWidget* c) { return placed(new HScrollBar(c, "hscTimeLimit"), 1500, 255); }},
        {"tab control", [=](QWidget* c) { return placed(new SSTab(c, "tabMode"), 3000, 1500); }},
        {"label", [=](QWidget* c) { return placed(new Label(c, "lblcmdOKClick"), 1500, 375); }},
        {"panel", [=](QWidget* c) { return placed(new SSPanel(c, "pnlStopSearch"), 1500, 375); }},
        {"picture box", [=](QWidget* c) { return placed(new PictureBox(c, "picBackground"), 1500, 900); }},
    };
    // Each of the twelve kinds in each of three ways, with a button after it that can take the
    // focus: 36 rows.
    for (const auto& [kind, make] : kinds)
        for (const char* how : {"hidden", "disabled", "on a panel that hides"})
            QTest::addRow("%s %s", kind, how) << make << QString(how) << true;
    // Nothing else in the window can take the focus: no control keeps it.
    QTest::newRow("button hidden, alone") << kinds[0].second << "hidden" << false;
    QTest::newRow("button on a panel that hides, alone") << kinds[0].second << "on a panel that hides" << false;
    QTest::newRow("text box on a panel that hides, alone") << kinds[3].second << "on a panel that hides" << false;
}

// A control that does not show, or is disabled, takes none of the player's
// keys and clicks, even those that reach it, and the focus has left it: one
// that hides hands it to the next control that can take it, or to none.
void TestControls::hiddenOrDisabledTakesNothing()
{
    QFETCH(std::function<Control*(QWidget*)>, make);
    QFETCH(QString, how);
    QFETCH(bool, nextInLine);
    Form form;
    form.resize(300, 200);
    SSPanel* panel = nullptr;
    // The 3600 by 1800 twip panel holds the control only in the third way.
    if (how == "on a panel that hides") {
        panel = new SSPanel(&form, "pnlHighScore");
        panel->place(0, 0, 3600, 1800);
    }
    Control* control = make(panel ? static_cast<QWidget*>(panel) : &form);
    SSCommand* next = nullptr;
    if (nextInLine) {
        next = new SSCommand(&form, "cmdNext");
        // Placed at 2100 twips, below the panel's 1800, so it stays visible when the panel hides.
        next->place(0, 2100, 1500, 375);
    }
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The widget that really takes the focus: the inner editor for kinds with a focus proxy,
    // otherwise the control itself.
    QWidget* focused = control->focusProxy() ? control->focusProxy() : control;
    // Kinds that cannot take the focus skip the focus checks.
    const bool takesFocus = focused->focusPolicy() != Qt::NoFocus;
    if (takesFocus) {
        control->SetFocus();
        QCOMPARE(form.focusWidget(), focused);
    }
    // The middle of the top edge, 8 pixels down. childAt finds the inner widget there, so the
    // click goes where a real one would, such as a tab.
    const QPoint at(control->width() / 2, 8);
    QWidget* clicked = control->childAt(at) ? control->childAt(at) : control;
    // Watching starts before the control is hidden or disabled, so events caused by that change
    // count too.
    EventLog log;
    log.watch(control);

    if (how == "hidden")
        control->setVisible(false);
    else if (how == "disabled")
        control->setEnabled(false);
    else
        panel->setVisible(false);
    // A disabled control's focus goes where the toolkit sends it, away from the control.
    if (takesFocus && how == "disabled")
        QVERIFY(form.focusWidget() != control && !control->isAncestorOf(form.focusWidget()));
    else if (takesFocus)
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(next));
    // Keys and the click are sent straight to the widgets, hidden or not, to check that they are
    // ignored.
    QTest::keyClick(focused, Qt::Key_Return);
    QTest::keyClick(focused, Qt::Key_Space);
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFrom(control, at));
    // Joined so that a failure prints the events that ran.
    QCOMPARE(log.ran.join(", "), QString());
}

void TestControls::commonDialog()
{
    Form form;
    auto* dialog = new CommonDialog(&form, "CommonDialog1");
    dialog->setCancelError(true);
    // Answers are used in order: the first dialog returns this path, and the second is cancelled.
    DialogAnswerer answers({QStringLiteral("/grids/Cross.grd"), std::nullopt});
    dialog->setFilter("Grid (*.grd)|*.grd");
    dialog->setInitDir("/grids/");
    dialog->setDialogTitle("Open Game Grid");
    dialog->setFileName("Custom.grd");
    // ShowOpen is called by name, and its answer becomes FileName.
    QVERIFY(QMetaObject::invokeMethod(dialog, "ShowOpen"));
    QCOMPARE(dialog->FileName(), QStringLiteral("/grids/Cross.grd"));
    dialog->setDialogTitle("Save Game Grid As");
    // With CancelError set, a cancelled save raises errCancel and leaves FileName unchanged.
    QCOMPARE(raisedNumber([&] { dialog->ShowSave(); }), int(rt::errCancel));
    QCOMPARE(dialog->FileName(), QStringLiteral("/grids/Cross.grd"));
    dialog->setCancelError(false);
    // Without CancelError the save returns quietly, and FileName still holds the opened path.
    dialog->ShowSave();
    QCOMPARE(dialog->FileName(), QStringLiteral("/grids/Cross.grd"));

    // Three requests were logged, one for each show, each carrying the settings current at that
    // moment.
    QCOMPARE(answers.log().size(), std::size_t(3));
    const DialogRequest& open = answers.log().at(0);
    QVERIFY(!open.save);
    QCOMPARE(open.title, QStringLiteral("Open Game Grid"));
    QCOMPARE(open.filter, QStringLiteral("Grid (*.grd)|*.grd"));
    QCOMPARE(open.initDir, QStringLiteral("/grids/"));
    QCOMPARE(open.fileName, QStringLiteral("Custom.grd"));
    QVERIFY(answers.log().at(1).save);
    QCOMPARE(answers.log().at(1).title, QStringLiteral("Save Game Grid As"));
}

void TestControls::commonDialogFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // Description and pattern pairs separated by | become Qt's "description (patterns)" entries
    // joined by ;;. A description already ending in its pattern, like Grid (*.grd), does not get
    // it twice.
    QTest::newRow("grid") << "Grid (*.grd)|*.grd" << "Grid (*.grd)";
    QTest::newRow("two types") << "Windows Bitmap (*.bmp)|*.bmp|All Files|*.*"
                               << "Windows Bitmap (*.bmp);;All Files (*.*)";
    // Patterns separated by ; inside one pair become space-separated.
    QTest::newRow("several patterns") << "Pictures|*.bmp;*.dib" << "Pictures (*.bmp *.dib)";
    // No filter stays empty.
    QTest::newRow("none") << "" << "";
}

void TestControls::commonDialogFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(CommonDialog::qtFilter(filter), qt);
}

void TestControls::loadPicture()
{
    // An empty path gives a null picture, not an error.
    QVERIFY(LoadPicture("").isNull());
    QCOMPARE(raisedNumber([] { LoadPicture("/nonexistent/Cross.bmp"); }), int(rt::errFileNotFound));
    QTemporaryFile notAPicture;
    QVERIFY(notAPicture.open());
    // Ten text bytes in no picture format.
    notAPicture.write("0000000000");
    notAPicture.close();
    QCOMPARE(raisedNumber([&] { LoadPicture(notAPicture.fileName()); }), errInvalidPicture);
    // The XXXXXX template keeps the .bmp suffix on the file name.
    QTemporaryFile bitmap(QDir::tempPath() + "/XXXXXX.bmp");
    QVERIFY(bitmap.open());
    QVERIFY(filled(289, 289, Qt::blue).save(&bitmap, "BMP"));
    bitmap.close();
    // A real bitmap loads at its own size.
    QCOMPARE(LoadPicture(bitmap.fileName()).size(), QSize(289, 289));
}

// Every kind, driven by name as the library drives them.

void TestControls::propertiesByName_data()
{
    using Make = std::function<QObject*(Form*)>;
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    // pixelWindow makes the row's form pixel-scaled.
    QTest::addColumn<bool>("pixelWindow");

    const Make label = [](Form* f) { return new Label(f, "lblScore"); };
    const Make text = [](Form* f) { return new TextBox(f, "txtWord"); };
    const Make list = [](Form* f) {
        auto* l = new ListBox(f, "lstWordsFound");
        l->AddItem("a"), l->AddItem("b"), l->AddItem("c");
        return l;
    };
    const Make combo = [](Form* f) {
        auto* c = new ComboBox(f, "cboGame");
        c->AddItem("Custom"), c->AddItem("Cross"), c->AddItem("Heart");
        return c;
    };
    const Make hscroll = [](Form* f) { return new HScrollBar(f, "hscPage"); };
    const Make vscroll = [](Form* f) { return new VScrollBar(f, "vscPage"); };
    const Make timer = [](Form* f) { return new Timer(f, "Timer1"); };
    const Make picture = [](Form* f) { return new PictureBox(f, "picBackground"); };
    const Make image = [](Form* f) { return new Image(f, "Image1"); };
    const Make line = [](Form* f) { return new Line(f, "linTOK"); };
    const Make shape = [](Form* f) { return new Shape(f, "shpHighLight"); };
    const Make clip = [](Form* f) { return new PictureClip(f, "picClip"); };
    const Make rich = [](Form* f) { return new RichTextBox(f, "txtSkeleton"); };
    const Make tab = [](Form* f) { return new SSTab(f, "SSTab1"); };
    const Make dialog = [](Form* f) { return new CommonDialog(f, "CommonDialog1"); };
    const Make panel = [](Form* f) { return new SSPanel(f, "pnlStatus"); };
    const Make button = [](Form* f) { return new SSCommand(f, "cmdBonus"); };
    const Make check = [](Form* f) { return new SSCheck(f, "chkShowVerse"); };
    const Make option = [](Form* f) { return new SSOption(f, "optSequence"); };
    const Make frame = [](Form* f) { return new SSFrame(f, "SSFrame1"); };
    // Form properties are tested the same way, by returning the form itself.
    const Make form = [](Form* f) { return f; };

    auto row = [](const char* name, const Make& make, const char* property, const QVariant& value,
                  bool pixelWindow = false) {
        QTest::newRow(name) << make << QString(property) << value << pixelWindow;
    };
    row("Label Caption", label, "Caption", "Score");
    // In a pixel window a half-pixel Top still reads back as 346.5.
    row("Label Top in halves of a pixel", label, "Top", 346.5, true);
    row("Label Left", label, "Left", 2280.0);
    row("Label Height", label, "Height", 300.0);
    row("Label Width", label, "Width", 1530.0);
    row("Label BackStyle", label, "BackStyle", 0);
    row("Label BorderStyle", label, "BorderStyle", 1);
    row("Label Alignment", label, "Alignment", 2);
    row("Label ForeColor", label, "ForeColor", RGB(0, 255, 0));
    row("Label Visible", label, "Visible", false);
    row("Label Enabled", label, "Enabled", false);
    row("Label Tag", label, "Tag", "32766");
    row("Label ToolTipText", label, "ToolTipText", "Score");
    row("Label MousePointer", label, "MousePointer", 11);
    row("Label FontName", label, "FontName", "Times New Roman");
    row("Label FontSize", label, "FontSize", 20.25);
    row("Label FontBold", label, "FontBold", true);
    row("TextBox Text", text, "Text", "GOD");
    row("TextBox Locked", text, "Locked", true);
    row("TextBox MaxLength", text, "MaxLength", 10);
    row("TextBox Alignment", text, "Alignment", 2);
    // A system colour constant, not an RGB value, must read back unchanged.
    row("TextBox BackColor system colour", text, "BackColor", vbButtonFace);
    row("TextBox ScrollBars", text, "ScrollBars", 2);
    row("ListBox ListIndex", list, "ListIndex", 2);
    row("ListBox Columns", list, "Columns", 4);
    row("ComboBox ListIndex", combo, "ListIndex", 1);
    row("HScrollBar Max", hscroll, "Max", 3599);
    row("HScrollBar Min", hscroll, "Min", 10);
    row("HScrollBar Value", hscroll, "Value", 180);
    row("HScrollBar SmallChange", hscroll, "SmallChange", 18);
    row("HScrollBar LargeChange", hscroll, "LargeChange", 60);
    row("VScrollBar Value", vscroll, "Value", 7);
    row("Timer Interval", timer, "Interval", 250);
    row("Timer Enabled", timer, "Enabled", false);
    row("PictureBox ScaleMode", picture, "ScaleMode", 3);
    row("PictureBox AutoRedraw", picture, "AutoRedraw", true);
    row("PictureBox BorderStyle", picture, "BorderStyle", 0);
    row("PictureBox FontName", picture, "FontName", "MS Serif");
    row("PictureBox FontSize", picture, "FontSize", 8.25);
    row("Image Stretch", image, "Stretch", true);
    row("Image Width", image, "Width", 8175.0);
    row("Image Visible", image, "Visible", false);
    row("Line X1", line, "X1", 153.0);
    row("Line Y1", line, "Y1", 346.0);
    row("Line X2", line, "X2", 256.0);
    row("Line Y2", line, "Y2", 367.0);
    row("Line BorderColor", line, "BorderColor", RGB(0, 0, 255));
    row("Line BorderStyle", line, "BorderStyle", 2);
    row("Line BorderWidth", line, "BorderWidth", 2);
    row("Line DrawMode", line, "DrawMode", 15);
    row("Line Visible", line, "Visible", false);
    row("Shape Top", shape, "Top", 1215.0);
    row("Shape FillColor", shape, "FillColor", RGB(0, 255, 0));
    row("Shape FillStyle", shape, "FillStyle", 0);
    row("Shape BorderStyle", shape, "BorderStyle", 0);
    row("Shape DrawMode", shape, "DrawMode", 10);
    row("Shape Shape", shape, "Shape", 2);
    row("Shape BackStyle", shape, "BackStyle", 1);
    row("PictureClip Rows", clip, "Rows", 12);
    row("PictureClip Cols", clip, "Cols", 9);
    row("RichTextBox Text", rich, "Text", "In the beginning");
    row("RichTextBox SelColor", rich, "SelColor", RGB(0, 0, 192));
    row("RichTextBox Locked", rich, "Locked", true);
    row("SSTab Tab", tab, "Tab", 1);
    row("SSTab Caption", tab, "Caption", "Select Verse Categories");
    row("SSTab Tabs", tab, "Tabs", 2);
    row("CommonDialog Filter", dialog, "Filter", "Grid (*.grd)|*.grd");
    row("CommonDialog InitDir", dialog, "InitDir", "/grids/");
    row("CommonDialog DialogTitle", dialog, "DialogTitle", "Open Picture");
    row("CommonDialog FileName", dialog, "FileName", "Cross.grd");
    row("CommonDialog CancelError", dialog, "CancelError", true);
    row("SSPanel Caption", panel, "Caption", "Invalid Word");
    row("SSPanel FloodPercent", panel, "FloodPercent", 40);
    row("SSPanel FloodType", panel, "FloodType", 4);
    row("SSPanel BevelOuter", panel, "BevelOuter", 1);
    row("SSPanel Alignment", panel, "Alignment", 1);
    // A width given in pixels in a pixel-scaled form.
    row("SSPanel Width in a pixel window", panel, "Width", 110.0, true);
    row("SSCommand Caption", button, "Caption", "Use Bonus");
    row("SSCommand Font3D", button, "Font3D", 2);
    row("SSCommand ButtonStyle", button, "ButtonStyle", 4);
    row("SSCommand ForeColor", button, "ForeColor", RGB(255, 0, 0));
    row("SSCheck Value", check, "Value", true);
    row("SSCheck Caption", check, "Caption", "Show Verse");
    row("SSOption Value", option, "Value", true);
    row("SSFrame Caption", frame, "Caption", "Enter word");
    row("Form Caption", form, "Caption", "Options");
    row("Form ScaleMode", form, "ScaleMode", 3);
    row("Form Width", form, "Width", 5655.0);
    row("Form Height", form, "Height", 4695.0);
    row("Form BorderStyle", form, "BorderStyle", 3);
    row("Form ShowInTaskbar", form, "ShowInTaskbar", false);
    row("Form BackColor", form, "BackColor", RGB(255, 128, 128));
    row("Form MousePointer", form, "MousePointer", 11);
}

void TestControls::propertiesByName()
{
    QFETCH(std::function<QObject*(Form*)>, make);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(bool, pixelWindow);
    Form form;
    // The scale is set before the control is made, so its sizes are read in that scale.
    form.setScaleMode(pixelWindow ? vbPixels : vbTwips);
    QObject* control = make(&form);
    const QByteArray name = property.toLatin1();
    // Writing must succeed, and reading must give the same value back.
    QVERIFY(control->setProperty(name, value));
    QCOMPARE(control->property(name), value);
    // Name reads back as the object name given at creation, checked for every row's kind.
    QCOMPARE(control->property("Name").toString(), control->objectName());
}

// QTEST_MAIN supplies main, which creates the application and runs each private slot in turn, each
// _data slot feeding rows to its test. The moc include builds the meta-objects of the Q_OBJECT
// classes in this file.
QTEST_MAIN(TestControls)
#include "tst_Controls.moc"
