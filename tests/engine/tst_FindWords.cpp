// The word-search build: the random board, the search of it for every word
// of the vocabulary with each word's first path, the stop and the empty build.
#include <QTimer>

#include "GameFixture.h"
#include "Random.h"

using Path = QList<Box>;
Q_DECLARE_METATYPE(Path)

class tst_FindWords : public GameTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wordAndLongerWordFromOneBox();
    void wordOnTwoPathsStoredOnce();
    void oneDirection_data();
    void oneDirection();
    void lowerCaseVocabularyWord();
    void uAfterQAtColumnBottom();
    void emptyLetterEndsThePath();
    void buildUsesOnlyDesignBoxes();
    void emptyWordList();
    void confirmedStopKeepsWords();
    void stoppedBuildIsStored();
    void failedWritesLeaveTheTableWhole_data();
    void failedWritesLeaveTheTableWhole();
    void failedBuildKeepsOtherWindowsWrites_data();
    void failedBuildKeepsOtherWindowsWrites();
    void failedStoreReportedAlone_data();
    void failedStoreReportedAlone();
    void startDuringBuildOrPlay();

private:
    Path path(int16_t i) { return pathOf(*gGrid->mWordTraces.Item(i)); }
    // Every box in the design and every letter an A, searched down the columns only.
    // The pick of the translation rebuilds the word list: the vocabulary comes after.
    void boardOfAs()
    {
        w->cboBibleVersion->setListIndex(1);
        setDirections(*gGrid, {7});
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) G::BoxVisible(*gGrid)(x, y) = true;
    }

};

void tst_FindWords::init()
{
    openMainWindow(7);
}

void tst_FindWords::cleanup() { closeMainWindow(); }

