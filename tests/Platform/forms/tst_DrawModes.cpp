// Lines and shapes, drawn by their container beneath its controls, with the
// draw modes acting as raster operations on the pixels beneath.
#include <QTest>

#include "Forms.h"

using namespace forms;

namespace {

// A borderless, pixel-scaled picture box of one colour: the screen beneath.
PictureBox* screen(Form* form, const QColor& colour)
{
    // place() takes twips, so 20 * 15 gives 20 pixels, and every test grab reads a 20 by 20 image
    // of the given colour wherever nothing is drawn.
    auto* picture = new PictureBox(form, "picClock");
    picture->setBorderStyle(0);
    picture->setScaleMode(vbPixels);
    picture->place(0, 0, 20 * 15, 20 * 15);
    QPixmap face(20, 20);
    face.fill(colour);
    picture->setPicture(face);
    return picture;
}

// Grabs the whole widget afresh on each call, so each read reflects the properties set just before
// it, and a test can change a property and read again straight away.
QRgb pixel(QWidget* widget, int x, int y) { return widget->grab().toImage().pixel(x, y); }

} // namespace

class TestDrawModes : public QObject {
    Q_OBJECT

private slots:
    void rasterOperations_data();
    void rasterOperations();
    void graphicsLieBeneathControls();
    void laterGraphicsDrawOverEarlierOnes();
    void hiddenAndTransparentDrawNothing();
    void wideLinesAndBorders();
};

void TestDrawModes::rasterOperations_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("pen");
    QTest::addColumn<QColor>("beneath");
    QTest::addColumn<QColor>("result");
    // Each draw mode is checked twice, once with a line's pen and once with a shape's fill, and
    // every row name starts with the kind.
    for (const QString kind : {"line", "shape"}) {
        const QByteArray k = kind.toLatin1() + " ";
        // Per channel, 0x0000ff OR 0x00ff00 gives 0x00ffff, which is cyan.
        QTest::newRow(k + "15 pen OR screen") << kind << 15 << QColor(0, 0, 255) << QColor(0, 255, 0)
                                              << QColor(0, 255, 255);
        // Red is 0xff AND NOT 0x80, which is 0x7f. Green and blue are zero in the pen, so they
        // stay zero whatever lies beneath.
        QTest::newRow(k + "5 pen AND NOT screen") << kind << 5 << QColor(255, 0, 0) << QColor(0x80, 0x40, 0)
                                                  << QColor(0x7f, 0, 0);
        // NOT white is black, and anything AND black is black.
        QTest::newRow(k + "5 red over red") << kind << 5 << QColor(255, 0, 0) << QColor(255, 255, 255)
                                            << QColor(0, 0, 0);
        // Per channel: ff XOR 0f is f0, inverted 0f; 00 XOR 0f is 0f, inverted f0; 0f XOR 0f is
        // 00, inverted ff.
        QTest::newRow(k + "10 NOT (pen XOR screen)") << kind << 10 << QColor(0xff, 0x00, 0x0f)
                                                     << QColor(0x0f, 0x0f, 0x0f) << QColor(0x0f, 0xf0, 0xff);
        // The colour beneath survives unchanged whatever the pen.
        QTest::newRow(k + "11 nothing") << kind << 11 << QColor(255, 0, 0) << QColor(10, 20, 30)
                                        << QColor(10, 20, 30);
        QTest::newRow(k + "13 copy pen") << kind << 13 << QColor(1, 2, 3) << QColor(200, 200, 200)
                                         << QColor(1, 2, 3);
        // Per channel: f0 XOR ff is 0f, 0f XOR ff is f0, and ff XOR 0f is f0.
        QTest::newRow(k + "7 XOR") << kind << 7 << QColor(0xf0, 0x0f, 0xff) << QColor(0xff, 0xff, 0x0f)
                                   << QColor(0x0f, 0xf0, 0xf0);
    }
}

void TestDrawModes::rasterOperations()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(QColor, pen);
    QFETCH(QColor, beneath);
    QFETCH(QColor, result);
    Form form;
    PictureBox* picture = screen(&form, beneath);
    // The end points are set in the picture's pixel scale, so the line runs along row 10 from
    // column 0 to 19 and passes through (10, 10).
    if (kind == "line") {
        auto* line = new Line(picture, "linTOK");
        line->setX1(0);
        line->setY1(10);
        line->setX2(19);
        line->setY2(10);
        line->setBorderColor(fromQColor(pen));
        // setProperty returns true only for a declared property, so this also checks that DrawMode
        // is exposed by name.
        QVERIFY(line->setProperty("DrawMode", mode));
    } else {
        auto* shape = new Shape(picture, "shpFlash");
        // place() takes twips: 75 twips is pixel 5, so the square covers pixels 5 to 14 and holds
        // (10, 10) but not (2, 2).
        shape->place(5 * 15, 5 * 15, 10 * 15, 10 * 15);
        shape->setBorderStyle(vbTransparent);
        shape->setFillStyle(vbFSSolid);
        shape->setFillColor(fromQColor(pen));
        QVERIFY(shape->setProperty("DrawMode", mode));
    }
    // (10, 10) lies on the line or in the square, where the mode combines the pen with the colour
    // beneath. (2, 2) lies outside both, so it must keep the colour beneath.
    QCOMPARE(QColor(pixel(picture, 10, 10)), result);
    QCOMPARE(QColor(pixel(picture, 2, 2)), beneath);
}

