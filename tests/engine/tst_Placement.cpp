// The verse placement: the patterns of a word, the narrowing of the
// directions to the work budget, the placement that shares the most letters
// or runs along empty boxes, the player's directions kept, a stopped build.
#include <QTimer>

#include "FullDisk.h"
#include "GameFixture.h"

namespace {

// Exercises the verse placement of the memorize build: the patterns written to WordList for a
// word, what a failed write keeps, the work budget for each difficulty factor and how that budget
// narrows the enabled directions, and where words land on empty or partly filled boards. It also
// runs a whole build that reaches play and one that is stopped. The tests share the window opened
// by init and the global gGrid; the helpers read the enabled directions and the letters under a
// trace's path. Results are checked through the verse traces, the box usage counts and the board
// letters, and the fixture's error log must stay empty unless a failure is forced on purpose.
// kAllDirections is the full set that MemorizeDirectionsRestore must bring back.
const QList<int> kAllDirections{1, 2, 3, 4, 5, 6, 7, 8};

QList<int> directions(clsGrid& g)
{
    QList<int> on;
    // Directions are read in number order, 1 to 8, so the result can be compared with ascending
    // literals.
    for (int16_t n = 1; n <= 8; ++n)
        if (g.GridSearchDirection(n)) on << n;
    return on;
}

// The board's letters along a trace's path.
QString lettersOf(clsGrid& g, const clsWordTrace& trace)
{
    QString letters;
    // Index is the number of boxes in the path and HistogramX/Y count from 1, so a trace with
    // Index 0, a word left out, gives an empty string.
    for (int16_t i = 1; i <= trace.Index(); ++i) letters += G::Letters(g)(trace.HistogramX(i), trace.HistogramY(i));
    return letters;
}

} // namespace

class tst_Placement : public GameTest {
    Q_OBJECT

private slots:
    void init() { openMainWindow(13); }
    void cleanup() { closeMainWindow(); }

    void patterns_data();
    void patterns();
    void patternsWrittenUntilAFailure_data();
    void patternsWrittenUntilAFailure();
    void maxBuildEffort_data();
    void maxBuildEffort();
    void narrowing_data();
    void narrowing();
    void firstWordAlongEmptyBoxes();
    void longWordOnlyAlongEmptyBoxes();
    void mostSharedLettersChosenEvenly();
    void repeatedWordSharesItsBoxes();
    void factorOneLeavesLongerWordsOut();
    void onlyRightAndDown();
    void stopConfirmedDuringBuild();

private:
    // Traces are numbered from 1, as every loop over the verse traces here assumes.
    clsWordTrace& verseTrace(int16_t i) { return *GG::VerseTraces(*gGrid).Item(i); }
};

void tst_Placement::patterns_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("rows");
    // Each row keeps a subset of the letters and puts ~ in the rest; reading the first letter as
    // the lowest bit, the rows run 1 to 7 (G~~, ~o~, Go~, ~~d …), and the all-~ pattern is never
    // written.
    QTest::newRow("God") << QStringLiteral("God") << QStringList{"G~~", "~o~", "Go~", "~~d", "G~d", "~od", "God"};
    QTest::newRow("one letter") << QStringLiteral("a") << QStringList{"a"};
    // Thirteen letters produce no rows at all, while twelve produce 2^12−1 = 4095.
    QTest::newRow("thirteen letters") << QStringLiteral("righteousness") << QStringList{};
}

void tst_Placement::patterns()
{
    QFETCH(QString, word);
    QFETCH(QStringList, rows);
    // The vocabulary row is absent from every expected list, so a pattern load replaces the
    // table's contents.
    setVocabulary({QStringLiteral("grace")});
    GG::MemorizeLoadWordCombinations(*gGrid, word);
    QCOMPARE(tableWords(QStringLiteral("WordList")), rows);
    // Twelve letters give every pattern but the empty one.
    GG::MemorizeLoadWordCombinations(*gGrid, QStringLiteral("ABCDEFGHIJKL"));
    QCOMPARE(tableWords(QStringLiteral("WordList")).size(), 4095);
}

