// One traced word: its accessors, the path built with and without Highlight,
// the steps a highlighted trace accepts, shortening, reset and copy.
#include <algorithm>

#include "EngineFixture.h"
#include "TracesFixture.h"

namespace {

// The box colours the traces use: black for an unmarked box, green for the last box of a
// highlighted trace and blue for the boxes before it.
constexpr int kBlack = forms::RGB(0, 0, 0);
constexpr int kBlue = forms::RGB(0, 0, 255);
constexpr int kGreen = forms::RGB(0, 255, 0);

} // namespace

class tst_clsWordTrace : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void histogramBounds_data();
    void histogramBounds();
    void indexStoredWithoutCheck();
    void pathWithoutHighlight();
    void fiftyBoxesAtMost();
    void unstorableBoxLeavesTraceWhole();
    void firstHighlightedBoxAnywhere();
    void highlightedStep_data();
    void highlightedStep();
    void subtract_data();
    void subtract();
    void shorteningAnEmptyTrace();
    void resetHighlighted();
    void resetWithoutHighlight();
    void copyIsIndependent();
    void copyReportsAndKeepsWhatWasCopied();

private:
    // Only the directions listed (1..8) are enabled.
    static void enableOnly(std::initializer_list<int> directions)
    {
        // Sets all eight directions, listed or not, so no earlier setting is left behind.
        for (int16_t n = 1; n <= 8; ++n)
            gGrid->setGridSearchDirection(n, std::find(directions.begin(), directions.end(), n) != directions.end());
    }
    forms::SSCommand* box(int16_t x, int16_t y) const { return w->cmdBox(gGrid->GridIndex(x, y)); }
    static bool marked(int16_t x, int16_t y) { return G::BoxHighlight(*gGrid)(x, y); }
    // Counts the highlight flags over the whole 10 by 10 grid.
    static int markedCount()
    {
        int n = 0;
        for (int16_t x = 1; x <= 10; ++x)
            for (int16_t y = 1; y <= 10; ++y) n += marked(x, y);
        return n;
    }
    // A highlighted trace along the boxes, drawn as the player builds it.
    static clsWordTrace highlighted(const QString& word, std::initializer_list<Box> boxes)
    {
        clsWordTrace trace;
        // Highlight must be on before the letters are added, because only then does AddCharacter
        // check each step and draw the box.
        trace.setHighlight(true);
        int letter = 0;
        // Letter i of the word goes with box i.
        for (const auto& [x, y] : boxes) trace.AddCharacter(word.mid(letter++, 1), x, y);
        return trace;
    }

    EngineFixture fixture;
    std::unique_ptr<TestMainWindow> w;
    std::unique_ptr<rt::MsgBoxAnswerer> boxes;
    int expectedErrorBoxes = 0;
};

void tst_clsWordTrace::init()
{
    fixture.reset();
    EngineFixture::storeMeasuredSpeed();
    w = std::make_unique<TestMainWindow>();
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    QVERIFY(gGrid->Initialize(*w));
    // Every test starts with all eight directions allowed.
    enableOnly({1, 2, 3, 4, 5, 6, 7, 8});
    expectedErrorBoxes = 0;
}

void tst_clsWordTrace::cleanup()
{
    QCOMPARE(errorBoxes(*boxes), expectedErrorBoxes);
    gGrid.reset();
    boxes.reset();
    w.reset();
}

// For each axis, slots 1 to 50 accept values from 0 to 255. Slot 0 or 51 raises the subscript
// error, and a value of 256 or -1 raises the overflow error.
void tst_clsWordTrace::histogramBounds_data()
{
    QTest::addColumn<bool>("column");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("error");
    for (bool column : {true, false}) {
        const char* axis = column ? "X" : "Y";
        QTest::addRow("%s first letter", axis) << column << 1 << 7 << 0;
        QTest::addRow("%s last letter, largest byte", axis) << column << 50 << 255 << 0;
        QTest::addRow("%s zero", axis) << column << 3 << 0 << 0;
        QTest::addRow("%s letter 0", axis) << column << 0 << 1 << int(rt::errSubscriptOutOfRange);
        QTest::addRow("%s letter 51", axis) << column << 51 << 1 << int(rt::errSubscriptOutOfRange);
        QTest::addRow("%s value 256", axis) << column << 1 << 256 << int(rt::errOverflow);
        QTest::addRow("%s value -1", axis) << column << 1 << -1 << int(rt::errOverflow);
    }
}

