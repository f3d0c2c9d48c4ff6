// The 3-D control set: buttons pressed from code and by the player, their
// pictures and looks, the panel's percentage bar and bevel, check boxes,
// option buttons and frames.
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "Forms.h"

using namespace forms;

namespace {

QPixmap filled(int width, int height, const QColor& color)
{
    QPixmap picture(width, height);
    picture.fill(color);
    return picture;
}

QImage shot(QWidget* widget) { return widget->grab().toImage(); }

// QRect's bottom() and right() are inclusive, so the loops visit exactly width times height pixels
// of area.
int pixelsWhere(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += test(image.pixelColor(x, y));
    return count;
}

// Only exact colour matches count, so blended edge pixels are left out.
int pixelsOf(const QImage& image, const QRect& area, const QColor& color)
{
    return pixelsWhere(image, area, [&](const QColor& pixel) { return pixel == color; });
}

// The paint events of the widgets it watches: their areas and, for a
// panel, the percentage its bar was painted with.
class PaintCounter : public QObject {
public:
    struct Paint {
        QRegion area;
        // -1 for a watched widget that is not an SSPanel.
        int percent = -1;
    };
    // Returns an empty list for a widget that has had no recorded paint events.
    QList<Paint> paints(QObject* widget) const { return mPaints.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* panel = qobject_cast<SSPanel*>(watched);
            // FloodPercent is read when the paint arrives, so each entry records the value the bar
            // was painted with.
            mPaints[watched].append({static_cast<QPaintEvent*>(event)->region(), panel ? panel->FloodPercent() : -1});
        }
        // Returning false lets the widget paint as usual; the filter only records.
        return false;
    }

private:
    QHash<QObject*, QList<Paint>> mPaints;
};

} // namespace

class TestThreeD : public QObject {
    Q_OBJECT

private slots:
    void valueTruePressesOnce();
    void playersClicks();
    void pictureReplacedAndRemoved();
    void textStyleAndActiveLook();
    void floodFillsItsShare_data();
    void floodFillsItsShare();
    void floodRepaintsLittle();
    void bevelRaisedAndSunken();
    void panelMouseEvents();
    void checkBoxClicksOnChange();
    void optionButtons_data();
    void optionButtons();
    void frameHoldsControls();
};

void TestThreeD::valueTruePressesOnce()
{
    Form form;
    auto* extract = new SSCommand(&form, "cmdExtract");
    QList<bool> valueDuringClick;
    // Records Value as seen inside the handler, showing whether the button reads as pressed while
    // Click runs.
    connect(extract, &SSCommand::Click, [&] { valueDuringClick << extract->Value(); });
    // The press raises Click at once with Value true, then the button springs back to false.
    // setProperty's true result also shows that Value is a declared property.
    QVERIFY(extract->setProperty("Value", true));
    QCOMPARE(valueDuringClick, QList<bool>{true});
    QVERIFY(!extract->Value());
    // Releasing the button runs nothing; a disabled button is pressed from code all the same.
    extract->setValue(false);
    extract->setEnabled(false);
    extract->setValue(true);
    QCOMPARE(valueDuringClick.size(), 2);
}

void TestThreeD::playersClicks()
{
    Form form;
    auto* box = new SSCommand(&form, "cmdBox", 51);
    // 375 twips makes a 25-pixel square, so (12, 12) lies near its centre and (40, 40) lies
    // outside it.
    box->place(0, 0, 375, 375);
    QSignalSpy click(box, &SSCommand::Click);
    QSignalSpy down(box, &Control::MouseDown);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 12));
    QCOMPARE(click.count(), 1);
    // A right click raises MouseDown, with vbRightButton as its first argument, but no Click.
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(12, 12));
    QCOMPARE(click.count(), 1);
    QCOMPARE(down.count(), 2);
    QCOMPARE(down.at(1).at(0).toInt(), int(vbRightButton));
    // Two quick clicks are two clicks: the second press comes as a double click.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(12, 12));
    QCOMPARE(click.count(), 3);
    // Let go outside: no click.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(12, 12));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(click.count(), 3);
    // A disabled button ignores the player, though code can still press it.
    box->setEnabled(false);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 12));
    QCOMPARE(click.count(), 3);
}

