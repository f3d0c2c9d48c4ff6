/*
 * Checks SendKeys and DoEvents against a window with two line edits. init builds and shows the
 * window before each test and focuses the first edit; cleanup deletes it afterwards, so no text or
 * focus carries over from one test to the next. SendKeys takes key text with names in braces,
 * repeat counts, + for shift, ^ for control, ~ for Enter and parentheses to group keys. It types
 * into the focused widget before it returns, and raises errInvalidCall on malformed text.
 */
#include "Error.h"
#include "Events.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

class TestEvents : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typesIntoFocusedWidget();
    void enterTabAndBackspace();
    void bracesAndRepeats_data();
    void bracesAndRepeats();
    void malformedKeysRaise_data();
    void malformedKeysRaise();
    void doEventsRunsPendingWork();

private:
    std::unique_ptr<QWidget> mWindow;
    QLineEdit* mFirst = nullptr;
    QLineEdit* mSecond = nullptr;
};

void TestEvents::init()
{
    mWindow = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(mWindow.get());
    mFirst = new QLineEdit;
    mSecond = new QLineEdit;
    layout->addWidget(mFirst);
    layout->addWidget(mSecond);
    mWindow->show();
    mWindow->activateWindow();
    // Keys go to the focused widget, and the window must be active for its widget to hold the
    // application's focus.
    QVERIFY(QTest::qWaitForWindowActive(mWindow.get()));
    mFirst->setFocus();
    QCOMPARE(QApplication::focusWidget(), mFirst);
}

void TestEvents::cleanup() { mWindow.reset(); }

void TestEvents::typesIntoFocusedWidget()
{
    QSignalSpy edited(mFirst, &QLineEdit::textEdited);
    rt::SendKeys(QStringLiteral("Jesus"));
    // Already there when SendKeys returns: nothing waits in the event queue.
    QCOMPARE(mFirst->text(), QStringLiteral("Jesus"));
    // One textEdited signal is emitted per typed character.
    QCOMPARE(edited.count(), 5);
    QCOMPARE(mSecond->text(), QString());
}

void TestEvents::enterTabAndBackspace()
{
    QSignalSpy entered(mFirst, &QLineEdit::returnPressed);
    // The x is typed and then erased, and Enter leaves the text as it was.
    rt::SendKeys(QStringLiteral("wordx{BACKSPACE}{ENTER}"));
    QCOMPARE(mFirst->text(), QStringLiteral("word"));
    QCOMPARE(entered.count(), 1);
    rt::SendKeys(QStringLiteral("~"));
    QCOMPARE(entered.count(), 2);
    // Tab moves the focus to the second field, where BS erases the b.
    rt::SendKeys(QStringLiteral("{TAB}ab{BS}c"));
    QCOMPARE(QApplication::focusWidget(), mSecond);
    QCOMPARE(mSecond->text(), QStringLiteral("ac"));
    QCOMPARE(mFirst->text(), QStringLiteral("word"));
}

void TestEvents::bracesAndRepeats_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("literal specials") << "{+}{^}{%}{~}{(}{)}{{}{}}" << "+^%~(){}";
    QTest::newRow("repeat") << "{a 3}" << "aaa";
    // The cursor goes back two places, to just after the a, before Z is typed.
    QTest::newRow("moves the cursor") << "abc{LEFT 2}Z" << "aZbc";
    QTest::newRow("shift") << "+ab" << "Ab";
    QTest::newRow("shift for a group") << "+(ab)c" << "ABc";
    // Control with a selects all in a line edit, and DEL then clears the selection.
    QTest::newRow("control is not typed") << "ab^a{DEL}" << "";
    QTest::newRow("home and delete") << "xyz{HOME}{DEL}" << "yz";
}

void TestEvents::bracesAndRepeats()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    rt::SendKeys(keys);
    QCOMPARE(mFirst->text(), text);
}

void TestEvents::malformedKeysRaise_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("unknown name") << "{NOPE}";
    QTest::newRow("open brace") << "{ENTER";
    QTest::newRow("open group") << "(ab";
    QTest::newRow("close group") << "ab)";
    QTest::newRow("lone closing brace") << "a}";
}

void TestEvents::malformedKeysRaise()
{
    QFETCH(QString, keys);
    try {
        rt::SendKeys(keys);
        QFAIL("no error raised");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errInvalidCall));
    }
    // Even a mistake late in the text, as in "ab)", leaves the field empty.
    QCOMPARE(mFirst->text(), QString()); // nothing typed from a malformed text
}

void TestEvents::doEventsRunsPendingWork()
{
    bool ran = false;
    // A zero-time timer fires only when events are processed, so ran shows that DoEvents processed
    // them.
    QTimer::singleShot(0, this, [&] { ran = true; });
    rt::DoEvents();
    QVERIFY(ran);
    rt::Beep(); // must not fail without a sound device
}

QTEST_MAIN(TestEvents)
#include "tst_Events.moc"