void tst_FindWords::wordAndLongerWordFromOneBox()
{
    setBoard(*gGrid, {QStringLiteral("SING")});
    setDirections(*gGrid, {5});
    setVocabulary({QStringLiteral("SIN"), QStringLiteral("SING"), QStringLiteral("SINGER")});
    findWords(*gGrid);
    QCOMPARE(traceWords(*gGrid), QStringList({QStringLiteral("SIN"), QStringLiteral("SING")}));
    QCOMPARE(path(1), Path({{1, 1}, {2, 1}, {3, 1}}));
    QCOMPARE(path(2), Path({{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    QCOMPARE(w->txtWordCount->Text(), QStringLiteral("2"));
    QCOMPARE(G::BoxUsage(*gGrid)(3, 1), int16_t(2));
    QCOMPARE(G::BoxUsage(*gGrid)(4, 1), int16_t(1));
    // The board is whole again and the search's path empty.
    QCOMPARE(letterRow(G::Letters(*gGrid), 1), QStringLiteral("SING      "));
    QCOMPARE(gGrid->mWordTrace.Index(), int16_t(0));
    QVERIFY(!w->pnlStatus->Visible());
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_FindWords::wordOnTwoPathsStoredOnce()
{
    // CAT along the row and through the A below it.
    setBoard(*gGrid, {QStringLiteral("CAT"), QStringLiteral(" A")});
    setDirections(*gGrid, {1, 2, 3, 4, 5, 6, 7, 8});
    setVocabulary({QStringLiteral("CAT")});
    findWords(*gGrid);
    QCOMPARE(traceWords(*gGrid), QStringList({QStringLiteral("CAT")}));
    QCOMPARE(path(1), Path({{1, 1}, {2, 1}, {3, 1}}));
    QCOMPARE(w->txtWordCount->Text(), QStringLiteral("1"));
    QCOMPARE(G::BoxUsage(*gGrid)(2, 1), int16_t(1));
    QCOMPARE(G::BoxUsage(*gGrid)(2, 2), int16_t(0));
    QCOMPARE(tableWords(QStringLiteral("WordsFound")), QStringList({QStringLiteral("CAT")}));
    // The second path's duplicate key is no error.
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_FindWords::oneDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<Box>("step");
    QTest::newRow("UpLeft") << 1 << QStringList{"DA"} << Box{-1, -1};
    QTest::newRow("Up") << 2 << QStringList{"CA", "DB"} << Box{0, -1};
    QTest::newRow("UpRight") << 3 << QStringList{"CB"} << Box{1, -1};
    QTest::newRow("Left") << 4 << QStringList{"BA", "DC"} << Box{-1, 0};
    QTest::newRow("Right") << 5 << QStringList{"AB", "CD"} << Box{1, 0};
    QTest::newRow("DownLeft") << 6 << QStringList{"BC"} << Box{-1, 1};
    QTest::newRow("Down") << 7 << QStringList{"AC", "BD"} << Box{0, 1};
    QTest::newRow("DownRight") << 8 << QStringList{"AD"} << Box{1, 1};
}

void tst_FindWords::oneDirection()
{
    QFETCH(int, direction);
    QFETCH(QStringList, words);
    QFETCH(Box, step);
    // Every ordered pair of the four letters is a word; the board holds them as
    // A B over C D, so each direction reaches its own pairs, start boxes column by column.
    QStringList vocabulary;
    for (QChar a : QStringLiteral("ABCD"))
        for (QChar b : QStringLiteral("ABCD"))
            if (a != b) vocabulary.append(QString(a) + b);
    setVocabulary(vocabulary);
    setBoard(*gGrid, {QStringLiteral("AB"), QStringLiteral("CD")});
    setDirections(*gGrid, {direction});
    findWords(*gGrid);
    QCOMPARE(traceWords(*gGrid), words);
    for (int16_t i = 1; i <= gGrid->mWordTraces.Count(); ++i) {
        const Path p = path(i);
        QCOMPARE(p.size(), 2);
        QCOMPARE(Box(int16_t(p[1].first - p[0].first), int16_t(p[1].second - p[0].second)), step);
    }
}

void tst_FindWords::lowerCaseVocabularyWord()
{
    setBoard(*gGrid, {QStringLiteral("GRACE")});
    setDirections(*gGrid, {5});
    setVocabulary({QStringLiteral("grace")});
    findWords(*gGrid);
    QCOMPARE(tableWords(QStringLiteral("WordsFound")), QStringList({QStringLiteral("grace")}));
    QCOMPARE(traceWords(*gGrid), QStringList({QStringLiteral("GRACE")}));
    QVERIFY(gGrid->mWordTraces.Item(QStringLiteral("GRACE")));
}

void tst_FindWords::uAfterQAtColumnBottom()
{
    // Every draw a Q but the one after a Q. Column 1 ends in two visible
    // boxes, column 2 is out of the design, column 3 starts with one.
    auto& d = G::Distribution(*gGrid);
    for (std::size_t k = 0; k <= 26; ++k) d[k] = k >= 17 ? 10000 : 0;
    setBoard(*gGrid, {});
    G::BoxVisible(*gGrid)(1, 9) = true;
    G::BoxVisible(*gGrid)(1, 10) = true;
    G::BoxVisible(*gGrid)(3, 1) = true;
    G::setGameSelected(*gGrid, 10);
    GG::PrepareGameDisplay(*gGrid);
    GG::endTask(*gGrid);
    // The dropped reset draw was a Q too, so the fill starts with its U.
    QCOMPARE(G::Letters(*gGrid)(1, 9), QStringLiteral("U"));
    QCOMPARE(G::Letters(*gGrid)(1, 10), QStringLiteral("Q"));
    QCOMPARE(G::Letters(*gGrid)(3, 1), QStringLiteral("U"));
    QCOMPARE(G::Letters(*gGrid)(2, 1), QStringLiteral(" "));
    QCOMPARE(G::Letters(*gGrid)(2, 10), QStringLiteral(" "));
}

void tst_FindWords::emptyLetterEndsThePath()
{
    // The second box's letter draw came up empty (a distribution whose last
    // row is below 10000): no path runs through it, none jumps it.
    setBoard(*gGrid, {QStringLiteral("S.TEN")});
    G::Letters(*gGrid)(2, 1) = QString();
    setDirections(*gGrid, {5});
    setVocabulary({QStringLiteral("STEN"), QStringLiteral("TEN")});
    findWords(*gGrid);
    QCOMPARE(traceWords(*gGrid), QStringList({QStringLiteral("TEN")}));
    QCOMPARE(path(1), Path({{3, 1}, {4, 1}, {5, 1}}));
    QCOMPARE(tableWords(QStringLiteral("WordsFound")), QStringList({QStringLiteral("TEN")}));
    QCOMPARE(gGrid->mWordTrace.Index(), int16_t(0));
    QCOMPARE(G::Letters(*gGrid)(2, 1), QString());
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_FindWords::buildUsesOnlyDesignBoxes()
{
    // Every letter and every pair of letters is a word: many paths, all short.
    QStringList vocabulary;
    for (char a = 'A'; a <= 'Z'; ++a) {
        vocabulary.append(QString(QChar(a)));
        for (char b = 'A'; b <= 'Z'; ++b) vocabulary.append(QString(QChar(a)) + QChar(b));
    }
    setVocabulary(vocabulary);
    setDirections(*gGrid, {1, 2, 3, 4, 5, 6, 7, 8});
    // A checkerboard design.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) G::BoxVisible(*gGrid)(x, y) = (x + y) % 2 == 0;
    gGrid->SearchStart();
    QVERIFY(gGrid->mWordTraces.Count() > 26);
    QCOMPARE(w->txtWordCount->Text(), QString::number(gGrid->mWordTraces.Count()));
    for (int16_t i = 1; i <= gGrid->mWordTraces.Count(); ++i)
        for (const Box& b : path(i)) QVERIFY(G::BoxVisible(*gGrid)(b.first, b.second));
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            if (!G::BoxVisible(*gGrid)(x, y)) {
                QCOMPARE(G::Letters(*gGrid)(x, y), QStringLiteral(" "));
                QCOMPARE(G::BoxUsage(*gGrid)(x, y), int16_t(0));
            }
        }
    // The discovery order is kept for play, every word not found yet.
    QCOMPARE(GG::OriginalOrder(*gGrid).mid(1), traceWords(*gGrid));
    QCOMPARE(GG::Printed(*gGrid), QList<bool>(gGrid->mWordTraces.Count() + 1, false));
    QVERIFY(!GG::NoWordsFound(*gGrid));
    // The game opens on the ready panel; the entry opens with the clock.
    QVERIFY(GG::TimerOn(*gGrid));
    QVERIFY(w->pnlReady->Visible());
    QVERIFY(!w->Timer1->Enabled());
    QVERIFY(!w->txtWord->Enabled());
    QVERIFY(w->cmdExit->Enabled());
    QVERIFY(!w->pnlStopSearch->Visible());
    QVERIFY(boxes->log().empty());
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
    gGrid->GameStop();
}

void tst_FindWords::emptyWordList()
{
    setVocabulary({});
    gGrid->SearchStart();
    QVERIFY(GG::NoWordsFound(*gGrid));
    QCOMPARE(w->txtWordCount->Text(), QStringLiteral("0"));
    QCOMPARE(boxes->log().size(), std::size_t(1));
    const rt::MsgBoxRecord& box = boxes->log().front();
    QCOMPARE(box.title, QStringLiteral("Game Message"));
    QCOMPARE(box.icon, int(rt::vbInformation));
    QCOMPARE(box.buttons, int(rt::vbOKOnly));
    QCOMPARE(box.text, QStringLiteral("There were no valid words found in the game grid.\r\n"
                                      "The following are possible reasons:\r\n\r\n"
                                      "    1.  No Bible books have been selected.\r\n"
                                      "    2.  The game grid design is too restrictive.\r\n"
                                      "    3.  The search directions are too limiting.\r\n"
                                      "    4.  A fluke of game randomization -- try again.\r\n\r\n"
                                      "The Select Bible Books button you may need to click is\r\n"
                                      "now highlighted."));
    QCOMPARE(w->cmdSelectBooks->ForeColor(), forms::RGB(255, 0, 0));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cmdSelectBooks));
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->pnlTimer->Visible());
    QVERIFY(!w->Timer1->Enabled());
    QVERIFY(w->cmdExit->Enabled());
    QVERIFY(!w->txtWord->Enabled());
}

void tst_FindWords::confirmedStopKeepsWords()
{
    // The player clicks the stop panel as soon as the build yields, and confirms.
    boardOfAs();
    setVocabulary({QStringLiteral("A"), QStringLiteral("AA")});
    QTimer::singleShot(0, [this] { emit w->pnlStopSearch->Click(); });
    gGrid->SearchStart();
    QCOMPARE(boxes->log().size(), std::size_t(1));
    QCOMPARE(boxes->log().front().text, QStringLiteral("Are you sure you want to stop processing?"));
    // Only the first start box was searched.
    QCOMPARE(traceWords(*gGrid), QStringList({QStringLiteral("A"), QStringLiteral("AA")}));
    QCOMPARE(tableWords(QStringLiteral("WordsFound")), QStringList({QStringLiteral("A"), QStringLiteral("AA")}));
    QVERIFY(!w->pnlStatus->Visible());
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->pnlReady->Visible());
    QVERIFY(!w->pnlTimer->Visible());
    QVERIFY(w->cmdExit->Enabled());
    QVERIFY(!w->txtWord->Enabled());
}

void tst_FindWords::stoppedBuildIsStored()
{
    // What a stopped build found is in the file, for any reader, once the build has ended.
    boardOfAs();
    setVocabulary({QStringLiteral("A"), QStringLiteral("aa")});
    QTimer::singleShot(0, [this] { emit w->pnlStopSearch->Click(); });
    gGrid->SearchStart();
    QCOMPARE(boxes->log().size(), std::size_t(1));
    dao::Database reader = dao::OpenDatabase(gDatabase.Name());
    dao::Recordset rs = reader.OpenRecordset(QStringLiteral("SELECT Word FROM WordsFound"));
    QStringList stored;
    for (; !rs.EOF_(); rs.MoveNext()) stored << rs.Fields("Word").Value().toString();
    reader.Close();
    QCOMPARE(stored, QStringList({QStringLiteral("A"), QStringLiteral("aa")}));
}

void tst_FindWords::failedWritesLeaveTheTableWhole_data()
{
    QTest::addColumn<QString>("failure");
    // The insert fails alone, or the engine gives the whole transaction up (a full disk).
    QTest::newRow("insert refused") << QStringLiteral("ABORT");
    QTest::newRow("transaction given up") << QStringLiteral("ROLLBACK");
}

void tst_FindWords::failedWritesLeaveTheTableWhole()
{
    QFETCH(QString, failure);
    // The last build found CAT.
    setBoard(*gGrid, {QStringLiteral("CATS")});
    setDirections(*gGrid, {5});
    setVocabulary({QStringLiteral("CAT")});
    findWords(*gGrid);
    QCOMPARE(tableWords(QStringLiteral("WordsFound")), QStringList({QStringLiteral("CAT")}));

    // This one stores CAT and CATS and then cannot store ATS.
    gDatabase.Execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON WordsFound WHEN NEW.Word = 'ATS' "
                                     "BEGIN SELECT RAISE(%1, 'the disk is full'); END").arg(failure));
    setVocabulary({QStringLiteral("CAT"), QStringLiteral("CATS"), QStringLiteral("ATS"), QStringLiteral("TS")});
    findWords(*gGrid);
    QCOMPARE(tableWords(QStringLiteral("WordsFound")), QStringList({QStringLiteral("CAT")}));
    // The game holds no word its table lacks, and the search stopped at the failure.
    QCOMPARE(gGrid->mWordTraces.Count(), int16_t(0));
    QCOMPARE(w->txtWordCount->Text(), QStringLiteral("0"));
    QCOMPARE(G::BoxUsage(*gGrid)(1, 1), int16_t(0));
    QCOMPARE(letterRow(G::Letters(*gGrid), 1), QStringLiteral("CATS      "));
    QVERIFY(!w->pnlStatus->Visible());
    // Reported once, with the engine's own description.
    QCOMPARE(errorBoxes(*boxes), 1);
    QVERIFY2(fixture.log().contains(QStringLiteral("the disk is full")), qPrintable(fixture.log()));
    QVERIFY2(fixture.log().contains(QStringLiteral("clsGrid.Find")), qPrintable(fixture.log()));

    // The next build writes again.
    gDatabase.Execute(QStringLiteral("DROP TRIGGER fail"));
    findWords(*gGrid);
    QCOMPARE(tableWords(QStringLiteral("WordsFound")),
             QStringList({QStringLiteral("CAT"), QStringLiteral("CATS"), QStringLiteral("ATS"), QStringLiteral("TS")}));
}