void TestThreeD::pictureReplacedAndRemoved()
{
    Form form;
    auto* box = new SSCommand(&form, "cmdBox", 1);
    box->place(0, 0, 375, 375);
    // A blank caption keeps text off the centre, so the centre pixel shows the face or the picture
    // alone.
    box->setCaption(" ");
    const QPoint centre(12, 12);
    const QColor face = shot(box).pixelColor(centre);
    box->setPicture(filled(24, 24, Qt::red));
    QCOMPARE(shot(box).pixelColor(centre), QColor(Qt::red));
    box->setProperty("Picture", filled(24, 24, Qt::blue));
    QCOMPARE(shot(box).pixelColor(centre), QColor(Qt::blue));
    // A null pixmap removes the picture, and Picture() then reads back null.
    box->setPicture(QPixmap());
    QCOMPARE(shot(box).pixelColor(centre), face);
    QVERIFY(box->Picture().isNull());
}

void TestThreeD::textStyleAndActiveLook()
{
    Form form;
    auto* box = new SSCommand(&form, "cmdBox", 1);
    // 750 twips is 50 pixels. The inside rect keeps 4 pixels off each edge.
    box->place(0, 0, 750, 750);
    box->setFontSize(20);
    box->setCaption("W");
    const QRect inside(4, 4, 42, 42);
    const QImage plain = shot(box);
    box->setFont3D(ssRaisedHeavy);
    const QImage raised = shot(box);
    // The raised letter has a highlight lighter than the face and a wider dark shadow.
    const int face = plain.pixelColor(inside.topLeft()).value();
    auto lighter = [face](const QColor& pixel) { return pixel.value() > face; };
    // Darker here means more than 40 below the face, so faintly shaded pixels are not counted.
    auto darker = [face](const QColor& pixel) { return pixel.value() < face - 40; };
    QCOMPARE(pixelsWhere(plain, inside, lighter), 0);
    QVERIFY(pixelsWhere(raised, inside, lighter) > 10);
    QVERIFY(pixelsWhere(raised, inside, darker) > pixelsWhere(plain, inside, darker) + 10);

    const QColor normalFace = plain.pixelColor(5, 40);
    box->setProperty("ButtonStyle", int(ssActiveButton));
    const QColor activeFace = shot(box).pixelColor(5, 40);
    QVERIFY(activeFace != normalFace);
    // The active face is clearly reddish, with red exceeding blue by more than 60.
    QVERIFY(activeFace.red() > activeFace.blue() + 60);
    box->setButtonStyle(ssNormalButton);
    // Returning to the normal style restores the exact original face colour.
    QCOMPARE(shot(box).pixelColor(5, 40), normalFace);
}

void TestThreeD::floodFillsItsShare_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("filledPixel");
    QTest::addColumn<QPoint>("emptyPixel");
    // A 1-pixel bevel leaves a 100-pixel face from pixel 1 to 100.
    QTest::newRow("left to right 40%") << int(ssLeftToRight) << 40 << QSize(102, 22) << QPoint(40, 2)
                                       << QPoint(41, 2);
    // Bottom to top, 25% fills the last 25 rows of the face, 76 to 100, so row 75 stays empty.
    QTest::newRow("bottom to top 25%") << int(ssBottomToTop) << 25 << QSize(22, 102) << QPoint(2, 76)
                                       << QPoint(2, 75);
    // A full bar reaches pixel 100, and pixel 101 is the bevel.
    QTest::newRow("left to right 100%") << int(ssLeftToRight) << 100 << QSize(102, 22) << QPoint(100, 2)
                                        << QPoint(101, 2);
    // At 0% there is no filled pixel to check, marked by x = -1, and the face's bottom row stays
    // empty.
    QTest::newRow("bottom to top 0%") << int(ssBottomToTop) << 0 << QSize(22, 102) << QPoint(-1, -1)
                                      << QPoint(2, 100);
}

void TestThreeD::floodFillsItsShare()
{
    QFETCH(int, type);
    QFETCH(int, percent);
    QFETCH(QSize, size);
    QFETCH(QPoint, filledPixel);
    QFETCH(QPoint, emptyPixel);
    Form form;
    form.setScaleMode(vbPixels);
    auto* bar = new SSPanel(&form, "pnlProgress");
    bar->place(0, 0, size.width() * 15, size.height() * 15);
    bar->setFloodType(type);
    // Hides the percentage figure, so only the bar's colour lies on the face.
    bar->setFloodShowPct(false);
    QVERIFY(bar->setProperty("FloodPercent", percent));
    const QImage image = shot(bar);
    const QColor flood(Qt::blue);
    if (filledPixel.x() >= 0)
        QCOMPARE(image.pixelColor(filledPixel), flood);
    QVERIFY(image.pixelColor(emptyPixel) != flood);
    // The filled count is the face area times percent / 100. A 100 by 20 face at 40% gives 2000 *
    // 40 / 100 = 800 pixels.
    QCOMPARE(pixelsOf(image, bar->faceRect(), flood), bar->faceRect().width() * bar->faceRect().height() * percent / 100);
    // A percentage above 100 is refused with an rt::Error.
    QVERIFY_THROWS_EXCEPTION(rt::Error, bar->setFloodPercent(101));
}

