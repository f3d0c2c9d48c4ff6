// Board drawing: box numbers, the board commands on the model and on the
// letter boxes, the row writer and the whole-board edits.
#include "EngineFixture.h"
#include "Random.h"

// Init draws a clip picture whose cells all differ and seeds the random numbers with 7. Cleanup
// fails the test on any error box.
class tst_Mirror : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void boxNumbers_data();
    void boxNumbers();
    void oneBox_data();
    void oneBox();
    void flipShowsThePictureCell();
    void flipWholeBoardTwice();
    void hideAndShowOutOfDesign();
    void unusedBoxes();
    void boxOutsideTheArrayIsReported();
    void gridLine_data();
    void gridLine();
    void gridClear_data();
    void gridClear();
    void modifyAllSquares();

private:
    // Compares the box's picture pixel for pixel with one cell of the clip picture. The tests
    // number the cells 12 * y + x, which leaves room for the ring around the board.
    bool showsCell(int box, int cell) const
    {
        return w->cmdBox(box)->Picture().toImage() == w->picClip->GraphicCell(cell).toImage();
    }

    EngineFixture fixture;
    std::unique_ptr<TestMainWindow> w;
    std::unique_ptr<rt::MsgBoxAnswerer> boxes;
};

void tst_Mirror::init()
{
    fixture.reset();
    EngineFixture::storeMeasuredSpeed();
    w = std::make_unique<TestMainWindow>();
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    QVERIFY(gGrid->Initialize(*w));
    // A picture whose cells differ from each other.
    QImage picture(289, 289, QImage::Format_RGB32);
    for (int y = 0; y < 289; ++y)
        for (int x = 0; x < 289; ++x) picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 24) * 20));
    w->picClip->setPicture(QPixmap::fromImage(picture));
    // The seed fixes the letters that the flips and paints draw.
    rt::seedRandom(7);
}

void tst_Mirror::cleanup()
{
    QCOMPARE(errorBoxes(*boxes), 0);
    gGrid.reset();
    boxes.reset();
    w.reset();
}

void tst_Mirror::boxNumbers_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Box numbers run row by row: n = (y - 1) * 10 + x. For example, 55 gives x 5 and y 6.
    QTest::newRow("first") << 1 << 1 << 1;
    QTest::newRow("end of the top row") << 10 << 10 << 1;
    QTest::newRow("start of the second row") << 11 << 1 << 2;
    QTest::newRow("inside") << 55 << 5 << 6;
    QTest::newRow("last") << 100 << 10 << 10;
}

void tst_Mirror::boxNumbers()
{
    QFETCH(int, index);
    QFETCH(int, x);
    QFETCH(int, y);
    int16_t cx = 0, cy = 0;
    gGrid->GridCoord(int16_t(index), cx, cy);
    QCOMPARE(cx, int16_t(x));
    QCOMPARE(cy, int16_t(y));
    // GridIndex must invert GridCoord for every sample.
    QCOMPARE(gGrid->GridIndex(int16_t(x), int16_t(y)), int16_t(index));
}

void tst_Mirror::oneBox_data()
{
    // The model starts with a hidden, traced, out-of-design "Q"; the box
    // shows "Z", visible and plain. Each command draws only its own steps.
    QTest::addColumn<rt::Variant>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("traced");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("modelVisible");
    QTest::addColumn<bool>("modelHighlight");
    QTest::addColumn<bool>("modelTransparent");
    // Command 1, or a missing command, redraws the box from the model: caption Q, hidden, traced
    // in blue with Font3D 2, and the picture cell shown. Command 2 makes the box and model visible
    // without copying the letter. Commands 5 and 6 set or clear the highlight in both. Commands 7
    // and 8 set or clear the picture and the model's transparency. The text "8" acts as command 8.
    QTest::newRow("1 redraw") << rt::Variant(int16_t(1)) << "Q" << false << true << true << false << true << true;
    QTest::newRow("missing: redraw") << rt::Variant::missing() << "Q" << false << true << true << false << true << true;
    QTest::newRow("2 visible") << rt::Variant(int16_t(2)) << "Z" << true << false << false << true << true << true;
    QTest::newRow("5 highlight on") << rt::Variant(int16_t(5)) << "Z" << true << true << false << false << true << true;
    QTest::newRow("6 highlight off") << rt::Variant(int16_t(6)) << "Z" << true << false << false << false << false << true;
    QTest::newRow("7 transparent on") << rt::Variant(int16_t(7)) << "Z" << true << false << true << false << true << true;
    QTest::newRow("8 transparent off") << rt::Variant(int16_t(8)) << "Z" << true << false << false << false << true << false;
    QTest::newRow("numeric text") << rt::Variant(QStringLiteral("8")) << "Z" << true << false << false << false << true << false;
}

