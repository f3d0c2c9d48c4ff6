// The windows' pictures delivered in the program folder's "Pictures".

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

// Near black: every channel below 60 of 255.
bool black(QRgb c)
{
    return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}

// Strong red: red above 180 with little green or blue.
bool red(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
}

// Light: Qt's weighted grey level of the colour above 200.
bool light(QRgb c)
{
    return qGray(c) > 200;
}

}  // namespace

class tst_Pictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizes_data();
    void sizes();
    void boardHas256Colours();
    void arrows_data();
    void arrows();
    void prohibitionSign();
    void navigation_data();
    void navigation();

private:
    // Gives a null image when the file is missing or cannot be read.
    QImage picture(const QString& name) const { return QImage(pictures_.filePath(name)); }
    QDir pictures_;
};

void tst_Pictures::initTestCase()
{
    pictures_ = QDir(QDir(qEnvironmentVariable("WORDGLEN_PROGRAM_DIR")).filePath(QStringLiteral("Pictures")));
    QVERIFY2(pictures_.exists(), qPrintable(pictures_.path()));
}

void tst_Pictures::sizes_data()
{
    // The twips notes are the window sizes divided by 15 twips per pixel, for example 2445 / 15 =
    // 163. The 225 x 25 strip holds nine 25-pixel cells: eight arrows and the prohibition sign.
    QTest::addColumn<QSize>("size");
    QTest::newRow("Clock.bmp") << QSize(163, 289);  // 2445 x 4335 twips
    QTest::newRow("MessageBelievers.bmp") << QSize(32, 32);
    QTest::newRow("MessageUnbelievers.bmp") << QSize(32, 32);
    QTest::newRow("Arrows.bmp") << QSize(225, 25);
    QTest::newRow("NavFirst.bmp") << QSize(27, 27);
    QTest::newRow("NavPrevious.bmp") << QSize(27, 27);
    QTest::newRow("NavNext.bmp") << QSize(27, 27);
    QTest::newRow("NavLast.bmp") << QSize(27, 27);
    QTest::newRow("HighScores.bmp") << QSize(288, 377);        // 4320 x 5655 twips
    QTest::newRow("MessageBackground.bmp") << QSize(545, 394);  // 8175 x 5910 twips
    QTest::newRow("Board.bmp") << QSize(289, 289);
    QTest::newRow("Wordglen.png") << QSize(64, 64);
}

void tst_Pictures::sizes()
{
    QFETCH(QSize, size);
    // The data tag is the file name itself.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QImage image = picture(name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
}

void tst_Pictures::boardHas256Colours()
{
    QFile file(pictures_.filePath(QStringLiteral("Board.bmp")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Offset 28 of a BMP file is the low byte of the bits-per-pixel field, so reading 30 bytes
    // covers it. The file must say 8 bits, and Qt must load it as an indexed image.
    const QByteArray header = file.read(30);
    QVERIFY(header.startsWith("BM"));
    QCOMPARE(int(uchar(header[28])), 8);  // bits per pixel
    QCOMPARE(picture(QStringLiteral("Board.bmp")).format(), QImage::Format_Indexed8);
}

void tst_Pictures::arrows_data()
{
    // Cell i shows direction i + 1; (dx, dy) points along the arrow.
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("UpLeft") << 0 << -1 << -1;
    QTest::newRow("Up") << 1 << 0 << -1;
    QTest::newRow("UpRight") << 2 << 1 << -1;
    QTest::newRow("Left") << 3 << -1 << 0;
    QTest::newRow("Right") << 4 << 1 << 0;
    QTest::newRow("DownLeft") << 5 << -1 << 1;
    QTest::newRow("Down") << 6 << 0 << 1;
    QTest::newRow("DownRight") << 7 << 1 << 1;
}

void tst_Pictures::arrows()
{
    QFETCH(int, cell);
    QFETCH(int, dx);
    QFETCH(int, dy);
    const QImage strip = picture(QStringLiteral("Arrows.bmp"));
    // Cell 4 (Right) has its centre at (112.5, 12.5).
    const QPointF centre(cell * 25 + 12.5, 12.5);
    // Scaled to unit length, so a diagonal step (1, 1) becomes (0.707, 0.707) and the offsets
    // below are the same distances for every arrow.
    const QPointF along = QPointF(dx, dy) / std::hypot(dx, dy);
    // The arrow direction turned a quarter turn, giving the sideways axis of the arrow.
    const QPointF across(-along.y(), along.x());
    const auto at = [&](qreal a, qreal b) {
        const QPointF p = centre + a * along + b * across;
        // Truncation to int picks the pixel that holds the point.
        return strip.pixel(int(p.x()), int(p.y()));
    };
    // The head is wide, the shaft narrow: beside the head is black, beside
    // the shaft the violet ground.
    QVERIFY(black(at(3, 4)) && black(at(3, -4)));
    // Six pixels behind the centre lies on the shaft, so it is black, while five to either side of
    // that point it is not.
    QVERIFY(black(at(-6, 0)));
    QVERIFY(!black(at(-6, 5)) && !black(at(-6, -5)));
    // Pixel (1, 1) of each cell is taken as the ground colour.
    const QRgb ground = strip.pixel(cell * 25 + 1, 1);
    QVERIFY(qBlue(ground) > qGreen(ground) + 60 && qRed(ground) > qGreen(ground) + 20);  // violet
}

void tst_Pictures::prohibitionSign()
{
    const QImage strip = picture(QStringLiteral("Arrows.bmp"));
    // The sign is the ninth cell, at x 200 to 224; the loop then checks that none of its pixels is
    // black.
    const int left = 8 * 25;
    QVERIFY(red(strip.pixel(left + 12, 3)));   // the ring
    QVERIFY(red(strip.pixel(left + 12, 12)));  // the bar across it
    QVERIFY(light(strip.pixel(left + 16, 8))); // inside, off the bar
    for (int y = 0; y < 25; ++y)
        for (int x = left; x < left + 25; ++x)
            QVERIFY(!black(strip.pixel(x, y)));
}

void tst_Pictures::navigation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("towardsLeft");
    QTest::addColumn<bool>("bar");
    QTest::newRow("first") << "NavFirst.bmp" << true << true;
    QTest::newRow("previous") << "NavPrevious.bmp" << true << false;
    QTest::newRow("next") << "NavNext.bmp" << false << false;
    QTest::newRow("last") << "NavLast.bmp" << false << true;
}

void tst_Pictures::navigation()
{
    QFETCH(QString, file);
    QFETCH(bool, towardsLeft);
    QFETCH(bool, bar);
    const QImage image = picture(file);
    // Mirroring x around the centre (13 of 27) lets the same offsets test both directions. Shift
    // moves the first three points two pixels back when a bar stands at the tip. For "first",
    // at(-6, -6) reads pixel (19, 7), and at(7, -6) reads pixel (6, 7), where the bar must be
    // dark.
    const int side = towardsLeft ? -1 : 1;
    const int shift = bar ? -2 : 0;
    const auto at = [&](int x, int y) { return image.pixel(13 + side * x, 13 + y); };
    // A triangle whose broad end lies behind the direction it points to.
    QVERIFY(!light(at(-4 + shift, -6)));
    QVERIFY(light(at(3 + shift, -6)));
    QVERIFY(!light(at(3 + shift, 0)));
    QCOMPARE(!light(at(7, -6)), bar);
}

QTEST_GUILESS_MAIN(tst_Pictures)
#include "tst_Pictures.moc"