void TestThreeD::floodRepaintsLittle()
{
    // A build moves its bar a hundred times within milliseconds, yielding
    // after each step: what lies beneath is never painted again, the bar
    // at most once a frame and only where it changed, and it ends showing
    // the last value.
    Form form;
    form.setScaleMode(vbPixels);
    auto* bar = new SSPanel(&form, "pnlStatus");
    // place() takes twips, so this makes a bar of 241 by 17 pixels at (10, 10).
    bar->place(15 * 10, 15 * 10, 15 * 241, 15 * 17);
    bar->setFloodType(ssLeftToRight);
    form.Show();
    // Lets the first paints finish before the counter is installed, so only paints caused by the
    // loop are recorded.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
    PaintCounter counter;
    // On the form, the filter sees only the form's own paint events, so any repaint of what lies
    // beneath the bar shows up there.
    form.installEventFilter(&counter);
    bar->installEventFilter(&counter);
    QElapsedTimer timer;
    timer.start();
    for (int percent = 1; percent <= 100; ++percent) {
        bar->setFloodPercent(percent);
        // Yields after each step, letting queued paints run between updates.
        QCoreApplication::processEvents();
    }
    // One frame per 16 milliseconds, counting the one under way. A 40 ms loop gives 3 frames, and
    // the check accepts up to 4 paints.
    const qint64 frames = timer.elapsed() / 16 + 1;
    const int during = int(counter.paints(bar).size());
    QVERIFY2(during >= 1 && during <= frames + 1, qPrintable(QString("%1 paints in %2 frames").arg(during).arg(frames)));
    // From 0 to 1%: a sliver and the figure.
    int area = 0;
    for (const QRect& r : counter.paints(bar).first().area) area += r.width() * r.height();
    // The first paint must cover less than half the bar: of 241 * 17 = 4097 pixels, fewer than
    // 2048.
    QVERIFY2(area < bar->width() * bar->height() / 2, qPrintable(QString::number(area)));
    // The last frame is painted once its timer has run, however busy the machine.
    QTRY_COMPARE(counter.paints(bar).last().percent, 100);
    QVERIFY(counter.paints(&form).isEmpty());
}

void TestThreeD::bevelRaisedAndSunken()
{
    Form form;
    auto* stop = new SSPanel(&form, "pnlStopSearch");
    // 1500 by 600 twips is 100 by 40 pixels, so (0, 0) and (99, 39) are the outer top-left and
    // bottom-right corners.
    stop->place(0, 0, 1500, 600);
    const QColor face = toQColor(stop->BackColor());
    // Bevel colours derive from the back colour, with the highlight at lighter(150) and the shadow
    // at darker(200).
    const QRgb light = face.lighter(150).rgb();
    const QRgb shadow = face.darker(200).rgb();
    QCOMPARE(stop->BevelOuter(), int(ssRaisedBevel));
    QCOMPARE(shot(stop).pixel(0, 0), light);
    QCOMPARE(shot(stop).pixel(99, 39), shadow);
    // An inset bevel swaps them, putting the shadow at top-left and the highlight at bottom-right.
    stop->setProperty("BevelOuter", int(ssInsetBevel));
    QCOMPARE(shot(stop).pixel(0, 0), shadow);
    QCOMPARE(shot(stop).pixel(99, 39), light);
}

void TestThreeD::panelMouseEvents()
{
    Form form;
    auto* stop = new SSPanel(&form, "pnlStopSearch");
    stop->place(0, 0, 1500, 600);
    QStringList events;
    connect(stop, &Control::MouseDown, [&](int button, int, float, float) { events << QString("down %1").arg(button); });
    connect(stop, &Control::MouseUp, [&](int button, int, float, float) { events << QString("up %1").arg(button); });
    connect(stop, &SSPanel::Click, [&] { events << "click"; });
    QTest::mouseClick(stop, Qt::LeftButton, {}, QPoint(10, 10));
    // The left button is reported as 1, and Click comes after MouseUp.
    QCOMPARE(events, QStringList({"down 1", "up 1", "click"}));
}

