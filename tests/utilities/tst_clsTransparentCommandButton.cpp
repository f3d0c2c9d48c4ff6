/*
 * Checks how _clsTransparentCommandButton builds a bevelled button from four line controls and two
 * labels, which it reads and writes as named Qt properties. Init binds the six controls and styles
 * them from the top line. InitPosition places the lines just inside the given rectangle, sizes the
 * click label within them and centres the caption label; the setters and MouseDown and MouseUp
 * change the controls afterwards. Top and left carry the chosen colour and bottom and right its
 * shadow, each colour byte halved and rounded down, and a press swaps the two sides.
 */
#include "LibraryCopy.h"

#include <QPointF>

using namespace Utilities;

namespace {

// Publishes a line's ends and border settings as Qt properties under the names the button uses;
// DrawMode 13 and Visible false make Init's changes visible.
class TestLine : public QObject {
    Q_OBJECT
    Q_PROPERTY(double X1 MEMBER X1)
    Q_PROPERTY(double Y1 MEMBER Y1)
    Q_PROPERTY(double X2 MEMBER X2)
    Q_PROPERTY(double Y2 MEMBER Y2)
    Q_PROPERTY(int BorderColor MEMBER BorderColor)
    Q_PROPERTY(int BorderStyle MEMBER BorderStyle)
    Q_PROPERTY(int BorderWidth MEMBER BorderWidth)
    Q_PROPERTY(int DrawMode MEMBER DrawMode)
    Q_PROPERTY(bool Visible MEMBER Visible)
public:
    QLineF line() const { return {X1, Y1, X2, Y2}; }
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int BorderColor = 0;
    int BorderStyle = 0;
    int BorderWidth = 0;
    int DrawMode = 13;
    bool Visible = false;
};

// The same for a label; its 40 by 13 size and OK caption show which values Init and InitPosition
// change.
class TestLabel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double Top MEMBER Top)
    Q_PROPERTY(double Left MEMBER Left)
    Q_PROPERTY(double Height MEMBER Height)
    Q_PROPERTY(double Width MEMBER Width)
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(int BorderStyle MEMBER BorderStyle)
    Q_PROPERTY(int BackStyle MEMBER BackStyle)
    Q_PROPERTY(bool Visible MEMBER Visible)
    Q_PROPERTY(bool Enabled MEMBER Enabled)
public:
    QRectF rect() const { return {Left, Top, Width, Height}; }
    double Top = 0, Left = 0, Height = 13, Width = 40;
    QString Caption = QStringLiteral("OK");
    int BorderStyle = 1;
    int BackStyle = 1;
    bool Visible = false;
    bool Enabled = false;
};

// A line without colour, style or width.
class Bare : public QObject {
    Q_OBJECT
};

constexpr int kBlue = 0xFF0000;
// Halving each byte of 0xFF0000 gives 0x7F0000, which is 127 << 16, the shadow of kBlue.
constexpr int kDarkBlue = 127 << 16;

// The six controls as the high-score window designs them: the frame takes
// the top line's colour, style and width.
struct ButtonControls {
    ButtonControls()
    {
        top.BorderColor = kBlue;
        top.BorderStyle = 1;
        top.BorderWidth = 2;
        click.Caption = QStringLiteral("design");
    }
    TestLine top, right, bottom, left;
    TestLabel click, caption;
};

} // namespace

class TestClsTransparentCommandButton : public QObject {
    Q_OBJECT
private slots:
    void init();
    void initStylesTheControls();
    void positions_data();
    void positions();
    void shadowColor_data();
    void shadowColor();
    void sunkenAndRaised();
    void borderWidthPlacesOnlyTheLabels();
    void enabledAndVisible();
    void captionIsNotCentredAgain();
    void oversizedCaptionStaysOnScreen();
    void failures();
    void members();

private:
    void bind()
    {
        com::check(mButton->Init(mTop, mRight, mBottom, mLeft, mClick, mCaption));
    }
    // InitPosition takes top, left, height and width by pointer, so copies are passed.
    void place(int16_t top, int16_t left, int16_t height, int16_t width)
    {
        com::check(mButton->InitPosition(&top, &left, &height, &width));
    }
    // Border colours of the top, left, bottom and right lines.
    QList<int> colors() const { return {mTop->BorderColor, mLeft->BorderColor, mBottom->BorderColor, mRight->BorderColor}; }