void tst_Placement::patternsWrittenUntilAFailure_data()
{
    QTest::addColumn<QString>("failure"); // of the trigger; none for the full disk
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("said");
    // A refused row keeps those before it; a transaction the engine gives up,
    // or a commit that finds the disk full, keeps none, and none of the last
    // word's either.
    QTest::newRow("row refused") << QStringLiteral("ABORT") << QStringList{"G~~"} << QStringLiteral("the disk is full");
    QTest::newRow("transaction given up") << QStringLiteral("ROLLBACK") << QStringList{}
                                          << QStringLiteral("the disk is full");
    QTest::newRow("commit on a full disk") << QString() << QStringList{} << QStringLiteral("disk I/O error");
}

void tst_Placement::patternsWrittenUntilAFailure()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, rows);
    QFETCH(QString, said);
    // The three "ab" patterns loaded first never appear in the expected rows, so even a failed God
    // load has already cleared them.
    GG::MemorizeLoadWordCombinations(*gGrid, QStringLiteral("ab"));
    if (!failure.isEmpty())
        fixture.execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON WordList WHEN NEW.Word = '~o~' "
                                       "BEGIN SELECT RAISE(%1, 'the disk is full'); END")
                            .arg(failure));
    // While the report waits for the player, another copy of the program
    // saves a verse and finds the table as it stays.
    OtherCopy other;
    // The other copy saves while the error box is open; its result must be SQLITE_OK, and the rows
    // it reads must match what the table keeps.
    boxes = otherCopyAtTheReport(other, QStringLiteral("WordList"));
    {
        std::optional<FullDisk> full;
        // Only the row without a trigger uses FullDisk, and the block's end releases it before the
        // checks.
        if (failure.isEmpty()) full.emplace(FullDisk::OneWrite);
        GG::MemorizeLoadWordCombinations(*gGrid, QStringLiteral("God"));
    }
    QCOMPARE(tableWords(QStringLiteral("WordList")), rows);
    QCOMPARE(other.saved, SQLITE_OK);
    QCOMPARE(other.words, rows);
    // Exactly one box, the error report, is shown for the failed load.
    QCOMPARE(boxTitles(*boxes), QStringList{kErrorBoxTitle});
    QVERIFY2(fixture.log().contains(said), qPrintable(fixture.log()));
    QVERIFY2(fixture.log().contains(QStringLiteral("MemorizeLoadWordCombinations")), qPrintable(fixture.log()));

    // The next word is written whole again.
    if (!failure.isEmpty()) fixture.execute(QStringLiteral("DROP TRIGGER fail"));
    GG::MemorizeLoadWordCombinations(*gGrid, QStringLiteral("God"));
    // With the trigger dropped, all seven God patterns are written.
    QCOMPARE(tableWords(QStringLiteral("WordList")).size(), 7);
}

void tst_Placement::maxBuildEffort_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("budget");
    QTest::newRow("1") << 1 << 100;
    // The budget is 100·(4^factor−1)/3: factor 4 gives 100·85 and factor 12 gives 100·5592405.
    QTest::newRow("4") << 4 << 8500;
    QTest::newRow("7") << 7 << 546100;
    QTest::newRow("12") << 12 << 559240500;
}

void tst_Placement::maxBuildEffort()
{
    QFETCH(int, factor);
    QFETCH(int, budget);
    gGrid->setMemorizeReductionFactor(int16_t(factor));
    QCOMPARE(G::MaxBuildEffort(*gGrid), budget);
}

