// The verse outline: the masks during the build and in play, the words left
// out of the board in dark blue, the green bonus word and its score bonus,
// and the reveal at the end with the missed words in red.
#include "GameFixture.h"

namespace {

// The colour of each character of the outline: k black, b dark blue, g green, r red.
QString colours(forms::RichTextBox& outline)
{
    QString map;
    for (int i = 0; i < outline.Text().size(); ++i) {
        const int c = outline.colorAt(i);
        map += c == forms::RGB(0, 0, 0)       ? u'k'
               : c == forms::RGB(0, 0, 192)   ? u'b'
               : c == forms::RGB(0, 255, 0)   ? u'g'
               : c == forms::RGB(255, 0, 0)   ? u'r'
                                              : u'?';
    }
    return map;
}

// A colour map from runs: "k3 b2" is "kkkbb".
QString runs(const QString& spec)
{
    QString map;
    for (const QString& run : spec.split(u' ')) map += QString(run.mid(1).toInt(), run.at(0));
    return map;
}

} // namespace

class tst_Outline : public GameTest {
    Q_OBJECT

private slots:
    void init() { openMainWindow(9); }
    void cleanup() { closeMainWindow(); }

    void duringTheBuild();
    void inPlay();
    void wordsLeftOut_data();
    void wordsLeftOut();
    void repeatedWordColours_data();
    void repeatedWordColours();
    void bonusWordsInVerseOrder();
    void repeatedWord();
    void allFoundLeavesNoBonusWord();
    void reveal();

private:
    // The verse drawn, with one trace per word in verse order: a path of one
    // box, or none (Index 0) for the words left out of the board (each
    // occurrence of the words in leftOut, or the words marked "-" in placed,
    // one "+" or "-" a word). Play's traces are the same.
    void setVerse(const QString& verse, const QStringList& leftOut = {}, const QString& placed = {})
    {
        drawVerse(fixture, *gGrid, verse);
        GG::VerseTraces(*gGrid).RemoveAll();
        gGrid->mWordTraces.RemoveAll();
        const QStringList words = GG::OriginalOrder(*gGrid).mid(1);
        for (int i = 0; i < words.size(); ++i) {
            const QString& word = words.at(i);
            const bool out = leftOut.contains(word) || placed.mid(i, 1) == u"-";
            clsWordTrace trace = out ? makeTrace(word) : makeTrace(word, {{1, 1}});
            trace.setWord(word); // as the build names a placed trace
            GG::VerseTraces(*gGrid).Add(trace, true);
            gGrid->mWordTraces.Add(trace, true);
        }
        GG::BonusWordIndex(*gGrid) = 0;
    }
    QString outline() const { return w->txtSkeleton->Text(); }
};

void tst_Outline::duringTheBuild()
{
    setVerse(QStringLiteral("In the beginning, God created"));
    // Only God placed so far: the others are blanks, God its mask.
    GG::VerseTraces(*gGrid).RemoveAll();
    GG::VerseTraces(*gGrid).Add(makeTrace(QStringLiteral("God"), {{1, 1}}), true);
    gGrid->setBonusScore(30);
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("God"), true);
    QCOMPARE(outline(), QString(18, u' ') + QStringLiteral("--- ") + QString(8, u' '));
    QCOMPARE(GG::Printed(*gGrid), (QList<bool>{false, false, false, false, true, false}));
    // The build leaves the score bonus alone.
    QCOMPARE(gGrid->BonusScore(), int16_t(30));
}

void tst_Outline::inPlay()
{
    setVerse(QStringLiteral("In the beginning, God created"));
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("god"), false);
    QCOMPARE(outline(), QStringLiteral("-- --- ---------, God ------- "));
    QCOMPARE(colours(*w->txtSkeleton), runs("k30"));
    // God was not the bonus word.
    QCOMPARE(gGrid->BonusScore(), int16_t(10));
}

void tst_Outline::wordsLeftOut_data()
{
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QString>("colours");
    QTest::newRow("a word") << QStringLiteral("In the beginning") << QStringList{"the"} << runs("k3 b3 k11");
    // The token's entry stands at its last word: colouring 's' colours 'Lord'.
    QTest::newRow("second word of a token") << QStringLiteral("Lord's hand") << QStringList{"s"}
                                            << runs("b4 k8");
    QTest::newRow("first word of a token") << QStringLiteral("Lord's hand") << QStringList{"Lord"}
                                           << runs("k12");
    QTest::newRow("after a number") << QStringLiteral("Jesus wept. 35 amen") << QStringList{"amen"}
                                    << runs("k15 b4 k1");
    QTest::newRow("after a leading dash") << QStringLiteral("- Lord - hear") << QStringList{"Lord", "hear"}
                                          << runs("k2 b4 k3 b4 k1");
    QTest::newRow("repeated word left out twice") << QStringLiteral("the way the truth") << QStringList{"the"}
                                                  << runs("b3 k5 b3 k7");
    QTest::newRow("after a line break") << QStringLiteral("In the\r\nbeginning God") << QStringList{"God"}
                                        << runs("k17 b3 k1");
    QTest::newRow("after two line breaks") << QStringLiteral("Jesus\r\nwept.\r\nThen said") << QStringList{"said"}
                                           << runs("k17 b4 k1");
}

