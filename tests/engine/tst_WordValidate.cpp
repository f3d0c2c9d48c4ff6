// Play of the word search: the words the player enters, their rejections and
// scores, the random word not found yet, and the end of the game.
#include "GameFixture.h"
#include "Random.h"

#include <QTimer>

class tst_WordValidate : public GameTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wordScore_data();
    void wordScore();
    void entriesOfAGame();
    void wordsFoundBar_data();
    void wordsFoundBar();
    void stopListsMissedWords();
    void randomWord();
    void tracedByBoxClicks();
    void emptyLetterTakesNoClick();

private:
    QString message() const { return w->pnlMessage->Visible() ? w->pnlMessage->Caption() : QString(); }

};

void tst_WordValidate::init()
{
    openMainWindow(5);
}

void tst_WordValidate::cleanup() { closeMainWindow(); }

void tst_WordValidate::wordScore_data()
{
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("bonusScore");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("score");
    QTest::newRow("SIN at 180 s") << 180 << 0 << "SIN" << 32;
    QTest::newRow("SIN at 3599 s with 10") << 3599 << 10 << "SIN" << 30;
    QTest::newRow("lower case alike") << 180 << 0 << "sin" << 32;
    // Two letters earn no length bonus: (0.065 + 0.06) * 100 at the longest limit.
    QTest::newRow("IN at 3599 s") << 3599 << 0 << "IN" << 12;
}

void tst_WordValidate::wordScore()
{
    QFETCH(int, timeLimit);
    QFETCH(int, bonusScore);
    QFETCH(QString, word);
    QFETCH(int, score);
    // S 0.065, I and N 0.07, the most frequent letter 0.13.
    auto& d = G::Distribution(*gGrid);
    d.fill(0);
    for (std::size_t k = 1; k <= 26; ++k) {
        const int step = k == 19 ? 650 : (k == 9 || k == 14) ? 700 : 0;
        d[k] = int16_t(d[k - 1] + step);
    }
    GG::MaxFrequency(*gGrid) = 0.13f;
    gGrid->setTimeMax(3599);
    gGrid->setTimeLimit(int16_t(timeLimit));
    gGrid->setBonusScore(int16_t(bonusScore));
    QCOMPARE(int(GG::WordScore(*gGrid, word)), score);
}