void tst_Placement::narrowing_data()
{
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("allEmpty");
    QTest::addColumn<int>("letters"); // boxes that hold a letter already
    QTest::addColumn<QList<int>>("left");
    // Factor 4 gives a budget of 8500; a nine-letter word keeps only direction 7 and a five-letter
    // word keeps 5 and 7, whether or not the path must be empty.
    QTest::newRow("9 letters") << 4 << 9 << false << 0 << QList<int>{7};
    QTest::newRow("9 letters, empty path") << 4 << 9 << true << 0 << QList<int>{7};
    QTest::newRow("5 letters") << 4 << 5 << false << 0 << QList<int>{5, 7};
    QTest::newRow("5 letters, empty path") << 4 << 5 << true << 0 << QList<int>{5, 7};
    // Factor 1 removes every direction for two letters, while a single letter keeps all eight,
    // matching factorOneLeavesLongerWordsOut, where only 'I' is placed.
    QTest::newRow("factor 1") << 1 << 2 << false << 0 << QList<int>{};
    QTest::newRow("one letter") << 1 << 1 << false << 0 << kAllDirections;
    // 30 empty boxes of 100: the estimate counts 5 letters of 9.
    QTest::newRow("board mostly filled") << 4 << 9 << false << 70 << QList<int>{4, 5, 7};
}

void tst_Placement::narrowing()
{
    QFETCH(int, factor);
    QFETCH(int, length);
    QFETCH(bool, allEmpty);
    QFETCH(int, letters);
    QFETCH(QList<int>, left);
    emptyBoard(*gGrid);
    // Boxes fill row by row from (1,1): k = 0..69 covers rows 1 to 7 of the ten-wide board.
    for (int k = 0; k < letters; ++k) G::Letters(*gGrid)(k % 10 + 1, k / 10 + 1) = QStringLiteral("A");
    gGrid->setMemorizeReductionFactor(int16_t(factor));
    GG::MemorizeDirectionsReduce(*gGrid, QString(length, u'A'), allEmpty);
    QCOMPARE(directions(*gGrid), left);
    // Restore must bring back all eight directions, whatever Reduce removed.
    GG::MemorizeDirectionsRestore(*gGrid);
    QCOMPARE(directions(*gGrid), kAllDirections);
}

