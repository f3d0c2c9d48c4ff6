// The verse of a memorisation game: the draw from the chosen categories, the
// split into words and outline entries, the shuffle, and the start with no
// category chosen.
#include "GameFixture.h"
#include "Random.h"

// Each test opens main window 5 in init and closes it in cleanup, so none of them carries game
// state into the next; gGrid, w, boxes and fixture come from GameTest.
class tst_Verse : public GameTest {
    Q_OBJECT

private slots:
    void init() { openMainWindow(5); }
    void cleanup() { closeMainWindow(); }

    void noCategoryChosen();
    void categoryMatchedExactly_data();
    void categoryMatchedExactly();
    void identicalRowsCountOnce();
    void wordsInVerseOrderAndShuffled();
    void tokensWithoutLettersJoinAWord_data();
    void tokensWithoutLettersJoinAWord();
    void verseNameOrMystery_data();
    void verseNameOrMystery();
    void lineBreaksEndWords_data();
    void lineBreaksEndWords();
    void longVerse_data();
    void longVerse();
    void longVersePlays();

private:
    // A distinct word of letters only for each number: "wab", "wac", ...
    static QString letterWord(int i, int length = 0)
    {
        // The number is written in base 26, lowest digit first, one letter per digit: 0 gives
        // "wa", 1 gives "wb", 27 gives "wbb"; the words are then padded with 'x' up to length, so
        // letterWord(0, 5) is "waxxx".
        QString word = QStringLiteral("w");
        do {
            word += QChar(u'a' + i % 26);
            i /= 26;
        } while (i > 0);
        while (word.size() < length) word += u'x';
        return word;
    }
    static QStringList letterWords(int count, int length = 0)
    {
        QStringList words;
        for (int i = 0; i < count; ++i) words << letterWord(i, length);
        return words;
    }
    static QStringList entries(const forms::ListBox& list)
    {
        QStringList words;
        // Reads the visible items 0 to ListCount() - 1, so the result is in list order.
        for (int i = 0; i < list.ListCount(); ++i) words << list.List(i);
        return words;
    }
    // The names of the verses drawn in so many draws.
    QMap<QString, int> draws(int count)
    {
        QMap<QString, int> drawn;
        for (int i = 0; i < count; ++i) {
            GG::drawVerse(*gGrid);
            // Index 0 of ScriptureWords is an empty entry, so a size over 1 means a verse with
            // words was drawn; draws that found nothing are not counted, which is how a category
            // with no verses yields an empty map.
            if (G::ScriptureWords(*gGrid).size() > 1) ++drawn[GG::CurrentVerseName(*gGrid)];
        }
        return drawn;
    }
};

void tst_Verse::noCategoryChosen()
{
    // No query is made: a missing table would be reported.
    fixture.execute(QStringLiteral("DROP TABLE Verses"));
    chooseCategories(*gGrid, {});
    gGrid->MemorizeStart();
    // Exactly one message box: the no-words message, with the missing categories as its first
    // reason.
    QCOMPARE(boxes->log().size(), std::size_t(1));
    const rt::MsgBoxRecord& box = boxes->log().front();
    QCOMPARE(box.title, QStringLiteral("Game Message"));
    QVERIFY(box.text.startsWith(QStringLiteral("There were no valid words found in the game grid.\r\n")));
    QVERIFY(box.text.contains(QStringLiteral("\r\n    1.  No Scripture categories have been selected.\r\n")));
    QCOMPARE(w->cmdVerses->ForeColor(), forms::RGB(255, 0, 0));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cmdVerses));
    QVERIFY(GG::NoWordsFound(*gGrid));
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->pnlTimer->Visible());
    QVERIFY(!w->txtWord->Enabled());
    QVERIFY(w->cmdExit->Enabled());
    QVERIFY(!w->pnlStopSearch->Visible());
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_Verse::categoryMatchedExactly_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("verses");
    QTest::newRow("apostrophe") << QStringLiteral("God's") << QStringList{"G 1", "G 2"};
    QTest::newRow("double quotes") << QStringLiteral("Say \"Amen\"") << QStringList{"S 1"};
    // The category text holds quotes and an OR clause; only a verse with exactly this category may
    // be drawn, and none has it.
    QTest::newRow("quote that would end a literal") << QStringLiteral("x' OR 'a'='a") << QStringList{};
}