void tst_WordValidate::entriesOfAGame()
{
    startWordSearch(*w, true);
    if (QTest::currentTestFailed()) return;
    // A's are the only letters and so score nothing; make each worth 0.1.
    GG::MaxFrequency(*gGrid) = 1.1f;
    const int16_t scoreAAA = GG::WordScore(*gGrid, QStringLiteral("aaa"));
    QVERIFY(scoreAAA > 0);

    gGrid->WordValidate(QStringLiteral("AB"));
    QCOMPARE(message(), QStringLiteral("Word must have at least 3 letters"));
    gGrid->WordValidate(QStringLiteral("ABC"));
    QCOMPARE(message(), QStringLiteral("Invalid Word"));
    QCOMPARE(w->txtWordsFound->Text(), QStringLiteral("0"));

    // Blanks around it and any case: the word as typed.
    w->txtWord->setText(QStringLiteral(" aaa "));
    gGrid->WordValidate(w->txtWord->Text());
    QCOMPARE(message(), QStringLiteral("aaa = %1").arg(scoreAAA));
    QCOMPARE(w->txtWordsFound->Text(), QStringLiteral("1"));
    QCOMPARE(w->pnlWordsFound->FloodPercent(), 33);
    QCOMPARE(w->lstWordsFound->List(0), QStringLiteral("aaa"));
    QCOMPARE(w->lblScore->Caption(), QString::number(scoreAAA));
    QCOMPARE(w->txtWord->Text(), QString());
    QCOMPARE(gBonus->Points(), int16_t(1));
    QCOMPARE(GG::Printed(*gGrid), QList<bool>({false, false, true, false}));
    // Its path (1,1)..(3,1) is used by AAAA alone now.
    QCOMPARE(G::BoxUsage(*gGrid)(3, 1), int16_t(1));
    QCOMPARE(G::BoxUsage(*gGrid)(1, 1), int16_t(2));
    QCOMPARE(tableWords(QStringLiteral("UserWordsFound")), QStringList({QStringLiteral("aaa")}));

    gGrid->WordValidate(QStringLiteral("AAA"));
    QCOMPARE(message(), QStringLiteral("Duplicate Word"));
    QCOMPARE(w->txtWordsFound->Text(), QStringLiteral("1"));
    QCOMPARE(w->lblScore->Caption(), QString::number(scoreAAA));

    // The search has no minimum length: a short word of the game counts.
    gGrid->WordValidate(QStringLiteral("AA"));
    QCOMPARE(w->txtWordsFound->Text(), QStringLiteral("2"));
    QCOMPARE(w->lblScore->Caption(), QString::number(scoreAAA + GG::WordScore(*gGrid, QStringLiteral("AA"))));
    QVERIFY(GG::TimerOn(*gGrid));
    QVERIFY(boxes->log().empty());

    // The last word ends the game with the congratulation, and the game's end
    // opens the high-score window (closed here as soon as it is up).
    bool highScoresShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* form = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
            form && form->objectName() == QLatin1String("frmHighScores")) {
            highScoresShown = true;
            form->Unload();
        }
    });
    closer.start(20);
    gGrid->WordValidate(QStringLiteral("AAAA"));
    closer.stop();
    QVERIFY(highScoresShown);
    QCOMPARE(w->txtWordsFound->Text(), QStringLiteral("3"));
    QCOMPARE(w->pnlWordsFound->FloodPercent(), 100);
    QCOMPARE(boxes->log().size(), std::size_t(1));
    QCOMPARE(boxes->log().front().title, QStringLiteral("W O W !!!"));
    QCOMPARE(boxes->log().front().text, QStringLiteral("Congratulations!\r\n\r\nYou found all of the words!"));
    QCOMPARE(boxes->log().front().icon, int(rt::vbExclamation));
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->Timer1->Enabled());
    QVERIFY(!w->txtWord->Enabled());
    QVERIFY(!w->pnlMessage->Visible());
    QVERIFY(!w->pnlWordsNotFound->Visible());
    QCOMPARE(w->lstWordsNotFound->ListCount(), 0);
    QCOMPARE(gBonus->Points(), int16_t(0));
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_WordValidate::wordsFoundBar_data()
{
    QTest::addColumn<QString>("foundBefore");
    QTest::addColumn<QString>("wordCount");
    QTest::addColumn<int>("percent");
    QTest::newRow("1 of 170") << "0" << "170" << 1;
    QTest::newRow("2 of 3") << "1" << "3" << 67;
    QTest::newRow("1 of 200, a half down to even") << "0" << "200" << 0;
    QTest::newRow("3 of 200, a half up to even") << "2" << "200" << 2;
    QTest::newRow("199 of 200, a half up to even") << "198" << "200" << 100;
}

