/*
 * Checks the 16-bit arithmetic helpers. Results at the ends of the int16_t range come back as
 * plain values. Results past either end, or a division by zero, throw rt::Error with the matching
 * error number. Each failing case is stored as a callable in a data row, so it first runs inside
 * the try block of raises.
 */
#include "Checked.h"
#include "Error.h"

#include <QtTest>

#include <functional>

using Op = std::function<int16_t()>;
// Registers the callable type so that QTest can carry it in a data column.
Q_DECLARE_METATYPE(Op)

class TestChecked : public QObject {
    Q_OBJECT
private slots:
    void inRange();
    void raises_data();
    void raises();
};

void TestChecked::inRange()
{
    QCOMPARE(rt::add16(32766, 1), int16_t(32767));
    QCOMPARE(rt::sub16(-32767, 1), int16_t(-32768));
    // 181 times 181 is 32761, just inside the range, so no error is raised.
    QCOMPARE(rt::mul16(-181, 181), int16_t(-32761));
    QCOMPARE(rt::abs16(-32767), int16_t(32767));
    // -7 / 2 is -3.5. The result -3 shows that the quotient is cut toward zero, not rounded down
    // to -4.
    QCOMPARE(rt::idiv16(-7, 2), int16_t(-3));
    QCOMPARE(rt::narrow16(-32768), int16_t(-32768));
}

void TestChecked::raises_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("number");
    QTest::newRow("32767 + 1") << Op([] { return rt::add16(32767, 1); }) << int(rt::errOverflow);
    QTest::newRow("-32768 - 1") << Op([] { return rt::sub16(-32768, 1); }) << int(rt::errOverflow);
    QTest::newRow("200 * 200") << Op([] { return rt::mul16(200, 200); }) << int(rt::errOverflow);
    QTest::newRow("-(-32768)") << Op([] { return rt::neg16(-32768); }) << int(rt::errOverflow);
    QTest::newRow("abs(-32768)") << Op([] { return rt::abs16(-32768); }) << int(rt::errOverflow);
    // The true quotient, 32768, is one past the largest int16_t.
    QTest::newRow("-32768 \\ -1") << Op([] { return rt::idiv16(-32768, -1); }) << int(rt::errOverflow);
    QTest::newRow("division by zero") << Op([] { return rt::idiv16(1, 0); }) << int(rt::errDivisionByZero);
    QTest::newRow("narrow 32768") << Op([] { return rt::narrow16(32768); }) << int(rt::errOverflow);
}

void TestChecked::raises()
{
    QFETCH(Op, op);
    QFETCH(int, number);
    try {
        const int16_t r = op();
        QFAIL(qPrintable(QStringLiteral("no error, result %1").arg(r)));
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, number);
    }
}

QTEST_GUILESS_MAIN(TestChecked)
#include "tst_Checked.moc"