void tst_Placement::firstWordAlongEmptyBoxes()
{
    emptyBoard(*gGrid);
    gGrid->setMemorizeReductionFactor(4);
    drawVerse(fixture, *gGrid, QStringLiteral("God"));
    GG::MemorizeGridLoad(*gGrid);
    // No pattern matched an empty board: the word went along "~" boxes.
    QCOMPARE(tableWords(QStringLiteral("WordList")), QStringList{"~~~"});
    QCOMPARE(GG::VerseTraces(*gGrid).Count(), int16_t(1));
    const clsWordTrace& god = verseTrace(1);
    QCOMPARE(god.Word(), QStringLiteral("God"));
    // An Index of 3 and the letters GOD show that the word is written in upper case, one letter
    // per box.
    QCOMPARE(god.Index(), int16_t(3));
    QCOMPARE(lettersOf(*gGrid, god), QStringLiteral("GOD"));
    for (int16_t i = 1; i <= 3; ++i) QCOMPARE(G::BoxUsage(*gGrid)(god.HistogramX(i), god.HistogramY(i)), int16_t(1));
    // Building a single word leaves the progress and status panels hidden.
    QVERIFY(!w->pnlProgress->Visible());
    QVERIFY(!w->pnlStatus->Visible());
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_Placement::longWordOnlyAlongEmptyBoxes()
{
    // Five rows of empty boxes but for an R the word could share, had it patterns.
    setBoard(*gGrid, QStringList(5, QStringLiteral("~~~~~~~~~~")));
    // (1,1) holds R, the first letter of the word.
    G::Letters(*gGrid)(1, 1) = QStringLiteral("R");
    setDirections(*gGrid, {5, 7});
    gGrid->setMemorizeReductionFactor(12);
    drawVerse(fixture, *gGrid, QStringLiteral("righteousness"));
    GG::MemorizeGridLoad(*gGrid);
    // Thirteen letters give no patterns, so only the all-~ row exists and the R is never shared.
    QCOMPARE(tableWords(QStringLiteral("WordList")), QStringList{QString(13, u'~')});
    const clsWordTrace& word = verseTrace(1);
    QCOMPARE(word.Index(), int16_t(13));
    QCOMPARE(lettersOf(*gGrid, word), QStringLiteral("RIGHTEOUSNESS"));
    // A usage of 0 at (1,1) shows that the path avoided the R.
    QCOMPARE(G::BoxUsage(*gGrid)(1, 1), int16_t(0));
    // The player's two directions are still set after the build.
    QCOMPARE(directions(*gGrid), (QList<int>{5, 7}));
}

void tst_Placement::mostSharedLettersChosenEvenly()
{
    // AB lies twice on the board, sharing both letters; A~ shares one letter.
    const QStringList rows{"AB~", "", "AB~", "", "A~"};
    setDirections(*gGrid, {5});
    gGrid->setMemorizeReductionFactor(7);
    drawVerse(fixture, *gGrid, QStringLiteral("AB"));
    QMap<int, int> chosenRow;
    for (int run = 0; run < 200; ++run) {
        // The board and traces are reset on every run, so each run chooses from the same rows of
        // letters.
        setBoard(*gGrid, rows);
        GG::VerseTraces(*gGrid).RemoveAll();
        GG::MemorizeGridLoad(*gGrid);
        ++chosenRow[verseTrace(1).HistogramY(1)];
    }
    // Only rows 1 and 3 are ever chosen: two shared letters beat the one letter that A~ in row 5
    // shares.
    QCOMPARE(chosenRow.keys(), (QList<int>{1, 3}));
    // With 200 runs an even choice puts row 1 near 100; the range 70 to 130 leaves room for
    // chance.
    QVERIFY2(chosenRow.value(1) > 70 && chosenRow.value(1) < 130, qPrintable(QString::number(chosenRow.value(1))));
}

void tst_Placement::repeatedWordSharesItsBoxes()
{
    emptyBoard(*gGrid);
    gGrid->setMemorizeReductionFactor(7);
    drawVerse(fixture, *gGrid, QStringLiteral("AB AB"));
    GG::MemorizeGridLoad(*gGrid);
    QCOMPARE(GG::VerseTraces(*gGrid).Count(), int16_t(2));
    // Both occurrences of AB take the same path, and each of its two boxes counts two uses.
    QCOMPARE(pathOf(verseTrace(1)), pathOf(verseTrace(2)));
    for (int16_t i = 1; i <= 2; ++i)
        QCOMPARE(G::BoxUsage(*gGrid)(verseTrace(1).HistogramX(i), verseTrace(1).HistogramY(i)), int16_t(2));
}

void tst_Placement::factorOneLeavesLongerWordsOut()
{
    emptyBoard(*gGrid);
    gGrid->setMemorizeReductionFactor(1);
    drawVerse(fixture, *gGrid, QStringLiteral("I am the way"));
    GG::MemorizeGridLoad(*gGrid);
    // All four words get a trace; only 'I' has a path (Index 1), and the rest have Index 0.
    QCOMPARE(GG::VerseTraces(*gGrid).Count(), int16_t(4));
    for (int16_t i = 1; i <= 4; ++i) {
        const clsWordTrace& trace = verseTrace(i);
        QCOMPARE(trace.Index(), int16_t(trace.Word() == QStringLiteral("I") ? 1 : 0));
    }
    QCOMPARE(directions(*gGrid), kAllDirections);
    // The outline shows the words left out in dark blue.
    QCOMPARE(w->txtSkeleton->Text(), QStringLiteral("- -- --- --- "));
    QCOMPARE(w->txtSkeleton->colorAt(0), forms::RGB(0, 0, 0));
    // Position 0 is the dash of 'I', black because it was placed; position 2 starts 'am', dark
    // blue because it was left out.
    QCOMPARE(w->txtSkeleton->colorAt(2), forms::RGB(0, 0, 192));
}

void tst_Placement::onlyRightAndDown()
{
    // A whole build from the start of the game to play.
    addVerses(fixture, {{"Love", "John 3:16", "For God so loved the world, that he gave his only begotten Son"}});
    chooseCategories(*gGrid, {QStringLiteral("Love")});
    // With directions 5 and 7 the loop below accepts only steps of (1,0) and (0,1).
    setDirections(*gGrid, {5, 7});
    gGrid->setMemorizeReductionFactor(7);
    w->chkStopShowing->setValue(true);
    gGrid->MemorizeStart();
    QVERIFY(GG::TimerOn(*gGrid));
    QCOMPARE(directions(*gGrid), (QList<int>{5, 7}));
    const int16_t n = GG::VerseTraces(*gGrid).Count();
    // The verse has 13 words and gets one trace for each, and the word count box shows the same
    // number.
    QCOMPARE(n, int16_t(13));
    QCOMPARE(w->txtWordCount->Text(), QStringLiteral("13"));
    BoardArray<int16_t> usage;
    for (int16_t i = 1; i <= n; ++i) {
        const clsWordTrace& trace = verseTrace(i);
        // A placed trace reads its word in upper case along its path; a trace left out reads
        // nothing.
        QCOMPARE(lettersOf(*gGrid, trace), trace.Index() ? trace.Word().toUpper() : QString());
        const QList<Box> path = pathOf(trace);
        for (int k = 0; k < path.size(); ++k) {
            ++usage(path[k].first, path[k].second);
            if (k == 0) continue;
            const Box step{int16_t(path[k].first - path[k - 1].first), int16_t(path[k].second - path[k - 1].second)};
            QVERIFY(step == Box(1, 0) || step == Box(0, 1));
        }
    }
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            // Each box's usage must equal the number of trace paths through it, and no box may
            // still hold ~ once play starts.
            QCOMPARE(G::BoxUsage(*gGrid)(x, y), usage(x, y));
            QVERIFY(G::Letters(*gGrid)(x, y) != QStringLiteral("~"));
        }
    // Play knows every verse word.
    QStringList verse = GG::OriginalOrder(*gGrid).mid(1);
    QStringList game = traceWords(*gGrid);
    verse.sort();
    game.sort();
    // Sorted, the trace words match the verse words, repeats included.
    QCOMPARE(game, verse);
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
    // The game is stopped so the running timer ends before cleanup.
    gGrid->GameStop();
}