void tst_Mirror::oneBox()
{
    QFETCH(rt::Variant, command);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    QFETCH(bool, traced);
    QFETCH(bool, picture);
    QFETCH(bool, modelVisible);
    QFETCH(bool, modelHighlight);
    QFETCH(bool, modelTransparent);
    // Box 22 is (2, 3), since (3 - 1) * 10 + 2 = 22.
    const int x = 2, y = 3, n = 22;
    G::Letters(*gGrid)(x, y) = QStringLiteral("Q");
    G::BoxVisible(*gGrid)(x, y) = false;
    G::BoxHighlight(*gGrid)(x, y) = true;
    G::BoxTransparent(*gGrid)(x, y) = true;
    forms::SSCommand* box = w->cmdBox(n);
    // Each box property is set opposite to the model, so each command's effect shows on its own.
    box->setCaption(QStringLiteral("Z"));
    box->setVisible(true);
    box->setForeColor(forms::vbBlack);
    box->setFont3D(0);
    box->setPicture(QPixmap());

    gGrid->Mirror(int16_t(x), int16_t(y), command);

    QCOMPARE(box->Caption(), caption);
    QCOMPARE(box->Visible(), shown);
    QCOMPARE(box->ForeColor(), traced ? forms::RGB(0, 0, 255) : forms::RGB(0, 0, 0));
    QCOMPARE(box->Font3D(), traced ? 2 : 0);
    QCOMPARE(!box->Picture().isNull(), picture);
    // For (2, 3) the cell is 12 * 3 + 2 = 38.
    if (picture) QVERIFY(showsCell(n, 12 * y + x));
    QCOMPARE(G::BoxVisible(*gGrid)(x, y), modelVisible);
    QCOMPARE(G::BoxHighlight(*gGrid)(x, y), modelHighlight);
    QCOMPARE(G::BoxTransparent(*gGrid)(x, y), modelTransparent);
    // No other box was touched.
    QCOMPARE(w->cmdBox(23)->Caption(), QStringLiteral(" "));
}

void tst_Mirror::flipShowsThePictureCell()
{
    QVERIFY(!G::BoxTransparent(*gGrid)(3, 4)); // box 33, a letter of the greeting
    // Command 9 flips the box out of the design. The model letter becomes a blank and the box
    // shows cell 12 * 4 + 3 = 51.
    gGrid->Mirror(int16_t(3), int16_t(4), int16_t(9));
    QCOMPARE(G::Letters(*gGrid)(3, 4), QStringLiteral(" "));
    QVERIFY(G::BoxTransparent(*gGrid)(3, 4));
    QCOMPARE(w->cmdBox(33)->Caption(), QStringLiteral(" "));
    QVERIFY(showsCell(33, 51));

    // Flipping it back draws a random upper-case letter and removes the picture.
    gGrid->Mirror(int16_t(3), int16_t(4), int16_t(9));
    const QString letter = G::Letters(*gGrid)(3, 4);
    QCOMPARE(letter.size(), 1);
    QVERIFY(letter.at(0).isUpper());
    QVERIFY(!G::BoxTransparent(*gGrid)(3, 4));
    QCOMPARE(w->cmdBox(33)->Caption(), letter);
    QVERIFY(w->cmdBox(33)->Picture().isNull());
}

void tst_Mirror::flipWholeBoardTwice()
{
    // Start from a board with a few boxes out of the design.
    for (int n : {5, 17, 64}) {
        int16_t x = 0, y = 0;
        gGrid->GridCoord(int16_t(n), x, y);
        gGrid->Mirror(x, y, int16_t(9));
    }
    QString before;
    for (int n = 1; n <= 100; ++n) before += w->cmdBox(n)->Caption();

    // A missing x and y apply the command to the whole board. Two flips return every box to its
    // starting side, while the letter boxes draw fresh letters.
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), int16_t(9));
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), int16_t(9));

    QString after;
    for (int n = 1; n <= 100; ++n) {
        int16_t x = 0, y = 0;
        gGrid->GridCoord(int16_t(n), x, y);
        const bool outside = n == 5 || n == 17 || n == 64;
        QCOMPARE(G::BoxTransparent(*gGrid)(x, y), outside);
        QCOMPARE(w->cmdBox(n)->Caption() == QStringLiteral(" "), outside);
        after += w->cmdBox(n)->Caption();
    }
    // With seed 7, the fresh letters differ from the greeting.
    QVERIFY(after != before); // the letter boxes drew new letters
}

