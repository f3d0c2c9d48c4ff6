// The board designs and background pictures delivered in "Custom Grids".

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

class tst_CustomGrids : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void designs_data();
    void designs();
    void pictures();

private:
    QDir grids_;
};

void tst_CustomGrids::initTestCase()
{
    grids_ = QDir(QDir(qEnvironmentVariable("WORDGLEN_PROGRAM_DIR")).filePath(QStringLiteral("Custom Grids")));
    QVERIFY2(grids_.exists(), qPrintable(grids_.path()));
    QVERIFY(grids_.entryList({QStringLiteral("*.grd")}, QDir::Files).size() >= 6);
}

void tst_CustomGrids::designs_data()
{
    // A design that is left-right symmetric on the board but not top-bottom
    // (or the other way round) shows that the file runs column by column.
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<bool>("topBottom");
    QTest::newRow("Cross") << true << false;
    QTest::newRow("Heart") << true << false;
    QTest::newRow("Diamond") << true << true;
    QTest::newRow("Fish") << false << true;
    QTest::newRow("Star") << true << true;
    QTest::newRow("Frame") << true << true;
}

void tst_CustomGrids::designs()
{
    QFETCH(bool, leftRight);
    QFETCH(bool, topBottom);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QFile file(grids_.filePath(name + ".grd"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 102);
    QVERIFY(bytes.endsWith("\r\n"));
    const QByteArray boxes = bytes.left(100);
    for (const char c : boxes)
        QVERIFY(c == '0' || c == '1');
    // A playable shape: enough letter boxes, and some out of the design.
    QVERIFY(boxes.count('0') >= 30);
    QVERIFY(boxes.count('1') >= 20);

    // Box (x, y), 1..10, is character (x - 1) * 10 + (y - 1).
    const auto box = [&](int x, int y) { return boxes.at((x - 1) * 10 + (y - 1)); };
    bool mirroredLeftRight = true, mirroredTopBottom = true;
    for (int x = 1; x <= 10; ++x) {
        for (int y = 1; y <= 10; ++y) {
            mirroredLeftRight = mirroredLeftRight && box(x, y) == box(11 - x, y);
            mirroredTopBottom = mirroredTopBottom && box(x, y) == box(x, 11 - y);
        }
    }
    QCOMPARE(mirroredLeftRight, leftRight);
    QCOMPARE(mirroredTopBottom, topBottom);

    const QImage picture(grids_.filePath(name + ".bmp"));
    QCOMPARE(picture.size(), QSize(289, 289));
}

void tst_CustomGrids::pictures()
{
    const QStringList bitmaps = grids_.entryList({QStringLiteral("*.bmp")}, QDir::Files);
    int withoutDesign = 0;
    for (const QString& name : bitmaps) {
        const QImage picture(grids_.filePath(name));
        QVERIFY2(picture.size() == QSize(289, 289), qPrintable(name));
        // Not one flat colour: the cells must show something.
        QVERIFY2(picture.pixel(30, 30) != picture.pixel(258, 258) || picture.pixel(30, 258) != picture.pixel(258, 30),
                 qPrintable(name));
        if (!grids_.exists(QFileInfo(name).completeBaseName() + ".grd"))
            ++withoutDesign;
    }
    QVERIFY(bitmaps.size() >= 8);
    QVERIFY(withoutDesign >= 2);
}

QTEST_GUILESS_MAIN(tst_CustomGrids)
#include "tst_CustomGrids.moc"