void tst_Outline::repeatedWordColours_data()
{
    // One "+" (placed) or "-" (left out) a verse word; the k-th trace of a
    // word is its k-th occurrence, as the build places and marks them.
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QString>("placed");
    QTest::addColumn<QString>("colours");
    QTest::newRow("first placed, second left out") << QStringLiteral("the way the truth") << QStringLiteral("++-+")
                                                   << runs("k8 b3 k7");
    QTest::newRow("first left out, second placed") << QStringLiteral("the way the truth") << QStringLiteral("-+++")
                                                   << runs("b3 k15");
    QTest::newRow("in another case, in a token") << QStringLiteral("by hearing, and Hearing by")
                                                 << QStringLiteral("+++-+") << runs("k16 b7 k4");
}

void tst_Outline::repeatedWordColours()
{
    QFETCH(QString, verse);
    QFETCH(QString, placed);
    QFETCH(QString, colours);
    setVerse(verse, {}, placed);
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("JunkString"), false);
    QCOMPARE(::colours(*w->txtSkeleton), colours);
    // The build's outline, its words marked in that order.
    for (int i = 1; i < GG::Printed(*gGrid).size(); ++i) GG::Printed(*gGrid)[i] = true;
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("JunkString"), true);
    QCOMPARE(::colours(*w->txtSkeleton), colours);
}

void tst_Outline::wordsLeftOut()
{
    QFETCH(QString, verse);
    QFETCH(QStringList, leftOut);
    QFETCH(QString, colours);
    setVerse(verse, leftOut);
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("JunkString"), false);
    QCOMPARE(::colours(*w->txtSkeleton), colours);
    // The build colours from its own traces the same way.
    gGrid->mWordTraces.RemoveAll();
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("JunkString"), true);
    QCOMPARE(::colours(*w->txtSkeleton), colours);
    QCOMPARE(w->txtSkeleton->SelLength(), 0);
}

void tst_Outline::bonusWordsInVerseOrder()
{
    gGrid->setBonusSequence(1);
    setVerse(QStringLiteral("In the beginning"));
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("JunkString"), false);
    gGrid->MemorizeBonusWordNew();
    QCOMPARE(GG::BonusWordIndex(*gGrid), int16_t(1));
    QCOMPARE(colours(*w->txtSkeleton), runs("g2 k15"));
    // In found: the bonus grows to 20, and 'the' is the next bonus word.
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("IN"), false);
    gGrid->MemorizeBonusWordNew();
    QCOMPARE(w->pnlBonusScore->Caption(), QStringLiteral("Score Bonus:  20"));
    QCOMPARE(GG::BonusWordIndex(*gGrid), int16_t(2));
    QCOMPARE(outline(), QStringLiteral("In --- --------- "));
    QCOMPARE(colours(*w->txtSkeleton), runs("k3 g3 k11"));
    // 'beginning' found instead of 'the': back to 10.
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("beginning"), false);
    QCOMPARE(gGrid->BonusScore(), int16_t(10));
}

void tst_Outline::repeatedWord()
{
    setVerse(QStringLiteral("the way the truth"));
    // The second 'the' is the bonus word: finding 'the' marks it, not the first.
    GG::BonusWordIndex(*gGrid) = 3;
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("the"), false);
    QCOMPARE(GG::Printed(*gGrid), (QList<bool>{false, false, false, true, false}));
    QCOMPARE(outline(), QStringLiteral("--- --- the ----- "));
    // Without it the first occurrence not found yet is marked.
    GG::BonusWordIndex(*gGrid) = 0;
    gGrid->MemorizeDisplayVerseWord(QStringLiteral("THE"), false);
    QCOMPARE(GG::Printed(*gGrid), (QList<bool>{false, true, false, true, false}));
}

void tst_Outline::allFoundLeavesNoBonusWord()
{
    for (int16_t sequence : {1, 2}) {
        gGrid->setBonusSequence(sequence);
        setVerse(QStringLiteral("Jesus wept"));
        for (const char* word : {"Jesus", "wept"}) gGrid->MemorizeDisplayVerseWord(QString::fromLatin1(word), false);
        GG::BonusWordIndex(*gGrid) = 2;
        gGrid->MemorizeBonusWordNew();
        QCOMPARE(GG::BonusWordIndex(*gGrid), int16_t(0));
        QVERIFY(!colours(*w->txtSkeleton).contains(u'g'));
    }
}

void tst_Outline::reveal()
{
    // 'beginning' and 'created' were left out of the board; the player found
    // In, God and created (typed), and missed 'the' and 'beginning'.
    setVerse(QStringLiteral("In the beginning, God created"), {"beginning", "created"});
    gGrid->setBonusSequence(1);
    for (const char* word : {"In", "God", "created"}) {
        gGrid->MemorizeDisplayVerseWord(QString::fromLatin1(word), false);
        gGrid->MemorizeBonusWordNew();
    }
    QCOMPARE(colours(*w->txtSkeleton), runs("k3 g3 k1 b9 k6 b7 k1"));
    GG::MemorizeHighlightVerse(*gGrid);
    QCOMPARE(outline(), QStringLiteral("In the beginning, God created "));
    QCOMPARE(colours(*w->txtSkeleton), runs("k3 r3 k1 r9 k6 b7 k1"));
    QCOMPARE(GG::Printed(*gGrid), (QList<bool>{false, true, true, true, true, true}));
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

QTEST_MAIN(tst_Outline)
#include "tst_Outline.moc"
