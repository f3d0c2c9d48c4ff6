// Windows: load, unload and the close box, modal showing, twips and pixel
// scale, the control collection, text width and the mouse pointer.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "Forms.h"

using namespace forms;

namespace {

// A window that records its events and answers the close box as told.
class EventForm : public Form {
public:
    // Chooses what Form_QueryUnload does when the close box asks: let the unload go on, set
    // cancel, or unload from code while the close is still under way.
    enum CloseAnswer { Accept, Refuse, RunExitButton };

    EventForm()
    {
        // Built in the constructor, so every new instance shows the caption "design" until code
        // changes it.
        label = new Label(this, QStringLiteral("lblDesign"));
        label->setCaption(QStringLiteral("design"));
    }

    QStringList events;
    CloseAnswer closeAnswer = Accept;
    // Sets cancel in both QueryUnload and Unload for unloads from code. The tests expect such
    // unloads to go ahead regardless.
    bool refuseFromCode = false;
    // Makes Form_Load call Unload, to check that a window unloaded while loading is never shown.
    bool unloadWhileLoading = false;
    Label* label;

protected:
    void Form_Load() override
    {
        events << QStringLiteral("Load");
        if (unloadWhileLoading)
            Unload();
    }
    void Form_Activate() override { events << QStringLiteral("Activate"); }
    void Form_QueryUnload(int& cancel, int mode) override
    {
        // Records the mode number. The expected events show 0 for the close box and 1 for an
        // unload from code.
        events << QStringLiteral("QueryUnload %1").arg(mode);
        if (mode == vbFormControlMenu && closeAnswer == Refuse)
            cancel = 1;
        // Unloading from inside the close box's query nests a second QueryUnload, with mode 1,
        // ahead of the single Unload.
        if (mode == vbFormControlMenu && closeAnswer == RunExitButton)
            Unload();
        if (mode == vbFormCode && refuseFromCode)
            cancel = 1;
    }
    void Form_Unload(int& cancel) override
    {
        events << QStringLiteral("Unload");
        if (refuseFromCode)
            cancel = 1;
    }
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void loadRunsTheLoadHandlerOnce();
    void unloadFromCodeAlwaysProceeds();
    void closeBox_data();
    void closeBox();
    void modalShowReturns_data();
    void modalShowReturns();
    void unloadInsideLoadLeavesTheWindowUnloaded();
    void formInstanceLoadsAFreshWindowAfterUnload();
    void windowSizeAndScreenAreInTwips();
    void placesInTwipsReadInTheContainersScale_data();
    void placesInTwipsReadInTheContainersScale();
    void controlCollectionKeepsDesignOrder();
    void textWidthInTheWindowsFontAndScale();
    void mousePointer();
    void fixedDialogBorder();
};

void TestForm::loadRunsTheLoadHandlerOnce()
{
    EventForm form;
    QVERIFY(!form.isLoaded());
    // A second Load and the Show that follows run Form_Load no more; Show adds only Activate.
    form.Load();
    form.Load();
    form.Show();
    QCOMPARE(form.events, QStringList({"Load", "Activate"}));
    QVERIFY(form.isLoaded());
    QVERIFY(form.isVisible());
    QVERIFY(form.property("Visible").toBool());
}

void TestForm::unloadFromCodeAlwaysProceeds()
{
    EventForm form;
    form.refuseFromCode = true;
    form.Show();
    form.events.clear();
    // refuseFromCode sets cancel in both handlers, yet the window still unloads and hides.
    form.Unload();
    QCOMPARE(form.events, QStringList({"QueryUnload 1", "Unload"}));
    QVERIFY(!form.isLoaded());
    QVERIFY(!form.isVisible());
    // Unloading a window that is already unloaded raises no events, so the list keeps its two
    // entries.
    form.Unload();
    QCOMPARE(form.events.size(), 2);
}

void TestForm::closeBox_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("refused") << int(EventForm::Refuse) << QStringList{"QueryUnload 0"} << true;
    QTest::newRow("accepted") << int(EventForm::Accept) << QStringList{"QueryUnload 0", "Unload"} << false;
    // The nested Unload finishes the job, so the close box's own unload does not run Unload again:
    // one Unload event in all.
    QTest::newRow("the exit button unloads from code")
        << int(EventForm::RunExitButton) << QStringList{"QueryUnload 0", "QueryUnload 1", "Unload"} << false;
}