void tst_FindWords::failedBuildKeepsOtherWindowsWrites_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("throughTable");
    // The verse editor stores through its table; the word-list rebuild runs statements.
    QTest::newRow("insert refused, a row added to a table") << QStringLiteral("ABORT") << true;
    QTest::newRow("insert refused, a statement") << QStringLiteral("ABORT") << false;
    QTest::newRow("transaction given up, a row added to a table") << QStringLiteral("ROLLBACK") << true;
    QTest::newRow("transaction given up, a statement") << QStringLiteral("ROLLBACK") << false;
}

void tst_FindWords::failedBuildKeepsOtherWindowsWrites()
{
    QFETCH(QString, failure);
    QFETCH(bool, throughTable);
    // The build cannot store ATS, found after its first yield.
    setBoard(*gGrid, {QStringLiteral("CATS")});
    setDirections(*gGrid, {5});
    gDatabase.Execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON WordsFound WHEN NEW.Word = 'ATS' "
                                     "BEGIN SELECT RAISE(%1, 'the disk is full'); END").arg(failure));
    setVocabulary({QStringLiteral("CAT"), QStringLiteral("CATS"), QStringLiteral("ATS")});
    // Another window stores a verse while the build yields.
    QTimer::singleShot(0, [throughTable] {
        if (throughTable) {
            dao::Recordset verses = gDatabase.OpenRecordset(QStringLiteral("Verses"), dao::dbOpenTable);
            verses.AddNew();
            verses.Fields("Category") = QStringLiteral("Love");
            verses.Fields("VerseName") = QStringLiteral("John 3:16");
            verses.Fields("Verse") = QStringLiteral("For God so loved the world");
            verses.Update();
            verses.Close();
        } else {
            gDatabase.Execute(QStringLiteral("INSERT INTO Verses (Category, VerseName, Verse) "
                                             "VALUES ('Love', 'John 3:16', 'For God so loved the world')"));
        }
    });
    findWords(*gGrid);
    QCOMPARE(errorBoxes(*boxes), 1);
    QCOMPARE(gGrid->mWordTraces.Count(), int16_t(0));
    QCOMPARE(tableWords(QStringLiteral("WordsFound")), QStringList());
    // The verse is in the file, for any reader.
    dao::Database reader = dao::OpenDatabase(gDatabase.Name());
    dao::Recordset rs = reader.OpenRecordset(QStringLiteral("SELECT VerseName FROM Verses"));
    QStringList stored;
    for (; !rs.EOF_(); rs.MoveNext()) stored << rs.Fields("VerseName").Value().toString();
    reader.Close();
    QCOMPARE(stored, QStringList({QStringLiteral("John 3:16")}));
}