    LibraryCopy mCopy;
    com::Ptr<_clsTransparentCommandButton> mButton;
    std::unique_ptr<ButtonControls> mControls;
    // Raw pointers into the controls that init rebuilds for each test.
    TestLine *mTop = nullptr, *mRight = nullptr, *mBottom = nullptr, *mLeft = nullptr;
    TestLabel *mClick = nullptr, *mCaption = nullptr;
};

void TestClsTransparentCommandButton::init()
{
    mButton = create<_clsTransparentCommandButton>();
    // New controls for each test, so property changes never carry over.
    mControls = std::make_unique<ButtonControls>();
    mTop = &mControls->top;
    mRight = &mControls->right;
    mBottom = &mControls->bottom;
    mLeft = &mControls->left;
    mClick = &mControls->click;
    mCaption = &mControls->caption;
}

void TestClsTransparentCommandButton::initStylesTheControls()
{
    bind();
    QCOMPARE(mClick->Caption, QString());
    QCOMPARE(mClick->BorderStyle, 0);
    QCOMPARE(mClick->BackStyle, 0);
    QCOMPARE(mCaption->Caption, QStringLiteral("OK")); // keeps its design caption
    QCOMPARE(mCaption->BorderStyle, 0);
    QCOMPARE(mCaption->BackStyle, 0);
    // Every line takes the top line's style and width, so right, bottom and left move off their
    // zero defaults, and each gets draw mode 15.
    for (TestLine* line : {mTop, mRight, mBottom, mLeft}) {
        QCOMPARE(line->BorderStyle, 1);
        QCOMPARE(line->BorderWidth, 2);
        QCOMPARE(line->DrawMode, 15);
        QVERIFY(line->Visible);
    }
    // Top and left keep the top's colour; bottom and right get its shadow.
    QCOMPARE(colors(), (QList<int>{kBlue, kBlue, kDarkBlue, kDarkBlue}));
    QVERIFY(mClick->Visible && mClick->Enabled && mCaption->Visible && mCaption->Enabled);
    bool state = false;
    com::check(mButton->get_Visible(&state));
    QVERIFY(state);
    com::check(mButton->get_Enabled(&state));
    QVERIFY(state);
}

// Traced for width 2: the button spans x 152 to 257 and y 345 to 368, and half the width is 1. Top
// and left lie 1 inside the near edges (y 346, x 153), right and bottom 1 inside the far ones (x
// 256, y 367). Bottom starts at x 155 and right at y 348, a full width past the left and top
// lines. Width 3 keeps half width 1, so only those starts move, to 156 and 349; width 1 has half
// width 0 and puts the lines on the edges.
void TestClsTransparentCommandButton::positions_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QLineF>("top");
    QTest::addColumn<QLineF>("bottom");
    QTest::addColumn<QLineF>("left");
    QTest::addColumn<QLineF>("right");
    QTest::addColumn<QRectF>("click");
    // InitPosition(345, 152, 23, 105): the high-score window's OK button.
    QTest::newRow("width 2") << 2 << QLineF(153, 346, 256, 346) << QLineF(155, 367, 256, 367)
                             << QLineF(153, 346, 153, 367) << QLineF(256, 348, 256, 367)
                             << QRectF(153, 346, 102, 20);
    QTest::newRow("width 1: on the edges") << 1 << QLineF(152, 345, 257, 345) << QLineF(153, 368, 257, 368)
                                           << QLineF(152, 345, 152, 368) << QLineF(257, 346, 257, 368)
                                           << QRectF(152.5, 345.5, 104, 22);
    QTest::newRow("width 3: half width 1") << 3 << QLineF(153, 346, 256, 346) << QLineF(156, 367, 256, 367)
                                           << QLineF(153, 346, 153, 367) << QLineF(256, 349, 256, 367)
                                           << QRectF(153.5, 346.5, 101, 19);
}

