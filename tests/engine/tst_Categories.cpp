// The verse categories the verse editor hands to the engine and reads back.
#include <QtTest>

#include "Error.h"
#include "clsGrid.h"

class tst_Categories : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void arrayTooShort();
};

void tst_Categories::roundTrip_data()
{
    QTest::addColumn<QStringList>("saved"); // element 0 is not used
    QTest::addColumn<QStringList>("loaded");
    QTest::newRow("three") << QStringList{"ignored", "Faith", "Hope", "Love"}
                           << QStringList{"x", "Faith", "Hope", "Love"};
    // A longer array keeps what it held beyond the engine's list.
    QTest::newRow("into a longer array") << QStringList{"", "Faith"} << QStringList{"x", "Faith", "x", "x"};
    QTest::newRow("none chosen") << QStringList{""} << QStringList{"x", "x", "x"};
}

void tst_Categories::roundTrip()
{
    QFETCH(QStringList, saved);
    QFETCH(QStringList, loaded);
    clsGrid grid;
    grid.CategoriesSave(saved);
    QStringList array(loaded.size(), "x");
    grid.CategoriesLoad(array);
    QCOMPARE(array, loaded);
}

void tst_Categories::arrayTooShort()
{
    clsGrid grid;
    QStringList three{"", "Faith", "Hope", "Love"};
    grid.CategoriesSave(three);
    QStringList two{"", "a", "b"};
    try {
        grid.CategoriesLoad(two);
        QFAIL("no error raised");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errSubscriptOutOfRange));
    }
    QStringList onlyZero{""};
    QVERIFY_THROWS_EXCEPTION(rt::Error, grid.CategoriesLoad(onlyZero));
    // The engine's list is unchanged by the failed loads.
    QStringList four(4);
    grid.CategoriesLoad(four);
    QCOMPARE(four, (QStringList{"", "Faith", "Hope", "Love"}));
}

QTEST_GUILESS_MAIN(tst_Categories)
#include "tst_Categories.moc"