// The bar shows the found share rounded to the nearest percent, as the verse
// build's bar does, not cut off.
void tst_WordValidate::wordsFoundBar()
{
    QFETCH(QString, foundBefore);
    QFETCH(QString, wordCount);
    QFETCH(int, percent);
    startWordSearch(*w, true);
    if (QTest::currentTestFailed()) return;
    w->txtWordsFound->setText(foundBefore);
    w->txtWordCount->setText(wordCount);
    gGrid->WordValidate(QStringLiteral("aaa"));
    QCOMPARE(w->txtWordsFound->Text(), QString::number(foundBefore.toInt() + 1));
    QCOMPARE(w->pnlWordsFound->FloodPercent(), percent);
    QVERIFY(GG::TimerOn(*gGrid));
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_WordValidate::stopListsMissedWords()
{
    startWordSearch(*w, true);
    if (QTest::currentTestFailed()) return;
    // Entered in lower case, the game's AA is not missed.
    gGrid->WordValidate(QStringLiteral("aa"));
    gGrid->GameStop();
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->Timer1->Enabled());
    QCOMPARE(w->shpFlash->DrawMode(), 11);
    QVERIFY(!w->txtWord->Enabled());
    QVERIFY(!w->cmdStop->Visible());
    QCOMPARE(w->lstWordsNotFound->ListCount(), 2);
    QCOMPARE(w->lstWordsNotFound->List(0), QStringLiteral("aaa"));
    QCOMPARE(w->lstWordsNotFound->List(1), QStringLiteral("AAAA"));
    QVERIFY(w->pnlWordsNotFound->Visible());
    QVERIFY(!w->pnlTimer->Visible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cmdOK));
    QVERIFY(boxes->log().empty());
    // A second stop changes nothing.
    w->lstWordsNotFound->Clear();
    gGrid->GameStop();
    QCOMPARE(w->lstWordsNotFound->ListCount(), 0);
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_WordValidate::randomWord()
{
    GG::OriginalOrder(*gGrid) = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    GG::Printed(*gGrid) = {false, false, false, false};
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) seen.insert(gGrid->RandomWord());
    QCOMPARE(seen, QSet<QString>({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // One word left: always that one.
    GG::Printed(*gGrid) = {false, true, false, true};
    for (int i = 0; i < 20; ++i) QCOMPARE(gGrid->RandomWord(), QStringLiteral("B"));
    GG::Printed(*gGrid) = {false, true, true, true};
    QCOMPARE(GG::RandomWordIndex(*gGrid), int16_t(-1));
    QCOMPARE(gGrid->RandomWord(), QString());
}

void tst_WordValidate::tracedByBoxClicks()
{
    startWordSearch(*w, true);
    if (QTest::currentTestFailed()) return;
    // Along the enabled direction the trace grows; a box off it is refused.
    w->cmdBox_Click(gGrid->GridIndex(1, 1));
    w->cmdBox_Click(gGrid->GridIndex(2, 1));
    w->cmdBox_Click(gGrid->GridIndex(2, 2));
    QCOMPARE(w->txtWord->Text(), QStringLiteral("AA"));
    w->cmdBox_Click(gGrid->GridIndex(3, 1));
    QCOMPARE(w->txtWord->Text(), QStringLiteral("AAA"));
    // The middle box changes nothing; the last one is taken back.
    w->cmdBox_Click(gGrid->GridIndex(2, 1));
    QCOMPARE(w->txtWord->Text(), QStringLiteral("AAA"));
    w->cmdBox_Click(gGrid->GridIndex(3, 1));
    QCOMPARE(w->txtWord->Text(), QStringLiteral("AA"));
    QVERIFY(G::BoxHighlight(*gGrid)(2, 1));
    QVERIFY(!G::BoxHighlight(*gGrid)(3, 1));
    gGrid->WordValidate(w->txtWord->Text());
    QCOMPARE(w->txtWordsFound->Text(), QStringLiteral("1"));
    QVERIFY(!G::BoxHighlight(*gGrid)(1, 1));
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_WordValidate::emptyLetterTakesNoClick()
{
    startWordSearch(*w, true);
    if (QTest::currentTestFailed()) return;
    // The letter draw of box (2, 1) came up empty.
    G::Letters(*gGrid)(2, 1) = QString();
    w->cmdBox_Click(gGrid->GridIndex(1, 1));
    w->cmdBox_Click(gGrid->GridIndex(2, 1));
    QCOMPARE(w->txtWord->Text(), QStringLiteral("A"));
    QCOMPARE(gGrid->mWordTrace.Index(), int16_t(1));
    QVERIFY(!G::BoxHighlight(*gGrid)(2, 1));
    // Nor does it start a trace.
    w->picBackground_MouseDown(2, 0, 0, 0);
    w->cmdBox_Click(gGrid->GridIndex(2, 1));
    QCOMPARE(w->txtWord->Text(), QString());
    QCOMPARE(gGrid->mWordTrace.Index(), int16_t(0));
    QVERIFY(!G::BoxHighlight(*gGrid)(2, 1));
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

QTEST_MAIN(tst_WordValidate)
#include "tst_WordValidate.moc"
