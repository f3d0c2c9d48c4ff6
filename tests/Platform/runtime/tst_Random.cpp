/*
 * Checks rt::Rnd together with rt::seedRandom and rt::Randomize. A fixed seed must repeat its
 * sequence, and draws must stay in [0, 1) and spread evenly. Randomize must give a sequence unlike
 * earlier ones and unlike seed 0. All tests draw from one shared generator, so each sets its seed
 * first.
 */
#include "Random.h"

#include <QtTest>

#include <cmath>
#include <vector>

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void seedingRepeatsTheSequence();
    void uniformInUnitInterval();
    void randomizeStartsAnewSequence();

private:
    // Takes n successive values from the shared generator, advancing its state.
    static std::vector<double> draws(int n)
    {
        std::vector<double> v;
        for (int i = 0; i < n; ++i) v.push_back(rt::Rnd());
        return v;
    }
};

void TestRandom::seedingRepeatsTheSequence()
{
    rt::seedRandom(2024);
    const std::vector<double> first = draws(50);
    rt::seedRandom(2024);
    QCOMPARE(draws(50), first);
    rt::seedRandom(2025);
    QVERIFY(draws(50) != first);
}

void TestRandom::uniformInUnitInterval()
{
    rt::seedRandom(7);
    // A choice among c items is floor(r * c) + 1.
    const int c = 6;
    std::vector<int> counts(c + 1, 0);
    double sum = 0;
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        const double r = rt::Rnd();
        QVERIFY(r >= 0.0 && r < 1.0);
        sum += r;
        // r = 0.999 gives floor(5.994) + 1 = 6 and r = 0 gives 1, so index 0 must stay empty.
        ++counts[static_cast<std::size_t>(std::floor(r * c) + 1)];
    }
    QVERIFY(std::fabs(sum / n - 0.5) < 0.01);
    QCOMPARE(counts[0], 0);
    // Each of the six counts must lie within 500 of 60000 / 6 = 10000.
    for (int k = 1; k <= c; ++k) QVERIFY2(std::abs(counts[static_cast<std::size_t>(k)] - n / c) < 500, qPrintable(QString::number(k)));
}

void TestRandom::randomizeStartsAnewSequence()
{
    rt::Randomize();
    const std::vector<double> a = draws(10);
    rt::Randomize();
    const std::vector<double> b = draws(10);
    rt::seedRandom(0);
    const std::vector<double> fixed = draws(10);
    QVERIFY(a != b);
    QVERIFY(a != fixed);
}

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_Random.moc"