void TestDrawModes::graphicsLieBeneathControls()
{
    Form form;
    PictureBox* picture = screen(&form, Qt::white);
    auto* flash = new Shape(picture, "shpFlash");
    // The red shape fills the whole 20 by 20 picture. Each label then covers one 10 by 10 quarter
    // of it.
    flash->place(0, 0, 20 * 15, 20 * 15);
    flash->setFillStyle(vbFSSolid);
    flash->setFillColor(vbRed);
    auto* time = new Label(picture, "lblTime");
    time->place(0, 0, 10 * 15, 10 * 15);
    time->setBackColor(vbBlue);
    auto* score = new Label(picture, "lblScore");
    score->place(10 * 15, 10 * 15, 10 * 15, 10 * 15);
    score->setBackStyle(vbBackTransparent);
    const QImage image = picture->grab().toImage();
    // The opaque blue label hides the shape beneath it, while the transparent label lets the
    // shape's red show through.
    QCOMPARE(QColor(image.pixel(5, 5)), QColor(Qt::blue));
    QCOMPARE(QColor(image.pixel(15, 15)), QColor(Qt::red));
}

void TestDrawModes::laterGraphicsDrawOverEarlierOnes()
{
    Form form;
    form.resize(40, 40);
    // The 40-pixel image covers the whole 40-pixel window, and its Width reads 600 because a twips
    // form reports 40 * 15.
    auto* background = new Image(&form, "imgExplosion");
    QPixmap explosion(40, 40);
    explosion.fill(Qt::yellow);
    background->setPicture(explosion);
    QCOMPARE(background->Width(), 600.0);
    auto* square = new Shape(&form, "shpSquare", 0);
    // 150 twips is 10 pixels, so the square covers pixels 10 to 19. Its border is blue at (10,
    // 10), (12, 12) inside shows the yellow image, and (30, 30) lies outside.
    square->place(150, 150, 150, 150);
    square->setBorderColor(vbBlue);
    const QImage image = form.grab().toImage();
    QCOMPARE(QColor(image.pixel(10, 10)), QColor(Qt::blue));
    QCOMPARE(QColor(image.pixel(12, 12)), QColor(Qt::yellow));
    QCOMPARE(QColor(image.pixel(30, 30)), QColor(Qt::yellow));
}

void TestDrawModes::hiddenAndTransparentDrawNothing()
{
    Form form;
    PictureBox* picture = screen(&form, Qt::white);
    auto* line = new Line(picture, "linBOK");
    // In twips, a y of 150 is pixel row 10, and x from 0 to 300 spans the whole 20-pixel width.
    line->place(0, 150, 300, 150);
    line->setBorderColor(vbBlack);
    QCOMPARE(QColor(pixel(picture, 10, 10)), QColor(Qt::black));
    // A hidden line is absent from the next grab.
    line->setVisible(false);
    QCOMPARE(QColor(pixel(picture, 10, 10)), QColor(Qt::white));
    line->setVisible(true);
    // Visible again but with a transparent border style, the line still draws nothing.
    line->setBorderStyle(vbTransparent);
    QCOMPARE(QColor(pixel(picture, 10, 10)), QColor(Qt::white));
}

void TestDrawModes::wideLinesAndBorders()
{
    Form form;
    PictureBox* picture = screen(&form, Qt::white);
    // A two-pixel line on row 10 covers rows 9 and 10.
    auto* line = new Line(picture, "linTOK");
    line->setBorderWidth(2);
    line->place(3 * 15, 10 * 15, 16 * 15, 10 * 15);
    line->setBorderColor(vbBlue);
    // Column 8 lies between the line's ends at pixels 3 and 16.
    QCOMPARE(QColor(pixel(picture, 8, 9)), QColor(Qt::blue));
    QCOMPARE(QColor(pixel(picture, 8, 10)), QColor(Qt::blue));
    QCOMPARE(QColor(pixel(picture, 8, 11)), QColor(Qt::white));
    line->setVisible(false);
    // A shape's border lies inside its bounds.
    auto* square = new Shape(picture, "shpSquare", 1);
    // The square covers pixels 2 to 11. A 3-pixel border inside those bounds paints columns 2 to 4
    // and 9 to 11 red, and leaves 5, 12 and 1 white.
    square->place(2 * 15, 2 * 15, 10 * 15, 10 * 15);
    square->setBorderWidth(3);
    square->setBorderColor(vbRed);
    QCOMPARE(QColor(pixel(picture, 2, 6)), QColor(Qt::red));
    QCOMPARE(QColor(pixel(picture, 4, 6)), QColor(Qt::red));
    QCOMPARE(QColor(pixel(picture, 5, 6)), QColor(Qt::white));
    QCOMPARE(QColor(pixel(picture, 11, 6)), QColor(Qt::red));
    QCOMPARE(QColor(pixel(picture, 12, 6)), QColor(Qt::white));
    QCOMPARE(QColor(pixel(picture, 1, 6)), QColor(Qt::white));
}

QTEST_MAIN(TestDrawModes)
#include "tst_DrawModes.moc"