void tst_Verse::categoryMatchedExactly()
{
    QFETCH(QString, category);
    QFETCH(QStringList, verses);
    // "God's love" and "Grace" share a prefix or word with the chosen categories and must not be
    // drawn, so matching is neither by prefix nor by part.
    addVerses(fixture, {{"God's", "G 1", "grace and peace"},
                        {"God's", "G 2", "mercy"},
                        {"God's love", "L 1", "love one another"},
                        {"Say \"Amen\"", "S 1", "amen"},
                        {"Grace", "X 1", "by grace"}});
    chooseCategories(*gGrid, {category});
    // With two matching verses, the chance that 40 draws miss one is 2 × 0.5^40, so every matching
    // verse shows up.
    const QMap<QString, int> drawn = draws(40);
    // QMap keys come back sorted, so the expected lists are given in sorted order.
    QCOMPARE(drawn.keys(), verses);
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_Verse::identicalRowsCountOnce()
{
    // A and its copy are one row of the draw: A and B each come about half the time.
    addVerses(fixture, {{"Faith", "A", "walk by faith"}, {"Faith", "A", "walk by faith"}, {"Faith", "B", "have faith"}});
    // "Hope" has no rows and adds nothing to the draw.
    chooseCategories(*gGrid, {QStringLiteral("Faith"), QStringLiteral("Hope")});
    const QMap<QString, int> drawn = draws(400);
    QCOMPARE(drawn.value("A") + drawn.value("B"), 400);
    // Over 400 draws of two equal rows, A's count has a mean of 200 and a standard deviation of
    // 10; 160 to 240 allows four deviations either way.
    QVERIFY2(drawn.value("A") > 160 && drawn.value("A") < 240, qPrintable(QString::number(drawn.value("A"))));
}

void tst_Verse::wordsInVerseOrderAndShuffled()
{
    const QStringList words{"In", "the", "beginning", "God", "created"};
    rt::seedRandom(21);
    drawVerse(fixture, *gGrid, QStringLiteral("In the beginning, God created"));
    // The next random value after the draw marks how many values the draw used.
    const double next = rt::Rnd();
    // OriginalOrder keeps the verse's order with punctuation stripped, after the empty entry at
    // index 0.
    QCOMPARE(GG::OriginalOrder(*gGrid), QStringList{""} + words);
    QCOMPARE(GG::Printed(*gGrid), QList<bool>(6, false));
    // Entries keep the punctuation and one blank after each word, so joined they give back the
    // verse.
    QCOMPARE(G::ScriptureWordsPunct(*gGrid), (QStringList{"", "In ", "the ", "beginning, ", "God ", "created "}));
    QCOMPARE(GG::CurrentVerseName(*gGrid), QStringLiteral("Test 1:1"));
    QStringList shuffled = G::ScriptureWords(*gGrid).mid(1);
    // With seed 21 the shuffle does not leave the words in verse order; the sort below shows no
    // word was lost or doubled.
    QVERIFY(shuffled != words);
    shuffled.sort(Qt::CaseInsensitive);
    QStringList sorted = words;
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(shuffled, sorted);
    // One draw for the row, then two for each of the 5 x 5 swaps.
    rt::seedRandom(21);
    // Reseeding and using 51 values must reach the same next value, so the draw used exactly 1 + 2
    // × 25 values.
    for (int i = 0; i < 1 + 2 * 25; ++i) rt::Rnd();
    QCOMPARE(rt::Rnd(), next);
}

void tst_Verse::tokensWithoutLettersJoinAWord_data()
{
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QStringList>("entries");
    // A token with no letters joins the word before it; with no word before it, it joins the next
    // one.
    QTest::newRow("number at the end") << QStringLiteral("Jesus wept. 35") << QStringList{"Jesus ", "wept. 35 "};
    QTest::newRow("dash in the middle") << QStringLiteral("Lord - hear") << QStringList{"Lord - ", "hear "};
    QTest::newRow("leading dash, a word of two") << QStringLiteral("-- Lord's 7 hand")
                                                 << QStringList{"", "-- Lord's 7 ", "hand "};
}

void tst_Verse::tokensWithoutLettersJoinAWord()
{
    QFETCH(QString, verse);
    QFETCH(QStringList, entries);
    drawVerse(fixture, *gGrid, verse);
    // Entry x belongs to word x, and the outline holds every token.
    QCOMPARE(G::ScriptureWordsPunct(*gGrid), QStringList{""} + entries);
    QCOMPARE(G::ScriptureWordsPunct(*gGrid).size(), GG::OriginalOrder(*gGrid).size());
    // Joined, the entries give the verse with one blank at the end: no token is dropped or
    // repeated.
    QCOMPARE(entries.join(QString()), verse + u' ');
    // The in-grid messages keep such a token in an entry of its own.
    G::MemorizeGetVerseWords(*gGrid, QStringLiteral("Jesus wept. 35"));
    QCOMPARE(G::ScriptureWordsPunct(*gGrid), (QStringList{"", "Jesus ", "wept. ", "35 "}));
}

void tst_Verse::verseNameOrMystery_data()
{
    QTest::addColumn<bool>("showVerse");
    QTest::addColumn<QString>("inPlay");
    QTest::newRow("shown") << true << QStringLiteral("John 11:35");
    // With the verse hidden, play shows "Mystery Verse"; after GameStop the real name is shown
    // either way.
    QTest::newRow("not shown") << false << QStringLiteral("Mystery Verse");
}

void tst_Verse::verseNameOrMystery()
{
    QFETCH(bool, showVerse);
    QFETCH(QString, inPlay);
    addVerses(fixture, {{"Short", "John 11:35", "Jesus wept."}});
    chooseCategories(*gGrid, {QStringLiteral("Short")});
    gGrid->setShowVerse(showVerse);
    w->chkStopShowing->setValue(true);
    gGrid->MemorizeStart();
    QVERIFY(GG::TimerOn(*gGrid));
    QCOMPARE(w->pnlSkeleton->Caption(), inPlay);
    QCOMPARE(w->pnlSkeleton->ForeColor(), forms::RGB(0, 0, 0));
    QCOMPARE(w->pnlBonusScore->Caption(), QStringLiteral("Score Bonus:  10"));
    QCOMPARE(w->txtWordCount->Text(), QStringLiteral("2"));
    // The game's name in the high-score table is the memorisation game's.
    QVERIFY(gGrid->GridGameName().endsWith(QStringLiteral(" - Memorize")));
    gGrid->GameStop();
    QCOMPARE(w->pnlSkeleton->Caption(), QStringLiteral("John 11:35"));
    QCOMPARE(w->txtSkeleton->Text(), QStringLiteral("Jesus wept. "));
    // Missed words are listed without their punctuation, in verse order.
    QCOMPARE(entries(*w->lstWordsNotFound), (QStringList{"Jesus", "wept"}));
}

void tst_Verse::lineBreaksEndWords_data()
{
    QTest::addColumn<QString>("verse");
    // Each kind of line break ends a word, including blanks around a CR LF and the Unicode
    // paragraph separator.
    QTest::newRow("CR LF") << QStringLiteral("Jesus wept.\r\nThen said");
    QTest::newRow("LF") << QStringLiteral("Jesus wept.\nThen said");
    QTest::newRow("CR") << QStringLiteral("Jesus wept.\rThen said");
    QTest::newRow("blank and CR LF") << QStringLiteral("Jesus wept. \r\n Then said");
    QTest::newRow("paragraph separator") << (QStringLiteral("Jesus wept.") + QChar(0x2029) + QStringLiteral("Then said"));
}

void tst_Verse::lineBreaksEndWords()
{
    // A verse stored with line breaks (pasted, or from another program).
    QFETCH(QString, verse);
    drawVerse(fixture, *gGrid, verse);
    QCOMPARE(GG::OriginalOrder(*gGrid), (QStringList{"", "Jesus", "wept", "Then", "said"}));
    // A break becomes a single blank in the entry, as "wept. " shows, with no empty entry for the
    // break.
    QCOMPARE(G::ScriptureWordsPunct(*gGrid), (QStringList{"", "Jesus ", "wept. ", "Then ", "said "}));
}

void tst_Verse::longVerse_data()
{
    // Verses the editor does not write but the database holds.
    QTest::addColumn<QStringList>("words");
    QTest::newRow("182 words") << letterWords(182);
    // 32,800 characters in one word is past 32,767, the largest 16-bit signed value.
    QTest::newRow("over 32,767 characters") << QStringList{QString(32800, u'a'), QStringLiteral("end")};
    // 400 words of 99 letters plus 399 blanks make 39,600 + 399 = 39,999 characters.
    QTest::newRow("400 words, 39,999 characters") << letterWords(400, 99);
}

void tst_Verse::longVerse()
{
    QFETCH(QStringList, words);
    const QString verse = words.join(u' ');
    drawVerse(fixture, *gGrid, verse);
    // No message box may appear; on failure the fixture log is printed to show what went wrong.
    QVERIFY2(boxes->log().empty(), qPrintable(fixture.log()));
    QCOMPARE(GG::OriginalOrder(*gGrid), QStringList{""} + words);
    QCOMPARE(G::ScriptureWordsPunct(*gGrid).join(QString()), verse + u' ');
    QStringList shuffled = G::ScriptureWords(*gGrid).mid(1);
    shuffled.sort();
    words.sort();
    // Both lists are sorted, so this compares which words there are and ignores the shuffle.
    QCOMPARE(shuffled, words);
}

void tst_Verse::longVersePlays()
{
    // A verse of 182 words opens a game of 182 words.
    const QStringList words = letterWords(182);
    addVerses(fixture, {{"Long", "Long 1:1", words.join(u' ')}});
    chooseCategories(*gGrid, {QStringLiteral("Long")});
    w->chkStopShowing->setValue(true);
    gGrid->MemorizeStart();
    QVERIFY2(boxes->log().empty(), qPrintable(fixture.log()));
    QVERIFY(GG::TimerOn(*gGrid));
    // The word count shows every word of the verse; none is cut off by its length.
    QCOMPARE(w->txtWordCount->Text(), QStringLiteral("182"));
    gGrid->GameStop();
}

QTEST_MAIN(tst_Verse)
#include "tst_Verse.moc"