void tst_Mirror::hideAndShowOutOfDesign()
{
    for (int x = 1; x <= 10; ++x) G::BoxTransparent(*gGrid)(x, 7) = true;
    // Command 11 hides the out-of-design row in both the model and the boxes.
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), int16_t(11));
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            QCOMPARE(G::BoxVisible(*gGrid)(x, y), y != 7);
            QCOMPARE(w->cmdBox((y - 1) * 10 + x)->Visible(), y != 7);
        }
    // Search mode shows every box again and leaves the model's row 7 visible.
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), gGrid->gdSearch());
    for (int n = 1; n <= 100; ++n) QVERIFY(w->cmdBox(n)->Visible());
    QVERIFY(G::BoxVisible(*gGrid)(4, 7));
}

void tst_Mirror::unusedBoxes()
{
    // Row 1 out of the design and hidden; boxes 12 and 13 used by no word.
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            // Row 1 and boxes (2, 2) and (3, 2) have a usage of 0. Row 1 is also out of the
            // design.
            G::BoxUsage(*gGrid)(x, y) = (y == 2 && (x == 2 || x == 3)) || y == 1 ? 0 : 1;
            G::BoxTransparent(*gGrid)(x, y) = y == 1;
        }
    // Command 11 hides row 1 first. The show-unused command then puts the picture cell only on the
    // unused letter boxes 12 and 13.
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), int16_t(11));
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), gGrid->gdShowUnusedBoxes());
    QVERIFY(showsCell(12, 12 * 2 + 2));
    QVERIFY(showsCell(13, 12 * 2 + 3));
    QCOMPARE(w->cmdBox(12)->Caption(), G::Letters(*gGrid)(2, 2)); // it keeps its letter
    QVERIFY(w->cmdBox(14)->Picture().isNull());
    QVERIFY(!w->cmdBox(1)->Visible());

    // The reset clears those pictures but leaves row 1 out of the design and hidden.
    gGrid->Mirror(rt::Variant::missing(), rt::Variant::missing(), gGrid->gdResetUnusedBoxes());
    QVERIFY(!G::BoxTransparent(*gGrid)(2, 2));
    QVERIFY(w->cmdBox(12)->Picture().isNull());
    for (int x = 1; x <= 10; ++x) QVERIFY(G::BoxTransparent(*gGrid)(x, 1));
    QVERIFY(!w->cmdBox(1)->Visible());
}

void tst_Mirror::boxOutsideTheArrayIsReported()
{
    // A fresh answerer counts only this call's box. Another one follows so that cleanup's zero
    // check does not see this error.
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    // x = 11 is past the board's ten columns.
    gGrid->Mirror(int16_t(11), int16_t(10));
    QCOMPARE(errorBoxes(*boxes), 1);
    const QString log = fixture.log();
    QVERIFY(log.contains(QStringLiteral("Wordglen.clsGrid.Mirror 1.00\r\n")));
    QVERIFY(log.contains(QStringLiteral("\r\n340:  ")));
    // The log lists the procedure's locals, including Index 101 from (11 - 1) * 10 + ... no, from
    // the column and row given, and the default command 1.
    QVERIFY(log.contains(QStringLiteral("  RowStart = 11\r\n  RowEnd = 11\r\n  ColStart = 10\r\n  ColEnd = 10\r\n"
                                        "  Index = 101\r\n  Command = 1\r\n  x = 11\r\n  y = 10\r\n  ExitFlag = False\r\n")));
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
}

void tst_Mirror::gridLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QString>("letters"); // "_" for an empty cell
    QTest::addColumn<QString>("flags");
    // Alignment 1 centres and 2 starts from the left. Centring puts (11 - length) / 2 blanks
    // first, rounded down: 3 for SING, 1 for nine letters and 5 for one. Text past ten is cut off.
    // Without the flag, centring marks only the text cells, while the left alignment marks all ten
    // and leaves the cells past the text empty.
    QTest::newRow("centred four") << "SING" << 1 << false << "   SING   " << "0001111000";
    QTest::newRow("centred, blanks flagged") << "SING" << 1 << true << "   SING   " << "1111111111";
    QTest::newRow("from the left") << "SING" << 2 << false << "SING______" << "1111111111";
    QTest::newRow("centred ten") << "ABCDEFGHIJ" << 1 << false << "ABCDEFGHIJ" << "1111111111";
    QTest::newRow("centred nine") << "ABCDEFGHI" << 1 << false << " ABCDEFGHI" << "0111111111";
    QTest::newRow("centred one") << "A" << 1 << false << "     A    " << "0000010000";
    QTest::newRow("centred twelve") << "ABCDEFGHIJKL" << 1 << false << "ABCDEFGHIJ" << "1111111111";
    QTest::newRow("left twelve") << "ABCDEFGHIJKL" << 2 << false << "ABCDEFGHIJ" << "1111111111";
}