void tst_clsWordTrace::histogramBounds()
{
    QFETCH(bool, column);
    QFETCH(int, i);
    QFETCH(int, value);
    QFETCH(int, error);
    clsWordTrace trace;
    const auto index = int16_t(i);
    int raised = 0;
    try {
        column ? trace.setHistogramX(index, int16_t(value)) : trace.setHistogramY(index, int16_t(value));
    } catch (const rt::Error& e) {
        raised = e.Number;
    }
    QCOMPARE(raised, error);
    // A bad slot fails on reading as well as on writing.
    if (error == rt::errSubscriptOutOfRange) {
        QVERIFY_THROWS_EXCEPTION(rt::Error, column ? trace.HistogramX(index) : trace.HistogramY(index));
    } else if (error == 0) {
        QCOMPARE(column ? trace.HistogramX(index) : trace.HistogramY(index), int16_t(value));
        // The other axis is untouched.
        QCOMPARE(column ? trace.HistogramY(index) : trace.HistogramX(index), int16_t(0));
    } else {
        // A value out of range is not stored: the slot keeps 0.
        QCOMPARE(column ? trace.HistogramX(index) : trace.HistogramY(index), int16_t(0));
    }
}

void tst_clsWordTrace::indexStoredWithoutCheck()
{
    clsWordTrace trace;
    QCOMPARE(trace.Word(), QString());
    QCOMPARE(trace.Index(), int16_t(0));
    QVERIFY(!trace.Highlight());
    // Index takes any value, even one beyond the path or below 0.
    trace.setIndex(99);
    QCOMPARE(trace.Index(), int16_t(99));
    trace.setIndex(-3);
    QCOMPARE(trace.Index(), int16_t(-3));
}

void tst_clsWordTrace::pathWithoutHighlight()
{
    // Only direction 5 is on, but without Highlight no step is checked, so all four boxes are
    // taken.
    enableOnly({5});
    clsWordTrace trace;
    trace.AddCharacter(QStringLiteral("S"), 1, 1);
    trace.AddCharacter(QStringLiteral("I"), 9, 7);  // far from the last box
    trace.AddCharacter(QStringLiteral("N"), 1, 1);  // already in the path
    trace.AddCharacter(QStringLiteral("G"), 1, 2);  // along a disabled direction
    QCOMPARE(trace.Word(), QStringLiteral("SING"));
    QCOMPARE(trace.Index(), int16_t(4));
    QCOMPARE(pathOf(trace), (QList<Box>{{1, 1}, {9, 7}, {1, 1}, {1, 2}}));
    // Nothing drawn.
    QCOMPARE(markedCount(), 0);
    QCOMPARE(box(1, 1)->ForeColor(), kBlack);
    QCOMPARE(box(9, 7)->ForeColor(), kBlack);
}

void tst_clsWordTrace::fiftyBoxesAtMost()
{
    clsWordTrace trace;
    // Boxes (1,1) to (10,5), row by row; the 50th, i = 49, is (10,5).
    for (int i = 0; i < 50; ++i) trace.AddCharacter(QStringLiteral("A"), int16_t(i % 10 + 1), int16_t(i / 10 + 1));
    QCOMPARE(trace.Index(), int16_t(50));
    // The 51st box is ignored without an error box, since cleanup expects none.
    trace.AddCharacter(QStringLiteral("Z"), 3, 3);
    QCOMPARE(trace.Index(), int16_t(50));
    QCOMPARE(trace.Word(), QStringLiteral("A").repeated(50));
    QCOMPARE(pathOf(trace).last(), Box(10, 5));
}

void tst_clsWordTrace::unstorableBoxLeavesTraceWhole()
{
    clsWordTrace trace = makeTrace(QStringLiteral("GO"), {{2, 2}, {3, 2}});
    // The coordinates must fit the histogram range of 0 to 255, so 256 and -1 throw and leave the
    // two letters as they were.
    QVERIFY_THROWS_EXCEPTION(rt::Error, trace.AddCharacter(QStringLiteral("D"), 256, 2));
    QVERIFY_THROWS_EXCEPTION(rt::Error, trace.AddCharacter(QStringLiteral("D"), 4, -1));
    QCOMPARE(trace.Word(), QStringLiteral("GO"));
    QCOMPARE(trace.Index(), int16_t(2));
    trace.AddCharacter(QStringLiteral("D"), 4, 2);
    QCOMPARE(pathOf(trace), (QList<Box>{{2, 2}, {3, 2}, {4, 2}}));
}

void tst_clsWordTrace::firstHighlightedBoxAnywhere()
{
    // The first box is accepted with no direction enabled, because there is no earlier box to step
    // from.
    enableOnly({});
    clsWordTrace trace = highlighted(QStringLiteral("Q"), {{10, 10}});
    QCOMPARE(trace.Index(), int16_t(1));
    QVERIFY(marked(10, 10));
    QCOMPARE(box(10, 10)->ForeColor(), kGreen);
    QCOMPARE(box(10, 10)->Font3D(), int(forms::ssRaisedHeavy));
    QCOMPARE(markedCount(), 1);
}

