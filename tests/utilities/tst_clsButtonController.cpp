/*
 * Checks the button controller against a fake window whose controls are reached through
 * ControlCount and Controls(index) and changed through their Caption and Enabled properties.
 * Disable saves each control's state. It then renames and enables the command button whose caption
 * matches the skip caption, and disables the other command buttons. Restore puts the saved states
 * back and renames that button again. init builds a fresh controller and form before every test,
 * so a Disable in one test never leaves saved state for the next. The error tests also read the
 * log entries the library writes, through mCopy.
 */
#include "LibraryCopy.h"

using namespace Utilities;

namespace {

// The standard command button and the 3-D one, as the library tells them apart by class.
class CommandButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(bool Enabled MEMBER Enabled)
public:
    CommandButton(QString caption, bool enabled) : Caption(std::move(caption)), Enabled(enabled) {}
    QString Caption;
    bool Enabled;
};

// A separate class with the same two properties. mStart and mExit use it and mHelp uses the base
// class, so both kinds of command button are covered.
class SSCommand : public CommandButton {
    Q_OBJECT
public:
    using CommandButton::CommandButton;
};

// Any other control: a check box with a caption is passed over.
class SSCheck : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(bool Enabled MEMBER Enabled)
public:
    // The caption equals the default skip caption, so the check box shows that a matching caption
    // alone does not make a control the renamed button.
    QString Caption = QStringLiteral("&Start");
    bool Enabled = true;
};

// A window with its control collection.
class TestForm : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ControlCount READ ControlCount)
public:
    int ControlCount() const { return controls.size(); }
    // QList::value gives a null pointer for an index past the end rather than asserting.
    Q_INVOKABLE QObject* Controls(int index) const { return controls.value(index); }
    QList<QObject*> controls;
};

} // namespace

class TestClsButtonController : public QObject {
    Q_OBJECT
private slots:
    void init();
    void disableAndRestore();
    void twoDisablesInARow();
    void ownCaptions();
    void restoreWithoutDisableFails();
    void disableWithoutWindowFails();
    void members();

private:
    // Missing arguments leave the controller's own defaults, which disableAndRestore shows to be
    // skip caption "&Start" and new caption "&Stop".
    void disable(const rt::Variant& skip = rt::Variant::missing(), const rt::Variant& caption = rt::Variant::missing())
    {
        com::check(mController->Disable(&mForm, skip, caption));
    }

    LibraryCopy mCopy;
    com::Ptr<_clsButtonController> mController;
    TestForm mForm;
    std::unique_ptr<CommandButton> mStart, mHelp, mExit;
    std::unique_ptr<SSCheck> mCheck;
};

void TestClsButtonController::init()
{
    // A new controller per test: restoreWithoutDisableFails needs one that has never saved a
    // state.
    mController = create<_clsButtonController>();
    mStart = std::make_unique<SSCommand>(QStringLiteral("&Start"), false);
    mHelp = std::make_unique<CommandButton>(QStringLiteral("&Help"), true);
    mCheck = std::make_unique<SSCheck>();
    mExit = std::make_unique<SSCommand>(QStringLiteral("E&xit"), false);
    // This order fixes the indexes 0 to 3 that the saved state follows; Start and Exit begin
    // disabled, Help enabled.
    mForm.controls = {mStart.get(), mHelp.get(), mCheck.get(), mExit.get()};
}

void TestClsButtonController::disableAndRestore()
{
    disable();
    QCOMPARE(mStart->Caption, QStringLiteral("&Stop"));
    QVERIFY(mStart->Enabled); // enabled even though it was not
    QVERIFY(!mHelp->Enabled);
    QVERIFY(!mExit->Enabled);
    QVERIFY(mCheck->Enabled);
    QCOMPARE(mCheck->Caption, QStringLiteral("&Start"));

    // Restore gives back the states from before Disable: Start disabled again, Help enabled, Exit
    // still disabled.
    com::check(mController->Restore(&mForm));
    QCOMPARE(mStart->Caption, QStringLiteral("&Start"));
    QVERIFY(!mStart->Enabled);
    QVERIFY(mHelp->Enabled);
    QVERIFY(!mExit->Enabled);
}

