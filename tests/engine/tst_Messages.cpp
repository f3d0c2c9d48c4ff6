// The message bar and the in-grid messages: the split into tokens, the row
// packing, and the dissolve into the boxes.
#include "EngineFixture.h"
#include "Random.h"
#include "Text.h"

// Each test gets a freshly reset fixture and an engine started on a test main window. Cleanup
// fails the test if any error box was shown.
class tst_Messages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void messageBar_data();
    void messageBar();
    void countDown();
    void split_data();
    void split();
    void packing_data();
    void packing();
    void everyMessageFits();
    void longCellNeverShown();
    void rowsPastTheBoardDropped();
    void dissolve();

private:
    // The rows a message packs into, from the left, one row apart from row 1.
    QStringList packed(int index)
    {
        BoardArray<QString> letters;
        BoardArray<bool> flags;
        // The arguments after the message number are read here as left alignment, a flag, start
        // row 1 and a row step of 1. The call in rowsPastTheBoardDropped passes alignment 1, start
        // row 2 and step 2, and its rows land on rows 2, 4, 6 and so on.
        G::DisplayLoadGridMessage(*gGrid, int16_t(index), 2, true, 1, 1, letters, flags);
        QStringList rows;
        // Collection stops at the first row that letterRow reports as empty. The rows keep the
        // blank that ends each token, so "May this " is compared with its trailing blank.
        for (int y = 1; y <= 10 && !letterRow(letters, y).isEmpty(); ++y) rows << letterRow(letters, y);
        return rows;
    }

    EngineFixture fixture;
    std::unique_ptr<TestMainWindow> w;
    std::unique_ptr<rt::MsgBoxAnswerer> boxes;
};

void tst_Messages::init()
{
    fixture.reset();
    EngineFixture::storeMeasuredSpeed();
    w = std::make_unique<TestMainWindow>();
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    QVERIFY(gGrid->Initialize(*w));
}

void tst_Messages::cleanup()
{
    // This check runs before the engine is reset, so it counts only the boxes raised while the
    // test ran.
    QCOMPARE(errorBoxes(*boxes), 0);
    gGrid.reset();
    boxes.reset();
    w.reset();
}

void tst_Messages::messageBar_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("verdict") << "Invalid Word";
    QTest::newRow("score") << "GRACE = 120";
    QTest::newRow("long") << "Word must have at least 3 letters";
}

void tst_Messages::messageBar()
{
    QFETCH(QString, text);
    gGrid->Message(text, 5);
    // The bar's width is the text width plus 14, rounded half to even. Left is 145 minus half that
    // width, using integer division. For example, a width of 101 gives a Left of 95, so the bar
    // sits centred on x = 145.
    const int width = int(rt::roundHalfEven(w->TextWidth(text) + 14));
    QCOMPARE(w->pnlMessage->Width(), double(width));
    QCOMPARE(w->pnlMessage->Left(), double(145 - width / 2));
    QCOMPARE(w->pnlMessage->Caption(), text);
    QVERIFY(w->pnlMessage->Visible());
}

void tst_Messages::countDown()
{
    // Hidden at the fifth tick.
    gGrid->Message(QStringLiteral("Invalid Word"), 5);
    // With a count of 5, the first four ticks leave the bar up and the fifth hides it.
    for (int tick = 1; tick <= 4; ++tick) {
        gGrid->MessageCountDown();
        QVERIFY(w->pnlMessage->Visible());
    }
    gGrid->MessageCountDown();
    QVERIFY(!w->pnlMessage->Visible());

    // A later message restarts the count.
    gGrid->Message(QStringLiteral("Duplicate Word"), 2);
    gGrid->MessageCountDown();
    // The bar is still up after one more tick. This shows that the second call restarted the count
    // at 2 instead of going on from the first message's remaining tick.
    gGrid->Message(QStringLiteral("Invalid Word"), 2);
    gGrid->MessageCountDown();
    QVERIFY(w->pnlMessage->Visible());
    QCOMPARE(w->pnlMessage->Caption(), QStringLiteral("Invalid Word"));

    // Cut short; the clock's next tick changes nothing.
    gGrid->MessageOff();
    QVERIFY(!w->pnlMessage->Visible());
    // The bar is shown again by hand, so a tick that hid it would be seen. It stays up, which
    // shows MessageOff also stopped the countdown.
    w->pnlMessage->setVisible(true);
    gGrid->MessageCountDown();
    QVERIFY(w->pnlMessage->Visible());
}

void tst_Messages::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("tokens");
    // Words drop punctuation, and each token keeps it and ends in one blank. An apostrophe splits
    // a word into two words, but the whole word stays one token, preceded by an empty token so
    // both lists stay the same length. Numbers and punctuation alone give a token but no word.
    QTest::newRow("punctuation in a token") << "In the beginning, God created" << QStringList{"In", "the", "beginning", "God", "created"}
                                            << QStringList{"In ", "the ", "beginning, ", "God ", "created "};
    QTest::newRow("apostrophe") << "don't" << QStringList{"don", "t"} << QStringList{"", "don't "};
    QTest::newRow("apostrophe inside") << "Lord's hand" << QStringList{"Lord", "s", "hand"} << QStringList{"", "Lord's ", "hand "};
    QTest::newRow("two blanks") << "a  b" << QStringList{"a", "b"} << QStringList{"a ", "b "};
    QTest::newRow("punctuation only") << "..." << QStringList{} << QStringList{"... "};
    QTest::newRow("a number") << "Jesus wept. 35" << QStringList{"Jesus", "wept"} << QStringList{"Jesus ", "wept. ", "35 "};
    QTest::newRow("marker and reference") << "death zzSkipzz Rom 6:23" << QStringList{"death", "zzSkipzz", "Rom"}
                                          << QStringList{"death ", "zzSkipzz ", "Rom ", "6:23 "};
}