void tst_clsWordTrace::highlightedStep_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<bool>("accepted");
    // Direction n is steps[n - 1]: the eight neighbours row by row, skipping the centre, so
    // direction 5 is (+1, 0). Each direction is accepted when it is the only one enabled and
    // refused when it is the only one disabled.
    const int steps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int n = 1; n <= 8; ++n) {
        const int dx = steps[n - 1][0];
        const int dy = steps[n - 1][1];
        QTest::addRow("direction %d alone", n) << dx << dy << QList<int>{n} << true;
        QList<int> others;
        for (int m = 1; m <= 8; ++m)
            if (m != n) others.append(m);
        QTest::addRow("direction %d disabled", n) << dx << dy << others << false;
    }
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8};
    // Steps that are not to a neighbour are refused even with every direction enabled.
    QTest::newRow("two boxes right") << 2 << 0 << all << false;
    QTest::newRow("a knight's move") << 1 << 2 << all << false;
    // A step of 0 targets (5,5) itself, which is already marked.
    QTest::newRow("onto the last box") << 0 << 0 << all << false;
    QTest::newRow("only Right: down-right") << 1 << 1 << QList<int>{5} << false;
    QTest::newRow("only Right: left") << -1 << 0 << QList<int>{5} << false;
}

void tst_clsWordTrace::highlightedStep()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QList<int>, enabled);
    QFETCH(bool, accepted);
    for (int16_t n = 1; n <= 8; ++n) gGrid->setGridSearchDirection(n, enabled.contains(n));
    // Starting at (5,5) keeps every target, from 3 to 7 on each axis, inside the grid.
    clsWordTrace trace = highlighted(QStringLiteral("S"), {{5, 5}});
    const auto x = int16_t(5 + dx);
    const auto y = int16_t(5 + dy);
    // Recorded first, because the target of the zero step is already marked; a refused step must
    // leave it as it was.
    const bool wasMarked = marked(x, y);
    trace.AddCharacter(QStringLiteral("I"), x, y);
    if (accepted) {
        QCOMPARE(trace.Word(), QStringLiteral("SI"));
        QCOMPARE(pathOf(trace), (QList<Box>{{5, 5}, {x, y}}));
        QVERIFY(marked(x, y));
        // After a step the earlier box turns blue and the new box green.
        QCOMPARE(box(5, 5)->ForeColor(), kBlue);
        QCOMPARE(box(x, y)->ForeColor(), kGreen);
    } else {
        QCOMPARE(trace.Word(), QStringLiteral("S"));
        QCOMPARE(trace.Index(), int16_t(1));
        QCOMPARE(marked(x, y), wasMarked);
        QCOMPARE(box(5, 5)->ForeColor(), kGreen);
        QCOMPARE(markedCount(), 1);
    }
}

// Only the trace's last box can be subtracted; a middle box, the first box or a box off the path
// changes nothing.
void tst_clsWordTrace::subtract_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("removed");
    QTest::newRow("the last box") << 5 << 3 << true;
    QTest::newRow("a box in the middle") << 4 << 3 << false;
    QTest::newRow("the first box") << 3 << 3 << false;
    QTest::newRow("a box off the path") << 9 << 9 << false;
}

void tst_clsWordTrace::subtract()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, removed);
    clsWordTrace trace = highlighted(QStringLiteral("SIN"), {{3, 3}, {4, 3}, {5, 3}});
    trace.Subtract(int16_t(x), int16_t(y));
    // The word loses its last letter, the removed box goes back to black and unmarked, and the new
    // last box is green.
    if (removed) {
        QCOMPARE(trace.Word(), QStringLiteral("SI"));
        QCOMPARE(pathOf(trace), (QList<Box>{{3, 3}, {4, 3}}));
        QVERIFY(!marked(5, 3));
        QCOMPARE(box(5, 3)->ForeColor(), kBlack);
        QCOMPARE(box(4, 3)->ForeColor(), kGreen);
        QCOMPARE(markedCount(), 2);
    } else {
        QCOMPARE(trace.Word(), QStringLiteral("SIN"));
        QCOMPARE(trace.Index(), int16_t(3));
        QCOMPARE(box(5, 3)->ForeColor(), kGreen);
        QCOMPARE(markedCount(), 3);
    }
}

