// Letters: the draw from a letter distribution with its U-after-Q rule, and
// the translations with their distribution tables.
#include "EngineFixture.h"
#include "Random.h"

class tst_Letters : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyDrawAnA();
    void distributionShortOf10000();
    void noQForcesNoU();
    void uFollowsQ();
    void maxFrequency();
    void translationChoice();
    void missingDistributionTable();
    void shortDistributionTable();

private:
    // Cumulative counts from 26 steps.
    void setSteps(const std::array<int, 26>& steps)
    {
        auto& d = G::Distribution(*gGrid);
        d[0] = 0;
        for (std::size_t i = 1; i <= 26; ++i) d[i] = int16_t(d[i - 1] + steps[i - 1]);
    }
    QMap<QString, int> draw(int count)
    {
        QMap<QString, int> seen;
        for (int i = 0; i < count; ++i) ++seen[G::RandomLetter(*gGrid, false)];
        return seen;
    }

    EngineFixture fixture;
    std::unique_ptr<TestMainWindow> w;
    std::unique_ptr<rt::MsgBoxAnswerer> boxes;
};

void tst_Letters::init()
{
    fixture.reset();
    EngineFixture::storeMeasuredSpeed();
    w = std::make_unique<TestMainWindow>();
    boxes = std::make_unique<rt::MsgBoxAnswerer>();
    QVERIFY(gGrid->Initialize(*w));
    // No Q pending from the start-up: a reset draw that gives a Q leaves one.
    while (G::RandomLetter(*gGrid, true) == QStringLiteral("Q")) {
    }
    rt::seedRandom(11);
}

void tst_Letters::cleanup()
{
    gGrid.reset();
    boxes.reset();
    w.reset();
}

void tst_Letters::everyDrawAnA()
{
    std::array<int, 26> steps{};
    steps[0] = 10000;
    setSteps(steps);
    QCOMPARE(draw(2000), (QMap<QString, int>{{"A", 2000}}));
}

void tst_Letters::distributionShortOf10000()
{
    // 300 for each letter: 7800 in all, so 22 in 100 draws find no letter.
    std::array<int, 26> steps{};
    steps.fill(300);
    setSteps(steps);
    const QMap<QString, int> seen = draw(10000);
    QVERIFY2(seen.value(QString()) > 2000 && seen.value(QString()) < 2400, qPrintable(QString::number(seen.value(QString()))));
    QCOMPARE(seen.size(), 27);
    for (auto it = seen.begin(); it != seen.end(); ++it) QVERIFY(it.key().size() <= 1);
}

void tst_Letters::noQForcesNoU()
{
    // Neither Q nor U in the distribution: no U ever appears.
    std::array<int, 26> steps{};
    steps.fill(400);
    steps[16] = 0;          // Q
    steps[20] = 0;          // U
    steps[25] = 10000 - 400 * 24 + 400; // Z takes the rest
    setSteps(steps);
    QCOMPARE(G::Distribution(*gGrid)[26], int16_t(10000));
    const QMap<QString, int> seen = draw(10000);
    QVERIFY(!seen.contains(QStringLiteral("Q")));
    QVERIFY(!seen.contains(QStringLiteral("U")));
    QCOMPARE(seen.size(), 24);
}

void tst_Letters::uFollowsQ()
{
    // Only Q in the distribution, no U.
    std::array<int, 26> steps{};
    steps[16] = 10000;
    setSteps(steps);
    QCOMPARE(G::RandomLetter(*gGrid, false), QStringLiteral("Q"));
    QCOMPARE(G::RandomLetter(*gGrid, false), QStringLiteral("U"));
    QCOMPARE(G::RandomLetter(*gGrid, false), QStringLiteral("Q"));
    // The reset drops the pending U: a fresh draw.
    QCOMPARE(G::RandomLetter(*gGrid, true), QStringLiteral("Q"));
    QCOMPARE(G::RandomLetter(*gGrid, false), QStringLiteral("U"));

    // The forced U still uses up a draw.
    rt::seedRandom(5);
    G::RandomLetter(*gGrid, false);
    G::RandomLetter(*gGrid, false);
    const double third = rt::Rnd();
    rt::seedRandom(5);
    rt::Rnd();
    rt::Rnd();
    QCOMPARE(rt::Rnd(), third);
}

void tst_Letters::maxFrequency()
{
    // KJV's largest step is the E's 1270; WEB gives every letter to A.
    QCOMPARE(gGrid->BiblePrefix(), QStringLiteral("KJV"));
    QCOMPARE(G::MaxFrequency(*gGrid), 0.127f);
    QCOMPARE(G::Distribution(*gGrid)[5], int16_t(800 + 150 + 300 + 400 + 1270));
    w->cboBibleVersion->setListIndex(1);
    QCOMPARE(G::MaxFrequency(*gGrid), 1.0f);
    QCOMPARE(errorBoxes(*boxes), 0);
}

void tst_Letters::translationChoice()
{
    w->cboBibleVersion->setListIndex(1);
    QCOMPARE(gGrid->BiblePrefix(), QStringLiteral("WEB"));
    QCOMPARE(draw(500), (QMap<QString, int>{{"A", 500}}));
    w->cboBibleVersion->setListIndex(0);
    QVERIFY(draw(2000).size() > 20);
    QCOMPARE(errorBoxes(*boxes), 0);
}

void tst_Letters::missingDistributionTable()
{
    const auto before = G::Distribution(*gGrid);
    fixture.execute(QStringLiteral("DROP TABLE \"WEB-Histogram\";"));
    w->cboBibleVersion->setListIndex(1);
    QCOMPARE(G::Distribution(*gGrid), before);
    // The open fails, and so does the close of the recordset never opened.
    QCOMPARE(errorBoxes(*boxes), 2);
    QVERIFY(fixture.log().contains(QStringLiteral("clsGrid.InitDistribution 1.00")));
    QVERIFY(fixture.log().contains(QStringLiteral("  ExitFlag = True\r\n  x = 0\r\n")));
}

void tst_Letters::shortDistributionTable()
{
    const auto before = G::Distribution(*gGrid);
    fixture.execute(QStringLiteral("DELETE FROM \"WEB-Histogram\" WHERE rowid > 3;"));
    w->cboBibleVersion->setListIndex(1);
    const auto& after = G::Distribution(*gGrid);
    for (std::size_t i = 1; i <= 26; ++i) QCOMPARE(after[i], i <= 3 ? int16_t(10000) : before[i]);
    QCOMPARE(errorBoxes(*boxes), 1);
    QVERIFY(fixture.log().contains(QStringLiteral("  ExitFlag = False\r\n  x = 4\r\n")));
}

QTEST_MAIN(tst_Letters)
#include "tst_Letters.moc"