void tst_Mirror::gridLine()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, blank);
    QFETCH(QString, letters);
    QFETCH(QString, flags);
    BoardArray<QString> l;
    BoardArray<bool> f;
    G::GridLine(*gGrid, 4, int16_t(alignment), blank, text, l, f);
    QString cells, marks;
    for (int x = 1; x <= 10; ++x) {
        cells += l(x, 4).isEmpty() ? QStringLiteral("_") : l(x, 4);
        marks += f(x, 4) ? u'1' : u'0';
    }
    QCOMPARE(cells, letters);
    QCOMPARE(marks, flags);
    // Row 3 must stay empty.
    QCOMPARE(l(5, 3), QString()); // other rows untouched
}

void tst_Mirror::gridClear_data()
{
    QTest::addColumn<rt::Variant>("fill");
    QTest::addColumn<QString>("letter");
    // Only the first character fills the board. An empty or missing fill gives a blank.
    QTest::newRow("several characters") << rt::Variant(QStringLiteral("XYZ")) << "X";
    QTest::newRow("empty") << rt::Variant(QString()) << " ";
    QTest::newRow("missing") << rt::Variant::missing() << " ";
}

void tst_Mirror::gridClear()
{
    QFETCH(rt::Variant, fill);
    QFETCH(QString, letter);
    G::BoxVisible(*gGrid)(4, 4) = false;
    // Box (4, 4) is hidden in both the model and the box first. This shows that GridClear makes
    // every box visible again.
    gGrid->Mirror(int16_t(4), int16_t(4));
    gGrid->GridClear(fill);
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            QCOMPARE(G::Letters(*gGrid)(x, y), letter);
            QVERIFY(G::BoxVisible(*gGrid)(x, y));
        }
    QCOMPARE(w->cmdBox(34)->Caption(), letter);
    QVERIFY(w->cmdBox(34)->Visible());
}

void tst_Mirror::modifyAllSquares()
{
    // Clear: every box out of the design, showing its picture cell.
    gGrid->ModifyAllSquares(QStringLiteral("7"));
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) {
            QVERIFY(G::BoxTransparent(*gGrid)(x, y));
            QCOMPARE(G::Letters(*gGrid)(x, y), QStringLiteral(" "));
            QVERIFY(showsCell((y - 1) * 10 + x, 12 * y + x));
        }

    // Paint: every box a letter box, all with one letter.
    gGrid->ModifyAllSquares(QStringLiteral("8"));
    const QString letter = w->cmdBox(1)->Caption();
    QVERIFY(letter != QStringLiteral(" "));
    for (int n = 1; n <= 100; ++n) {
        QCOMPARE(w->cmdBox(n)->Caption(), letter);
        QVERIFY(w->cmdBox(n)->Picture().isNull());
    }

    // Invert: a letter box leaves the design, a box out of it draws a letter.
    G::BoxTransparent(*gGrid)(1, 1) = true;
    // Box (1, 1) is the only box out of the design, so after the invert it is the only one with a
    // letter.
    gGrid->ModifyAllSquares(QStringLiteral("9"));
    QVERIFY(!G::BoxTransparent(*gGrid)(1, 1));
    QVERIFY(w->cmdBox(1)->Caption() != QStringLiteral(" "));
    for (int n = 2; n <= 100; ++n) QCOMPARE(w->cmdBox(n)->Caption(), QStringLiteral(" "));

    // A command that is no number is reported.
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    // A command that does not convert to a number raises one error box, and the log records its
    // text.
    gGrid->ModifyAllSquares(QStringLiteral("seven"));
    QCOMPARE(errorBoxes(*boxes), 1);
    QVERIFY(fixture.log().contains(QStringLiteral("clsGrid.ModifyAllSquares 1.00")));
    QVERIFY(fixture.log().contains(QStringLiteral("  Command = seven")));
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
}

QTEST_MAIN(tst_Mirror)
#include "tst_Mirror.moc"