void TestForm::closeBox()
{
    QFETCH(int, answer);
    QFETCH(QStringList, events);
    QFETCH(bool, staysOpen);
    EventForm form;
    form.closeAnswer = EventForm::CloseAnswer(answer);
    form.Show();
    form.events.clear();
    // close() takes the close-box path, which reports mode 0 to QueryUnload.
    form.close();
    QCOMPARE(form.events, events);
    QCOMPARE(form.isVisible(), staysOpen);
    QCOMPARE(form.isLoaded(), staysOpen);
    // Loaded again, the window asks again.
    form.Show();
    form.events.clear();
    form.closeAnswer = EventForm::Refuse;
    form.close();
    QCOMPARE(form.events, QStringList{"QueryUnload 0"});
}

void TestForm::modalShowReturns_data()
{
    QTest::addColumn<bool>("unload");
    QTest::newRow("unloaded") << true;
    QTest::newRow("hidden") << false;
}

void TestForm::modalShowReturns()
{
    QFETCH(bool, unload);
    EventForm form;
    bool rescued = false;
    // A zero timer fires inside the modal event loop run by Show(vbModal), and ends that loop by
    // unloading or hiding the window.
    QTimer::singleShot(0, &form, [&] {
        QVERIFY(form.isVisible());
        QVERIFY(form.isModal());
        unload ? form.Unload() : form.Hide();
    });
    // If the first timer fails to end the loop, this one does after three seconds, and rescued
    // then fails the test instead of letting it hang. Both timers use the form as context, so they
    // are dropped if it is destroyed.
    QTimer::singleShot(3000, &form, [&] {
        rescued = true;
        form.Hide();
    });
    // Blocks until the window is hidden or unloaded. A hidden window stays loaded; an unloaded one
    // does not.
    form.Show(Form::vbModal);
    QVERIFY(!rescued);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.isLoaded(), !unload);
    QVERIFY(!form.isModal());
    QCOMPARE(form.events.first(), QStringLiteral("Load"));
    QCOMPARE(form.events.at(1), QStringLiteral("Activate"));
}

void TestForm::unloadInsideLoadLeavesTheWindowUnloaded()
{
    EventForm form;
    form.unloadWhileLoading = true;
    // Show loads the window first, and Form_Load unloads it from code. Show then finds it
    // unloaded, never shows it and raises no Activate.
    form.Show();
    QCOMPARE(form.events, QStringList({"Load", "QueryUnload 1", "Unload"}));
    QVERIFY(!form.isLoaded());
    QVERIFY(!form.isVisible());
}

void TestForm::formInstanceLoadsAFreshWindowAfterUnload()
{
    // get() and -> create the window on first use and return the same one until it is unloaded.
    // The next get() then builds a fresh, unloaded window with design-time values.
    FormInstance<EventForm> instance;
    instance->Load();
    instance->label->setCaption(QStringLiteral("changed"));
    EventForm* first = instance.get();
    QCOMPARE(instance.get(), first);
    instance->Unload();
    EventForm* second = instance.get();
    QVERIFY(second != first);
    QCOMPARE(second->label->Caption(), QStringLiteral("design"));
    QVERIFY(!second->isLoaded());
}