void tst_FindWords::failedStoreReportedAlone_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("insert refused") << QStringLiteral("ABORT");
    QTest::newRow("transaction given up") << QStringLiteral("ROLLBACK");
}

void tst_FindWords::failedStoreReportedAlone()
{
    QFETCH(QString, failure);
    boardOfAs();
    setVocabulary({QStringLiteral("A"), QStringLiteral("AA")});
    gDatabase.Execute(QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON WordsFound WHEN NEW.Word = 'AA' "
                                     "BEGIN SELECT RAISE(%1, 'the disk is full'); END").arg(failure));
    // While the report waits for the player, another copy of the program saves a verse.
    OtherCopy other;
    boxes = otherCopyAtTheReport(other);
    gGrid->SearchStart();
    QCOMPARE(other.saved, SQLITE_OK);
    // The failure is said once, as itself: no reason for an empty board follows.
    QCOMPARE(boxTitles(*boxes), QStringList{kErrorBoxTitle});
    QVERIFY2(fixture.log().contains(QStringLiteral("the disk is full")), qPrintable(fixture.log()));
    QCOMPARE(w->cmdSelectBooks->ForeColor(), w->cmdVerses->ForeColor());
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->pnlTimer->Visible());
    QVERIFY(w->cmdExit->Enabled());
}

