/*
 * Data-driven Qt Test cases for rt::Variant: reading numbers from text, booleans and empties,
 * refusing text that is not a number, rounding and range checks when narrowing to 16 bits, text
 * forms, reading booleans and holding objects. Each *_data slot fills rows that the slot of the
 * same name reads back with QFETCH, once per row. Failed conversions are checked by catching
 * rt::Error and comparing its Number with the runtime's error codes.
 */
#include "Error.h"
#include "Variant.h"

#include <QtTest>

// Without this, rt::Variant could not be a column type for addColumn or QFETCH, and the data slots
// would not compile.
Q_DECLARE_METATYPE(rt::Variant)

class TestVariant : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void mismatch_data();
    void mismatch();
    void toInt16();
    void text_data();
    void text();
    void toBool_data();
    void toBool();
    void objects();
};

void TestVariant::numbers_data()
{
    QTest::addColumn<rt::Variant>("value");
    QTest::addColumn<double>("number");
    QTest::newRow("numeric text") << rt::Variant("42") << 42.0;
    // Blanks around the number are accepted, and a fraction is kept rather than cut off.
    QTest::newRow("text with blanks and fraction") << rt::Variant(" 3.5 ") << 3.5;
    QTest::newRow("negative text") << rt::Variant("-7") << -7.0;
    QTest::newRow("True is -1") << rt::Variant(true) << -1.0;
    QTest::newRow("empty is 0") << rt::Variant() << 0.0;
    QTest::newRow("16-bit") << rt::Variant(int16_t(-5)) << -5.0;
}

void TestVariant::numbers()
{
    QFETCH(rt::Variant, value);
    QFETCH(double, number);
    QVERIFY(value.isNumeric());
    QCOMPARE(value.toDouble(), number);
}

void TestVariant::mismatch_data()
{
    QTest::addColumn<rt::Variant>("value");
    QTest::newRow("word") << rt::Variant("Jesus");
    QTest::newRow("empty text") << rt::Variant("");
    // A valid numeric prefix is not enough: the whole text must be a number, or it is not read as
    // 12.
    QTest::newRow("number then letters") << rt::Variant("12abc");
    QTest::newRow("missing") << rt::Variant::missing();
}

void TestVariant::mismatch()
{
    QFETCH(rt::Variant, value);
    QVERIFY(!value.isNumeric());
    try {
        // Called only for its error; QFAIL runs just when no rt::Error comes out.
        value.toDouble();
        QFAIL("no error raised");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errTypeMismatch));
    }
}

void TestVariant::toInt16()
{
    // Halves go to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
    QCOMPARE(rt::Variant(2.5).toInt16(), int16_t(2));
    QCOMPARE(rt::Variant(3.5).toInt16(), int16_t(4));
    QCOMPARE(rt::Variant("32767").toInt16(), int16_t(32767));
    // 32768 is one past the 16-bit maximum, -32768.6 rounds to -32769 below the minimum, and
    // "40000" is too big as text; each must raise errOverflow.
    for (const rt::Variant& v : {rt::Variant(int32_t(32768)), rt::Variant(-32768.6), rt::Variant("40000")}) {
        try {
            v.toInt16();
            QFAIL(qPrintable(v.toString() + QStringLiteral(" converted without overflow")));
        } catch (const rt::Error& e) {
            QCOMPARE(e.Number, int32_t(rt::errOverflow));
        }
    }
}

void TestVariant::text_data()
{
    QTest::addColumn<rt::Variant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("True") << rt::Variant(true) << "True";
    QTest::newRow("False") << rt::Variant(false) << "False";
    QTest::newRow("16-bit") << rt::Variant(int16_t(-12)) << "-12";
    QTest::newRow("32-bit") << rt::Variant(int32_t(-2147191474)) << "-2147191474";
    // A whole double prints with no fractional part, as "30", not "30.0".
    QTest::newRow("whole double") << rt::Variant(30.0) << "30";
    QTest::newRow("fraction") << rt::Variant(0.25) << "0.25";
    QTest::newRow("empty") << rt::Variant() << "";
}

void TestVariant::text()
{
    QFETCH(rt::Variant, value);
    QFETCH(QString, text);
    QCOMPARE(value.toString(), text);
}

void TestVariant::toBool_data()
{
    QTest::addColumn<rt::Variant>("value");
    QTest::addColumn<bool>("result");
    // Settings come back as the texts "True" and "False".
    QTest::newRow("text True") << rt::Variant("True") << true;
    QTest::newRow("text False") << rt::Variant("False") << false;
    QTest::newRow("text true any case") << rt::Variant("true") << true;
    QTest::newRow("numeric text 0") << rt::Variant("0") << false;
    QTest::newRow("numeric text -1") << rt::Variant("-1") << true;
    // Any nonzero number counts as true, not only -1.
    QTest::newRow("number") << rt::Variant(int32_t(5)) << true;
}

void TestVariant::toBool()
{
    QFETCH(rt::Variant, value);
    QFETCH(bool, result);
    QCOMPARE(value.toBool(), result);
}

void TestVariant::objects()
{
    auto* o = new QObject;
    const rt::Variant v(o);
    QCOMPARE(v.toObject(), o);
    // After the delete, the variant is expected to notice that its object is gone and raise
    // errObjectNotSet instead of handing back the old pointer.
    delete o;
    try {
        v.toObject();
        QFAIL("a deleted object was handed out");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errObjectNotSet));
    }
    try {
        rt::Variant(int32_t(1)).toObject();
        QFAIL("a number became an object");
    } catch (const rt::Error& e) {
        QCOMPARE(e.Number, int32_t(rt::errTypeMismatch));
    }
}

// No widgets are needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestVariant)
#include "tst_Variant.moc"