void TestForm::windowSizeAndScreenAreInTwips()
{
    Form form;
    form.setScaleMode(vbPixels);
    form.setWidth(7290);
    form.setHeight(6570);
    form.setLeft(1500);
    form.setTop(750);
    // Size and position take twips whatever the ScaleMode: 7290 / 15 = 486 and 6570 / 15 = 438,
    // while 1500 / 15 = 100 and 750 / 15 = 50.
    QCOMPARE(form.size(), QSize(486, 438));
    QCOMPARE(form.pos(), QPoint(100, 50));
    // The window's own measures read back in twips even under pixel scale, which applies only to
    // what it contains.
    QCOMPARE(form.Width(), 7290.0);
    QCOMPARE(form.property("Height").toDouble(), 6570.0);
    QCOMPARE(form.Left(), 1500.0);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Screen measures are the primary screen's pixels times 15.
    QCOMPARE(Screen::Width(), screen.width() * 15.0);
    QCOMPARE(Screen::Height(), screen.height() * 15.0);
}

void TestForm::placesInTwipsReadInTheContainersScale_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<double>("unit");
    QTest::newRow("twips window") << "form" << 1.0;
    QTest::newRow("pixel window") << "pixel form" << 15.0;
    QTest::newRow("pixel picture box") << "pixel picture" << 15.0;
    QTest::newRow("panel on a pixel window") << "panel" << 1.0;
    QTest::newRow("frame") << "frame" << 1.0;
    QTest::newRow("tab page") << "tab" << 1.0;
}

void TestForm::placesInTwipsReadInTheContainersScale()
{
    QFETCH(QString, container);
    QFETCH(double, unit);
    Form form;
    form.setWidth(9000);
    form.setHeight(9000);
    QWidget* holder = &form;
    if (container == "pixel form") {
        form.setScaleMode(vbPixels);
    } else if (container == "pixel picture") {
        auto* picture = new PictureBox(&form, "picBackground");
        picture->setBorderStyle(0);
        picture->setScaleMode(vbPixels);
        picture->place(120, 120, 4335, 4335);
        holder = picture;
    } else if (container == "panel") {
        form.setScaleMode(vbPixels);
        auto* panel = new SSPanel(&form, "pnlInfo");
        panel->place(30, 30, 5535, 5055);
        // The panel itself is read in the pixel form's scale, 30 / 15 = 2, while controls inside
        // the panel are read in twips.
        QCOMPARE(panel->Left(), 2.0);
        holder = panel;
    } else if (container == "frame") {
        auto* frame = new SSFrame(&form, "SSFrame2");
        frame->place(4680, 4575, 2535, 855);
        holder = frame;
    } else if (container == "tab") {
        auto* tab = new SSTab(&form, "tabMode");
        tab->place(4680, 120, 2535, 4335);
        // Page 1 of the tab holds the controls, so their geometry is relative to that page.
        holder = tab->page(1);
    }
    auto* box = new SSCommand(holder, "cmdBox", 1);
    // place() takes twips in every container: 360 / 15 = 24 and 375 / 15 = 25 pixels.
    box->place(360, 360, 375, 375);
    auto* line = new Line(holder, "linTop");
    line->place(360, 720, 1500, 720);

    QCOMPARE(box->geometry(), QRect(24, 24, 25, 25));
    // Reading back divides by unit, giving 360 in a twips holder and 24 in a pixel one.
    QCOMPARE(box->Left(), 360 / unit);
    QCOMPARE(box->property("Width").toDouble(), 375 / unit);
    QCOMPARE(line->Y1(), 720 / unit);

    // Setters take the holder's scale, so 30 * 15 / unit is 450 twips or 30 pixels, and both land
    // at pixel 30. setHeight leaves Left and Width unchanged.
    box->setLeft(30 * 15 / unit);
    box->setHeight(20 * 15 / unit);
    QCOMPARE(box->geometry(), QRect(30, 24, 25, 20));
    line->setX2(60 * 15 / unit);
    QCOMPARE(line->X2(), 60 * 15 / unit);
}