void TestClsTransparentCommandButton::positions()
{
    QFETCH(int, width);
    QFETCH(QLineF, top);
    QFETCH(QLineF, bottom);
    QFETCH(QLineF, left);
    QFETCH(QLineF, right);
    QFETCH(QRectF, click);
    mTop->BorderWidth = width;
    bind();
    place(345, 152, 23, 105);
    QCOMPARE(mTop->line(), top);
    QCOMPARE(mBottom->line(), bottom);
    QCOMPARE(mLeft->line(), left);
    QCOMPARE(mRight->line(), right);
    QCOMPARE(mClick->rect(), click);
    // The caption label keeps its size, centred on the button.
    QCOMPARE(mCaption->rect(), QRectF(152 + 52.5 - 20, 345 + 11.5 - 6.5, 40, 13));
}

void TestClsTransparentCommandButton::shadowColor_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("shadow");
    QTest::newRow("pure blue") << kBlue << kDarkBlue;
    QTest::newRow("white") << 0xFFFFFF << 0x7F7F7F;
    // Each byte halves on its own: 0x01 to 0x00, 0x80 to 0x40, 0xFF to 0x7F.
    QTest::newRow("each component rounded down") << 0x0180FF << 0x00407F;
    QTest::newRow("black") << 0 << 0;
}

void TestClsTransparentCommandButton::shadowColor()
{
    QFETCH(int, color);
    QFETCH(int, shadow);
    bind();
    int32_t value = color;
    com::check(mButton->let_Color(&value));
    QCOMPARE(colors(), (QList<int>{color, color, shadow, shadow}));
}

void TestClsTransparentCommandButton::sunkenAndRaised()
{
    bind();
    place(345, 152, 23, 105);
    const QRectF centred = mCaption->rect();
    // A press swaps the bright and shadow sides and moves the caption 1 right and 1 down.
    com::check(mButton->MouseDown());
    QCOMPARE(colors(), (QList<int>{kDarkBlue, kDarkBlue, kBlue, kBlue}));
    QCOMPARE(mCaption->rect(), centred.translated(1, 1));
    com::check(mButton->MouseDown()); // no memory of the look: the caption moves again
    QCOMPARE(mCaption->rect(), centred.translated(2, 2));
    // After two presses the caption sits 2 right and 2 down, yet one release puts it back at the
    // centre.
    com::check(mButton->MouseUp());
    QCOMPARE(colors(), (QList<int>{kBlue, kBlue, kDarkBlue, kDarkBlue}));
    QCOMPARE(mCaption->rect(), centred);
}

void TestClsTransparentCommandButton::borderWidthPlacesOnlyTheLabels()
{
    bind();
    place(345, 152, 23, 105);
    const QLineF top = mTop->line();
    int16_t width = 4;
    // Width 4 reaches every line and resizes the click label at once, to 154, 347, 99 by 17, but
    // the lines stay where width 2 put them.
    com::check(mButton->let_BorderWidth(&width));
    for (TestLine* line : {mTop, mRight, mBottom, mLeft}) QCOMPARE(line->BorderWidth, 4);
    QCOMPARE(mTop->line(), top);
    QCOMPARE(mClick->rect(), QRectF(154, 347, 99, 17));
    int16_t left = 160;
    com::check(mButton->let_Left(&left)); // the next geometry change places the lines again
    // The button now spans x 160 to 265, so with half width 2 the top line runs from 162 to 263 at
    // y 345 + 2.
    QCOMPARE(mTop->line(), QLineF(162, 347, 263, 347));
}