void tst_Placement::stopConfirmedDuringBuild()
{
    addVerses(fixture, {{"Love", "1 John 4:8", "He that loveth not knoweth not God; for God is love."}});
    chooseCategories(*gGrid, {QStringLiteral("Love")});
    setDirections(*gGrid, {2, 4, 5, 7});
    gGrid->setMemorizeReductionFactor(4);
    // These are the vocabulary rows for the later word search; only 'grace' must come back after
    // the stop.
    fixture.execute(QStringLiteral("INSERT INTO KJV VALUES (41, 'grace'), (1, 'light');"));
    // The player clicks the stop panel as soon as the build yields, and confirms.
    QTimer::singleShot(0, [this] { emit w->pnlStopSearch->Click(); });
    gGrid->MemorizeStart();
    QCOMPARE(boxes->log().size(), std::size_t(1));
    QCOMPARE(boxes->log().front().text, QStringLiteral("Are you sure you want to stop processing?"));
    // The word whose search was running has no trace.
    QCOMPARE(GG::VerseTraces(*gGrid).Count(), int16_t(0));
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->pnlTimer->Visible());
    QVERIFY(!w->pnlProgress->Visible());
    QVERIFY(!w->pnlStopSearch->Visible());
    QVERIFY(!w->txtWord->Enabled());
    QVERIFY(w->cmdExit->Enabled());
    // The player's directions are restored even though the build was cut short.
    QCOMPARE(directions(*gGrid), (QList<int>{2, 4, 5, 7}));
    // WordList still holds the patterns of the interrupted word.
    QVERIFY(tableWords(QStringLiteral("WordList")).join(QString()).contains(u'~'));
    // A word search afterwards has the vocabulary of the selected books again.
    gGrid->SearchStart();
    // SearchStart rebuilds WordList, so the pattern rows are gone and only 'grace' is listed.
    QCOMPARE(tableWords(QStringLiteral("WordList")), QStringList{"grace"});
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

QTEST_MAIN(tst_Placement)
#include "tst_Placement.moc"