void tst_clsWordTrace::shorteningAnEmptyTrace()
{
    clsWordTrace trace = highlighted(QStringLiteral("A"), {{2, 8}});
    // Removing the only letter empties the trace and unmarks its box.
    trace.SubLastLetter();
    QCOMPARE(trace.Index(), int16_t(0));
    QCOMPARE(trace.Word(), QString());
    QCOMPARE(markedCount(), 0);
    // Nothing left to remove.
    trace.SubLastLetter();
    trace.Subtract(2, 8);
    QCOMPARE(trace.Index(), int16_t(0));
    QCOMPARE(trace.Word(), QString());
}

void tst_clsWordTrace::resetHighlighted()
{
    clsWordTrace trace = highlighted(QStringLiteral("SIN"), {{7, 1}, {7, 2}, {8, 3}});
    QCOMPARE(markedCount(), 3);
    // Reset empties the word and the path, unmarks and blackens every box, and keeps Highlight on.
    trace.Reset();
    QCOMPARE(trace.Index(), int16_t(0));
    QCOMPARE(trace.Word(), QString());
    QVERIFY(trace.Highlight());
    QCOMPARE(markedCount(), 0);
    for (const Box& b : {Box(7, 1), Box(7, 2), Box(8, 3)}) QCOMPARE(box(b.first, b.second)->ForeColor(), kBlack);
}

void tst_clsWordTrace::resetWithoutHighlight()
{
    clsWordTrace trace = highlighted(QStringLiteral("SIN"), {{7, 1}, {7, 2}, {8, 3}});
    // With Highlight off, Reset only empties the trace and touches no box.
    trace.setHighlight(false);
    trace.Reset();
    QCOMPARE(trace.Index(), int16_t(0));
    QCOMPARE(trace.Word(), QString());
    // The marks stay as they were.
    QCOMPARE(markedCount(), 3);
    QCOMPARE(box(8, 3)->ForeColor(), kGreen);
}

void tst_clsWordTrace::copyIsIndependent()
{
    clsWordTrace source = makeTrace(QStringLiteral("GRACE"), {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    source.setHighlight(true);
    clsWordTrace copy = makeTrace(QStringLiteral("OLDWORDS"), {{9, 9}, {9, 8}, {9, 7}, {9, 6}, {9, 5}, {9, 4}});
    // Copy overwrites the longer target completely: word, Index, Highlight and path.
    source.Copy(copy);
    QCOMPARE(copy.Word(), QStringLiteral("GRACE"));
    QCOMPARE(copy.Index(), int16_t(5));
    QVERIFY(copy.Highlight());
    QCOMPARE(pathOf(copy), pathOf(source));
    // Copying draws nothing, even with Highlight on.
    QCOMPARE(markedCount(), 0);

    // Highlight is turned off, so the source can be changed without marking boxes or checking the
    // step to (6,1).
    source.setHighlight(false);
    source.SubLastLetter();
    source.AddCharacter(QStringLiteral("Y"), 6, 1);
    QCOMPARE(copy.Word(), QStringLiteral("GRACE"));
    QCOMPARE(pathOf(copy).last(), Box(5, 5));
    // The histograms are separate too: the source's slot 1 still holds the x of its first box, 1.
    copy.setHistogramX(1, 8);
    QCOMPARE(source.HistogramX(1), int16_t(1));
}

void tst_clsWordTrace::copyReportsAndKeepsWhatWasCopied()
{
    clsWordTrace source;
    for (int i = 0; i < 50; ++i) source.AddCharacter(QStringLiteral("E"), int16_t(i % 10 + 1), int16_t(i / 10 + 1));
    // An index beyond the path's end, stored without a check, fails at letter 51.
    source.setIndex(51);
    clsWordTrace copy;
    // Copy reads slots up to Index and fails at 51, but it still keeps the Index, the word and
    // slots 1 to 50; the failure is reported through an error box and the log instead of being
    // thrown.
    source.Copy(copy);
    expectedErrorBoxes = 1;
    QCOMPARE(errorBoxes(*boxes), 1);
    QCOMPARE(copy.Index(), int16_t(51));
    QCOMPARE(copy.Word(), source.Word());
    // Slot 50 holds the last box, (10,5).
    QCOMPARE(copy.HistogramX(50), int16_t(10));
    QCOMPARE(copy.HistogramY(50), int16_t(5));
    const QStringList report = fixture.log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(report.size(), 4);
    QCOMPARE(report[0], QStringLiteral("Wordglen.Wordglen.clsWordTrace.Copy 1.00.008"));
    QCOMPARE(report[2], QStringLiteral("9:  Subscript out of range"));
    // The report gives the failing variable's value, 51.
    QCOMPARE(report[3], QStringLiteral("  x = 51"));
}

QTEST_MAIN(tst_clsWordTrace)
#include "tst_clsWordTrace.moc"
