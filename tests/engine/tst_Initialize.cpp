// The engine's start-up with the main window: the greeting, the tabs, the
// lists, the word-list rebuild, and a start-up that fails.
#include "EngineFixture.h"
#include "frmMain.h"
#include "frmSelectBooks.h"

class tst_Initialize : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.reset(); }
    void cleanup() { gGrid.reset(); }

    void startUp();
    void tabsFollowTheDesign();
    void optionThatDoesNotConvert();
    void noTranslations();
    void selectBooksShowsTheWindow();
    void realMainWindow();

private:
    EngineFixture fixture;
};

void tst_Initialize::startUp()
{
    EngineFixture::storeMeasuredSpeed();
    TestMainWindow w;
    rt::MsgBoxAnswerer boxes;
    QStringList chosen{QString(), QStringLiteral("Faith")};
    gGrid->CategoriesSave(chosen);
    QVERIFY(gGrid->Initialize(w));
    QVERIFY2(boxes.log().empty(), qPrintable(fixture.log()));
    QCOMPARE(gGrid->frmGrid, &w);
    // No verse category is chosen after the start-up.
    QStringList categories{QString(), QStringLiteral("unchanged")};
    gGrid->CategoriesLoad(categories);
    QCOMPARE(categories.at(1), QStringLiteral("unchanged"));

    // The greeting centred on the even rows; every box visible.
    const QStringList greeting = {QStringLiteral(" May this "), QStringLiteral("game bring"),
                                  QStringLiteral("praise and"), QStringLiteral(" glory to "),
                                  QStringLiteral("   God!   ")};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(boxRow(w, 2 * i + 2), greeting.at(i));
        QCOMPARE(letterRow(G::Letters(*gGrid), 2 * i + 2), greeting.at(i));
    }
    QCOMPARE(boxRow(w, 1), QStringLiteral(" ").repeated(10));
    for (int n = 1; n <= 100; ++n) QVERIFY(w.cmdBox(n)->Visible());
    // The ring around the board holds no letter.
    for (int i = 0; i <= 11; ++i)
        for (const auto& [x, y] : {std::pair{0, i}, {11, i}, {i, 0}, {i, 11}}) QCOMPARE(G::Letters(*gGrid)(x, y), QStringLiteral(" "));

    // The Play tab with the unsaved design.
    QCOMPARE(w.tabMode->Tab(), 0);
    QCOMPARE(gGrid->GameMode(), gGrid->gdPlay());
    QCOMPARE(w.pnlGameName->Caption(), QStringLiteral("Custom"));
    QCOMPARE(w.cboGame->Text(), QStringLiteral("Custom"));
    QCOMPARE(w.cboGame->ListCount(), 3);
    QCOMPARE(w.cboGame->List(0), QStringLiteral("Cross"));
    QCOMPARE(w.cboGame->List(1), QStringLiteral("Custom"));
    QCOMPARE(w.cboGame->List(2), QStringLiteral("Heart"));
    // The first picture in alphabetical order is loaded behind the board.
    QCOMPARE(w.cboPicture->ListCount(), 2);
    QCOMPARE(w.cboPicture->Text(), QStringLiteral("Cross"));
    QCOMPARE(w.picBackground->Picture().toImage().pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(w.picClip->Picture().toImage().pixelColor(10, 10), QColor(Qt::red));

    // The translations, the first selected, its distribution loaded.
    QCOMPARE(w.cboBibleVersion->ListCount(), 2);
    QCOMPARE(w.cboBibleVersion->List(0), QStringLiteral("King James Version"));
    QCOMPARE(w.cboBibleVersion->List(1), QStringLiteral("World English Bible"));
    QCOMPARE(w.cboBibleVersion->ItemData(1), 1);
    QCOMPARE(gGrid->BiblePrefix(), QStringLiteral("KJV"));
    QCOMPARE(G::Distribution(*gGrid)[26], int16_t(10000));
    QCOMPARE(G::BibleAbbreviations(*gGrid), (QStringList{"KJV", "WEB", ""}));

    // The book-selection window was loaded and asked to rebuild the word list.
    QVERIFY(w.books.isLoaded());
    QVERIFY(!w.books.Visible());
    QCOMPARE(w.books.extractRequests, QList<bool>{true});
    QVERIFY(w.CommonDialog1->CancelError());
    QCOMPARE(gGrid->HighScorePlayer(), QString());
}