void TestClsButtonController::twoDisablesInARow()
{
    disable();
    disable(); // saves the disabled state and finds no "&Start": the "&Stop" button goes off too
    QCOMPARE(mStart->Caption, QStringLiteral("&Stop"));
    QVERIFY(!mStart->Enabled);
    // Only the last saved state is kept. Restore brings back what the second Disable saw, so Start
    // comes back enabled while Help and Exit stay disabled, yet the "&Stop" caption still turns
    // back into "&Start".
    com::check(mController->Restore(&mForm));
    QCOMPARE(mStart->Caption, QStringLiteral("&Start"));
    QVERIFY(mStart->Enabled);
    QVERIFY(!mHelp->Enabled);
    QVERIFY(!mExit->Enabled);
}

void TestClsButtonController::ownCaptions()
{
    // Help is skipped and named "&Cancel"; Start no longer matches, so it is disabled like any
    // other command button.
    disable(QStringLiteral("&Help"), QStringLiteral("&Cancel"));
    QCOMPARE(mHelp->Caption, QStringLiteral("&Cancel"));
    QVERIFY(mHelp->Enabled);
    QCOMPARE(mStart->Caption, QStringLiteral("&Start"));
    QVERIFY(!mStart->Enabled);
    disable(QStringLiteral("Help")); // the access-key marker counts: nothing matches
    QVERIFY(!mHelp->Enabled);
}

void TestClsButtonController::restoreWithoutDisableFails()
{
    // With nothing saved, Restore fails at once, logging empty captions and x = 0.
    QCOMPARE_RAISED(mController->Restore(&mForm), -2147191423, "Utilities.ButtonController", "Restore Error");
    QVERIFY(mCopy.logBytes().contains("Utilities.ButtonController.Restore 1.00\r\n"));
    QVERIFY(mCopy.logBytes().contains("\r\n9:  Subscript out of range\r\n  SearchCaption = \r\n  SavedCaption = \r\n  x = 0\r\n"));

    // The saved state has one place more than the window had controls; a
    // second button added after Disable lies beyond it.
    disable();
    CommandButton first(QStringLiteral("&New"), true), second(QStringLiteral("&Open"), true);
    mForm.controls << &first << &second;
    // Disable on four controls saved five places, 0 to 4; the sixth control, index 5, has no
    // place, so Restore stops there and logs x = 5.
    QCOMPARE_RAISED(mController->Restore(&mForm), -2147191423, "Utilities.ButtonController", "Restore Error");
    QCOMPARE(mStart->Caption, QStringLiteral("&Start")); // the buttons before it were restored
    // The first added control took place 4, saved beyond the original four controls, and came back
    // disabled.
    QVERIFY(!first.Enabled);
    QVERIFY(second.Enabled);
    QVERIFY(mCopy.logBytes().endsWith("\r\n  SearchCaption = &Stop\r\n  SavedCaption = &Start\r\n  x = 5\r\n"));
}

void TestClsButtonController::disableWithoutWindowFails()
{
    // The log shows both default captions already set when the missing window stopped Disable at x
    // = 0.
    QCOMPARE_RAISED(mController->Disable(nullptr, rt::Variant::missing(), rt::Variant::missing()), -2147191424,
                    "Utilities.ButtonController", "Disable Error");
    QVERIFY(mCopy.logBytes().contains("\r\n  NewCaption = &Stop\r\n  SkipButton = &Start\r\n  x = 0\r\n"));
}

void TestClsButtonController::members()
{
    QString text;
    int16_t version = 0;
    int32_t number = 0;
    // The error numbers read here are the ones raised above, errRestore being one above
    // errDisable.
    com::check(mController->get_VersionInt(&version));
    QCOMPARE(version, int16_t(100));
    com::check(mController->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.00"));
    com::check(mController->get_errDisable(&number));
    QCOMPARE(number, -2147191424);
    com::check(mController->get_errRestore(&number));
    QCOMPARE(number, -2147191423);
}

QTEST_GUILESS_MAIN(TestClsButtonController)
#include "tst_clsButtonController.moc"