void TestThreeD::checkBoxClicksOnChange()
{
    Form form;
    auto* book = new SSCheck(&form, "chkBook", 40);
    book->place(120, 360, 1695, 255);
    QSignalSpy click(book, &ToggleControl::Click);
    // Click fires only when the value changes, whether from code or from the player.
    book->setValue(true);
    QCOMPARE(click.count(), 1);
    QVERIFY(book->setProperty("Value", true));
    QCOMPARE(click.count(), 1);
    book->setValue(false);
    QCOMPARE(click.count(), 2);
    // The player's click toggles the box from false to true and counts as a Click.
    QTest::mouseClick(book, Qt::LeftButton, {}, QPoint(5, 8));
    QCOMPARE(click.count(), 3);
    QVERIFY(book->Value());
}

void TestThreeD::optionButtons_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<bool>>("values");
    // Each row gives, for the three buttons, the Clicks after setup and the final values.
    // Selecting another from code clicks the target and clears the old one silently.
    QTest::newRow("another from code") << 0 << "code" << 1 << QList<int>{0, 1, 0} << QList<bool>{false, true, false};
    QTest::newRow("the selected from code") << 0 << "code" << 0 << QList<int>{0, 0, 0}
                                            << QList<bool>{true, false, false};
    // A player's click on another button clicks it. A click on the selected one changes nothing
    // and raises no Click.
    QTest::newRow("another by the player") << 2 << "player" << 0 << QList<int>{1, 0, 0}
                                           << QList<bool>{true, false, false};
    QTest::newRow("the selected by the player") << 2 << "player" << 2 << QList<int>{0, 0, 0}
                                                << QList<bool>{false, false, true};
    // Clearing the selected button from code leaves none selected and raises no Click.
    QTest::newRow("cleared from code") << 1 << "clear" << 1 << QList<int>{0, 0, 0}
                                       << QList<bool>{false, false, false};
}

void TestThreeD::optionButtons()
{
    QFETCH(int, selected);
    QFETCH(QString, action);
    QFETCH(int, target);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<bool>, values);
    Form form;
    auto* frame = new SSFrame(&form, "SSFrame5");
    frame->place(0, 0, 3375, 2655);
    QList<SSOption*> options;
    QList<int> counted{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // Indexes 1 to 3, stacked 360 twips apart inside the frame.
        auto* option = new SSOption(frame, "optSequence", i + 1);
        option->place(240, 360 * (i + 1), 2800, 255);
        // Captures i by value, so each handler counts for its own button.
        connect(option, &ToggleControl::Click, [&counted, i] { ++counted[i]; });
        options << option;
    }
    // An option button in another container is not part of the group.
    auto* elsewhere = new SSOption(&form, "optOther");
    elsewhere->setValue(true);
    options[selected]->setValue(true);
    // Resets the counts so the Clicks raised during setup are left out.
    counted = {0, 0, 0};
    if (action == "code")
        options[target]->setProperty("Value", true);
    else if (action == "player")
        QTest::mouseClick(options[target], Qt::LeftButton, {}, QPoint(5, 8));
    else
        options[target]->setValue(false);
    QCOMPARE(counted, clicks);
    QList<bool> now;
    for (SSOption* option : options)
        now << option->Value();
    QCOMPARE(now, values);
    // The option on the form itself keeps its value whatever happens inside the frame.
    QVERIFY(elsewhere->Value());
}

void TestThreeD::frameHoldsControls()
{
    Form form;
    form.setScaleMode(vbPixels);
    auto* frame = new SSFrame(&form, "SSFrame2");
    frame->place(4680, 4575, 2535, 855);
    frame->setCaption("Enter word");
    auto* word = new TextBox(frame, "txtWord");
    word->place(120, 360, 2295, 375);
    // The frame is read in the form's pixel scale, 4680 / 15 = 312, but the text box inside it is
    // read in twips.
    QCOMPARE(frame->Left(), 312.0);
    QCOMPARE(word->Left(), 120.0);
    // The frame's top is 4575 / 15 = 305. The text box sits 120 / 15 = 8 and 360 / 15 = 24 pixels
    // in from the frame's own top-left corner.
    QCOMPARE(word->mapTo(&form, QPoint()), QPoint(312 + 8, 305 + 24));
    QCOMPARE(frame->property("Caption").toString(), QStringLiteral("Enter word"));
}

QTEST_MAIN(TestThreeD)
#include "tst_ThreeD.moc"