void tst_Messages::split()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(QStringList, tokens);
    G::MemorizeGetVerseWords(*gGrid, text);
    // Both lists are 1-based. Entry 0 of the word list holds the whole text, and entry 0 of the
    // token list is empty.
    QCOMPARE(G::ScriptureWords(*gGrid), QStringList{text} + words);
    QCOMPARE(G::ScriptureWordsPunct(*gGrid), QStringList{QString()} + tokens);
}

void tst_Messages::packing_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("rows");
    // Whole tokens fill each row up to ten characters. "May this " has 9, so "game " starts a new
    // row. A token of exactly ten, such as "...whoever", fills its row without a blank.
    QTest::newRow("1 greeting") << 1 << QStringList{"May this ", "game bring", "praise and", "glory to ", "God! "};
    QTest::newRow("2 search") << 2 << QStringList{"The game ", "grid is ", "now being ", "searched ", "for valid ", "words "};
    QTest::newRow("3 verse") << 3
                             << QStringList{"A ", "Scripture ", "verse is ", "now being ", "randomly ", "inserted ",
                                            "into the ", "game grid "};
    QTest::newRow("10 marker") << 10 << QStringList{"For the ", "wages of ", "sin is ", "death ", " ", "Rom 6:23 "};
    QTest::newRow("14 patched") << 14
                                << QStringList{"...whoever", "rejects ", "the Son ", "will not ", "see life, ",
                                               "and God's ", "wrath ", "remains on", "  him.  ", "John 3:36 "};
}

void tst_Messages::packing()
{
    QFETCH(int, index);
    QFETCH(QStringList, rows);
    QCOMPARE(packed(index), rows);
}

void tst_Messages::everyMessageFits()
{
    // No token is longer than ten characters, and the last one always finds a row.
    for (int n = 1; n <= 15; ++n) {
        QString last;
        // A message has at most 20 cells and ends at its first empty one. Every cell, once
        // trimmed, must fit a ten-box row.
        for (int i = 1; i <= 20 && !G::MessageCell(*gGrid, n, i).isEmpty(); ++i) {
            last = rt::trimBlanks(G::MessageCell(*gGrid, n, i));
            QVERIFY2(last.size() <= 10, qPrintable(last));
        }
        // The last token must appear in the packed rows, which shows that packing reached the end
        // of the message.
        QVERIFY2(packed(n).join(QString()).contains(last), qPrintable(QString::number(n)));
    }
    // Without the patch, message 14 ends before its apostrophe word.
    G::StoreLoadGridMessage(*gGrid, "...whoever rejects the Son will not see life, and God's wrath remains on him. John 3:36", 14);
    QCOMPARE(packed(14), (QStringList{"...whoever", "rejects ", "the Son ", "will not ", "see life, ", "and "}));
}

void tst_Messages::longCellNeverShown()
{
    // "Jerusalemites" has 13 letters, more than a row holds. It is left out, and packing goes on
    // with "there".
    G::StoreLoadGridMessage(*gGrid, QStringLiteral("Hi Jerusalemites there"), 5);
    QCOMPARE(packed(5), (QStringList{"Hi ", "there "}));
}

void tst_Messages::rowsPastTheBoardDropped()
{
    // Six rows from row 2 in steps of 2: the sixth would be row 12.
    BoardArray<QString> letters;
    BoardArray<bool> flags;
    // The message is centred, starting at row 2 with a step of 2.
    G::DisplayLoadGridMessage(*gGrid, 2, 1, true, 2, 2, letters, flags);
    QCOMPARE(letterRow(letters, 10), QStringLiteral("for valid "));
    // Row 11 belongs to the ring around the board, and nothing is written there.
    QCOMPARE(letters(5, 11), QString());
    // The odd rows between the message rows are left untouched.
    QCOMPARE(letterRow(letters, 9), QString());
}

void tst_Messages::dissolve()
{
    // A fixed seed makes the order of the dissolve repeat from run to run.
    rt::seedRandom(3);
    const QString before = letterRow(G::Letters(*gGrid), 2);
    // Boxes 1 and 40 are given a picture and box 7 is hidden. This shows that the dissolve makes
    // every box visible and picture-free.
    for (int n : {1, 40}) w->cmdBox(n)->setPicture(w->picClip->GraphicCell(13));
    w->cmdBox(7)->setVisible(false);
    // The rows drawn match message 3 packed from the left, as in the packing data.
    G::DissolveLoadGridMessage(*gGrid, 2, 3);
    const QStringList rows = {"A ", "Scripture ", "verse is ", "now being ", "randomly ", "inserted ", "into the ",
                              "game grid "};
    for (int y = 1; y <= 10; ++y) QCOMPARE(boxRow(*w, y), y <= 8 ? rows.at(y - 1) : QString());
    for (int n = 1; n <= 100; ++n) {
        QVERIFY(w->cmdBox(n)->Visible());
        QVERIFY(w->cmdBox(n)->Picture().isNull());
    }
    // Only the boxes changed, not the board model.
    QCOMPARE(letterRow(G::Letters(*gGrid), 2), before);
}

QTEST_MAIN(tst_Messages)
#include "tst_Messages.moc"