void TestForm::controlCollectionKeepsDesignOrder()
{
    Form form;
    new Label(&form, "lblTime");
    auto* picture = new PictureBox(&form, "picBackground");
    new SSCommand(picture, "cmdBox", 1);
    new SSCommand(picture, "cmdBox", 2);
    new Shape(picture, "shpFlash");
    auto* tab = new SSTab(&form, "tabMode");
    new ComboBox(tab->page(0), "cboBibleVersion");
    new Timer(&form, "Timer1");
    new CommonDialog(&form, "CommonDialog1");

    // Controls without an Index read 0 and get no suffix, while the two cmdBox controls keep their
    // 1 and 2.
    QStringList names;
    for (QObject* control : form.controls())
        names << control->objectName() + (control->property("Index").toInt() > 0
                                               ? QString::number(control->property("Index").toInt())
                                               : QString());
    // Creation order, reaching into the picture box and the tab page, and including the Timer and
    // CommonDialog.
    QCOMPARE(names, QStringList({"lblTime", "picBackground", "cmdBox1", "cmdBox2", "shpFlash", "tabMode",
                                 "cboBibleVersion", "Timer1", "CommonDialog1"}));
    QCOMPARE(form.property("ControlCount").toInt(), 9);
    QObject* fourth = nullptr;
    // Controls is zero-based and callable by name: index 3 is the fourth control, the cmdBox with
    // Index 2.
    QVERIFY(QMetaObject::invokeMethod(&form, "Controls", Q_RETURN_ARG(QObject*, fourth), Q_ARG(int, 3)));
    QCOMPARE(fourth->property("Index").toInt(), 2);
    QVERIFY(qobject_cast<SSCommand*>(fourth));
    // One past the last of the nine gives a null pointer.
    QVERIFY(form.Controls(9) == nullptr);
}

void TestForm::textWidthInTheWindowsFontAndScale()
{
    Form form;
    form.setFontName("Times New Roman");
    form.setFontSize(12);
    const double pixels = QFontMetricsF(form.font()).horizontalAdvance("Invalid Word");
    QVERIFY(pixels > 0);
    // In twips scale, TextWidth is the font's pixel advance times 15.
    QCOMPARE(form.TextWidth("Invalid Word"), pixels * 15);
    form.setScaleMode(vbPixels);
    double viaName = 0;
    QVERIFY(QMetaObject::invokeMethod(&form, "TextWidth", Q_RETURN_ARG(double, viaName),
                                      Q_ARG(QString, "Invalid Word")));
    QCOMPARE(viaName, pixels);
    // The line break splits the text, so the result is the width of the longer line, "Invalid
    // Word", not of the whole string.
    QCOMPARE(form.TextWidth("Word\r\nInvalid Word"), pixels);
    // Empty text measures 0.
    QCOMPARE(form.TextWidth(""), 0.0);
}

void TestForm::mousePointer()
{
    Form form;
    auto* button = new SSCommand(&form, "cmdExtract");
    form.setMousePointer(vbHourglass);
    button->setProperty("MousePointer", vbHourglass);
    QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(button->cursor().shape(), Qt::WaitCursor);
    // vbDefault drops the button's own cursor rather than setting an arrow, so it shows the wait
    // cursor it inherits from the window.
    button->setMousePointer(vbDefault);
    QVERIFY(!button->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(button->cursor().shape(), Qt::WaitCursor);
    form.setProperty("MousePointer", vbArrow);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(form.MousePointer(), int(vbArrow));
}

void TestForm::fixedDialogBorder()
{
    Form form;
    form.setBorderStyle(Form::vbFixedDialog);
    form.setShowInTaskbar(false);
    form.setWidth(5655);
    form.setHeight(4695);
    form.Show();
    const Qt::WindowFlags flags = form.windowFlags();
    // A fixed dialog keeps the close button but offers neither minimise nor maximise.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The size is pinned to the twips set before Show: 5655 / 15 = 377 and 4695 / 15 = 313.
    QCOMPARE(form.minimumSize(), QSize(377, 313));
    QCOMPARE(form.maximumSize(), QSize(377, 313));
    form.Unload();
}

QTEST_MAIN(TestForm)
#include "tst_Form.moc"