void tst_FindWords::startDuringBuildOrPlay()
{
    boardOfAs();
    setVocabulary({QStringLiteral("A"), QStringLiteral("AA")});
    // Search pressed again during the build: it asks the build to stop, the
    // player declines, and the one build goes on to its game.
    boxes = std::make_unique<rt::MsgBoxAnswerer>(std::vector<int>{rt::vbNo});
    QTimer::singleShot(0, [this] { w->cmdStart->setValue(true); });
    gGrid->SearchStart();
    QCOMPARE(boxes->log().size(), std::size_t(1));
    QCOMPARE(traceWords(*gGrid), QStringList({QStringLiteral("A"), QStringLiteral("AA")}));
    QCOMPARE(w->txtWordCount->Text(), QStringLiteral("2"));
    QVERIFY(GG::TimerOn(*gGrid));
    QVERIFY(w->pnlReady->Visible());
    // Search during the game: refused, the board and its words stay.
    const QString row = letterRow(G::Letters(*gGrid), 1);
    setVocabulary({QStringLiteral("B")});
    w->cmdStart->setValue(true);
    QCOMPARE(letterRow(G::Letters(*gGrid), 1), row);
    QCOMPARE(tableWords(QStringLiteral("WordsFound")), QStringList({QStringLiteral("A"), QStringLiteral("AA")}));
    QVERIFY(GG::TimerOn(*gGrid));
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
    gGrid->GameStop();
}

QTEST_MAIN(tst_FindWords)
#include "tst_FindWords.moc"