void TestClsTransparentCommandButton::enabledAndVisible()
{
    bind();
    bool off = false;
    // Disabling reaches only the labels; the lines keep their colours.
    com::check(mButton->let_Enabled(&off));
    QVERIFY(!mClick->Enabled);
    QVERIFY(!mCaption->Enabled);
    QCOMPARE(colors(), (QList<int>{kBlue, kBlue, kDarkBlue, kDarkBlue}));
    com::check(mButton->let_Visible(&off));
    for (TestLine* line : {mTop, mRight, mBottom, mLeft}) QVERIFY(!line->Visible);
    QVERIFY(!mClick->Visible);
    QVERIFY(!mCaption->Visible);
    bool state = true;
    com::check(mButton->get_Visible(&state));
    QVERIFY(!state);
    com::check(mButton->get_Enabled(&state));
    QVERIFY(!state);
}

void TestClsTransparentCommandButton::captionIsNotCentredAgain()
{
    bind();
    place(345, 152, 23, 105);
    const QRectF where = mCaption->rect();
    mCaption->Width = 100;
    QString caption = QStringLiteral("Delete High Scores");
    // The label is 100 wide now, yet its top-left stays, so a new caption is not centred again.
    com::check(mButton->let_Caption(&caption));
    QCOMPARE(mCaption->Caption, caption);
    QCOMPARE(mCaption->rect().topLeft(), where.topLeft());
}

void TestClsTransparentCommandButton::oversizedCaptionStaysOnScreen()
{
    mCaption->Height = 40;
    mCaption->Width = 300;
    bind();
    place(10, 20, 23, 105);
    // The caption is centred on the button and the absolute value taken: |10 + 11.5 - 20| = 1.5
    // and |20 + 52.5 - 150| = 77.5.
    QCOMPARE(mCaption->Top, std::abs(10 + 11.5 - 20));
    QCOMPARE(mCaption->Left, std::abs(20 + 52.5 - 150));
    // A button no larger than its border leaves no click area.
    place(10, 20, 2, 2);
    QCOMPARE(mClick->Height, 0.0);
    QCOMPARE(mClick->Width, 0.0);
}

void TestClsTransparentCommandButton::failures()
{
    // Before Init the members have no controls: the platform's error, unlogged.
    QString caption = QStringLiteral("OK");
    QCOMPARE_PLATFORM_ERROR(mButton->let_Caption(&caption), rt::errObjectNotSet);
    QCOMPARE_PLATFORM_ERROR(mButton->MouseUp(), rt::errObjectNotSet);
    QVERIFY(!QFile::exists(mCopy.log()));

    Bare bare;
    // Bare has none of the properties, so Init raises its own error and writes a log entry.
    QCOMPARE_RAISED(mButton->Init(&bare, mRight, mBottom, mLeft, mClick, mCaption), -2147191404,
                    "Utilities.TransparentCommandButton", "Init Error");
    // Split on LF, each CR LF line keeps its CR; the fifth part carries the platform error's
    // number and text.
    const QList<QByteArray> entry = mCopy.logBytes().split('\n');
    QCOMPARE(entry.size(), 6); // two empty lines, the three report lines, the end
    QCOMPARE(entry[2], QByteArray("Utilities.TransparentCommandButton.Init 1.00\r"));
    QVERIFY(entry[4].startsWith("438:  Object doesn't support this property or method"));

    bind();
    // 32767 + 10 does not fit in int16_t, so the platform's overflow error comes back.
    int16_t top = 32767, left = 0, height = 10, width = 10;
    QCOMPARE_PLATFORM_ERROR(mButton->InitPosition(&top, &left, &height, &width), rt::errOverflow);
}

void TestClsTransparentCommandButton::members()
{
    QString text;
    int16_t version = 0;
    com::check(mButton->get_Name(&text));
    QCOMPARE(text, QStringLiteral("TransparentCommandButton"));
    com::check(mButton->get_VersionInt(&version));
    QCOMPARE(version, int16_t(100));
    com::check(mButton->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.00"));
}

QTEST_GUILESS_MAIN(TestClsTransparentCommandButton)
#include "tst_clsTransparentCommandButton.moc"