void tst_Initialize::tabsFollowTheDesign()
{
    // The program's own window: its design list's handler loads the design.
    EngineFixture::storeMeasuredSpeed();
    frmMain w;
    rt::MsgBoxAnswerer boxes;
    QVERIFY(gGrid->Initialize(w));
    // The Cross design: its left column is out of the design.
    w.tabMode->setTab(1);
    w.cboGame->setListIndex(0);
    QCOMPARE(w.cboGame->Text(), QStringLiteral("Cross"));
    QCOMPARE(w.cboPicture->Text(), QStringLiteral("Cross"));
    QCOMPARE(gGrid->GameMode(), gGrid->gdEdit());
    for (int n = 1; n <= 100; ++n) QVERIFY(w.cmdBox(n)->Visible());

    w.tabMode->setTab(0);
    QCOMPARE(gGrid->GameMode(), gGrid->gdPlay());
    QCOMPARE(w.pnlGameName->Caption(), QStringLiteral("Cross"));
    for (int y = 1; y <= 10; ++y)
        for (int x = 1; x <= 10; ++x) QCOMPARE(w.cmdBox((y - 1) * 10 + x)->Visible(), x != 1);

    w.tabMode->setTab(2);
    QCOMPARE(gGrid->GameMode(), int16_t(2));
    QVERIFY(!w.cmdBox(1)->Visible());
    w.tabMode->setTab(1);
    for (int n = 1; n <= 100; ++n) QVERIFY(w.cmdBox(n)->Visible());

    // With no design selected the Play tab keeps the name it shows.
    w.cboGame->setListIndex(-1);
    w.tabMode->setTab(0);
    QCOMPARE(w.pnlGameName->Caption(), QStringLiteral("Cross"));
    QCOMPARE(boxes.log().size(), std::size_t(0));
}

void tst_Initialize::optionThatDoesNotConvert()
{
    EngineFixture::storeMeasuredSpeed();
    rt::SaveSetting(QStringLiteral("Wordglen"), QStringLiteral("OptionDefaults"), QStringLiteral("TimeLimit"),
                    QStringLiteral("forty"));
    TestMainWindow w;
    rt::MsgBoxAnswerer boxes;
    // The value's default takes its place, and the engine starts whole.
    QVERIFY(gGrid->Initialize(w));
    QCOMPARE(boxes.log().size(), std::size_t(0));
    QCOMPARE(gGrid->TimeLimit(), gGrid->BaseTimeLimit());
    QCOMPARE(w.cboBibleVersion->ListCount(), 2);
    QVERIFY(w.cboGame->ListCount() > 1);
}

void tst_Initialize::noTranslations()
{
    EngineFixture::storeMeasuredSpeed();
    fixture.execute(QStringLiteral("DELETE FROM Bibles;"));
    TestMainWindow w;
    rt::MsgBoxAnswerer boxes;
    // The list and the distribution report their errors; the start goes on.
    QVERIFY(gGrid->Initialize(w));
    QCOMPARE(w.cboBibleVersion->ListCount(), 0);
    QCOMPARE(errorBoxes(boxes), 2);
    QVERIFY(fixture.log().contains(QStringLiteral("clsGrid.InitBibleVersions 1.00")));
    QVERIFY(fixture.log().contains(QStringLiteral("clsGrid.InitGridProperties 1.00")));
    QCOMPARE(boxRow(w, 2), QStringLiteral(" May this "));
    QCOMPARE(w.pnlGameName->Caption(), QStringLiteral("Custom"));
}

void tst_Initialize::selectBooksShowsTheWindow()
{
    EngineFixture::storeMeasuredSpeed();
    TestMainWindow w;
    rt::MsgBoxAnswerer boxes;
    QVERIFY(gGrid->Initialize(w));
    bool shownModally = false;
    QTimer::singleShot(0, [&] {
        shownModally = w.books.Visible();
        w.books.Hide();
    });
    gGrid->SelectBooks();
    QVERIFY(shownModally);
    QVERIFY(!w.books.Visible());
}

void tst_Initialize::realMainWindow()
{
    // The program's own window and book selection, without its load.
    EngineFixture::storeMeasuredSpeed();
    fixture.execute(QStringLiteral("INSERT INTO KJV VALUES (40, 'grace'), (41, 'grace'), (43, 'Jesus'), "
                                   "(1, 'beginning');"));
    rt::MsgBoxAnswerer boxes;
    {
        frmMain w;
        QVERIFY(gGrid->Initialize(w));
        QVERIFY2(boxes.log().empty(), qPrintable(fixture.log()));
        QCOMPARE(boxRow(w, 2), QStringLiteral(" May this "));
        QCOMPARE(boxRow(w, 10), QStringLiteral("   God!   "));
        QCOMPARE(w.tabMode->Tab(), 0);
        QCOMPARE(w.pnlGameName->Caption(), QStringLiteral("Custom"));
        QCOMPARE(w.cboBibleVersion->List(1), QStringLiteral("World English Bible"));
        QCOMPARE(w.cboPicture->Text(), QStringLiteral("Cross"));
        // The word list of the four Gospels, each word once.
        dao::Recordset words = gDatabase.OpenRecordset(QStringLiteral("WordList"), dao::dbOpenTable);
        QCOMPARE(words.RecordCount(), 2);
        words.Close();
        QVERIFY(!w.selectBooksWindow().ExtractWords);
        gGrid.reset();
    }
}

QTEST_MAIN(tst_Initialize)
#include "tst_Initialize.moc"
