/*
 * Table-driven tests of the rt text helpers. roundHalfEven sends exact halves to the even
 * neighbour, and format fills # and 0 digit patterns. trimBlanks strips only spaces at both ends,
 * and leftWhole cuts to a UTF-16 length without splitting a character as the player sees it.
 * dateTimeText writes month/day/year with a 12-hour clock, which parseDateTimeText reads back.
 * secondsOfDay is checked against clock readings taken on either side of it.
 */
#include "Text.h"

#include <QtTest>

class TestText : public QObject {
    Q_OBJECT
private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void format_data();
    void format();
    void trimBlanks_data();
    void trimBlanks();
    void leftWhole_data();
    void leftWhole();
    void dateTimeText();
    void secondsOfDay();
};

void TestText::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Halves go to the even integer in both directions, 7.5 to 8 but 6.5 to 6 and -2.5 to -2,
    // while other values round to the nearest integer, so -7.6 gives -8.
    QTest::newRow("7.5 up to even") << 7.5 << 8.0;
    QTest::newRow("6.5 down to even") << 6.5 << 6.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("below a half") << 2.4999 << 2.0;
    QTest::newRow("above a half") << 2.5001 << 3.0;
    QTest::newRow("negative above a half") << -7.6 << -8.0;
    QTest::newRow("whole") << 12.0 << 12.0;
}

void TestText::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(rt::roundHalfEven(value), rounded);
}

void TestText::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // Versions arrive scaled: 100008 / 100000 = 1.00008, which "#.00.000" writes as 1.00.008,
    // splitting the fraction after two digits; 1.01 pads to 1.01.000.
    QTest::newRow("program version") << 100008 / 100000.0 << "#.00.000" << "1.00.008";
    QTest::newRow("library version") << 100009 / 100000.0 << "#.00.000" << "1.00.009";
    QTest::newRow("window version") << 101 / 100.0 << "#.00.000" << "1.01.000";
    QTest::newRow("class version 1.00") << 100 / 100.0 << "#.00" << "1.00";
    QTest::newRow("class version 1.01") << 101 / 100.0 << "#.00" << "1.01";
    // # writes a digit only when needed, so 0.5 loses its leading zero and 0 under # is empty; 0
    // pads, and 123 under 00 keeps all three digits.
    QTest::newRow("no leading zero") << 0.5 << "#.00" << ".50";
    QTest::newRow("two digits") << 5.0 << "00" << "05";
    QTest::newRow("two digits kept") << 59.0 << "00" << "59";
    QTest::newRow("more than two") << 123.0 << "00" << "123";
    QTest::newRow("zero in 00") << 0.0 << "00" << "00";
    // Unlike roundHalfEven, which gives 2, format rounds 2.5 to 3.
    QTest::newRow("format rounds halves away from zero") << 2.5 << "0" << "3";
    QTest::newRow("# of zero is empty") << 0.0 << "#" << "";
}

void TestText::format()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(rt::format(value, pattern), text);
}

void TestText::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("blanks both sides") << "  word  " << "word";
    QTest::newRow("inner blanks stay") << " two words " << "two words";
    // Only space characters count as blanks: the tab and CR/LF at the ends stay.
    QTest::newRow("tabs and line ends stay") << "\tword\r\n" << "\tword\r\n";
    QTest::newRow("only blanks") << "   " << "";
}

void TestText::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(rt::trimBlanks(text), trimmed);
}

void TestText::leftWhole_data()
{
    // The limit counts UTF-16 code units; a character as the player sees it is kept whole or left out.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("kept");
    const QString dove = QStringLiteral("\U0001F54A");
    const QString accented = QStringLiteral("e\u0301");
    const QString thumbsUp = QStringLiteral("\U0001F44D\U0001F3FD"); // with a medium skin tone
    const QString flag = QStringLiteral("\U0001F1EC\U0001F1E7");     // two regional indicators
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("plain letters") << "abcdef" << 3 << "abc";
    QTest::newRow("shorter than the limit") << "abc" << 10 << "abc";
    QTest::newRow("as long as the limit") << "abc" << 3 << "abc";
    QTest::newRow("limit 0") << "abc" << 0 << "";
    // The dove is one character of two code units, so "ab" + dove + "c" needs 4 units to keep it;
    // a limit of 3 would split the pair and keeps "ab".
    QTest::newRow("surrogate pair at the limit") << "ab" + dove + "c" << 3 << "ab";
    QTest::newRow("surrogate pair that fits") << "ab" + dove + "c" << 4 << "ab" + dove;
    QTest::newRow("combining accent at the limit") << "ab" + accented + "c" << 3 << "ab";
    QTest::newRow("combining accent that fits") << "ab" + accented + "c" << 4 << "ab" + accented;
    // The thumb with its tone is two code points of two units each: "a" plus it needs 5 units, so
    // limits 3 and 4 both keep just "a".
    QTest::newRow("skin tone at the limit") << "a" + thumbsUp + "b" << 3 << "a";
    QTest::newRow("skin tone cut off whole") << "a" + thumbsUp + "b" << 4 << "a";
    QTest::newRow("skin tone that fits") << "a" + thumbsUp + "b" << 5 << "a" + thumbsUp;
    // The flag's two indicators take four units; a limit of 3 falls inside the first and keeps
    // "a".
    QTest::newRow("flag between its indicators") << "a" + flag + "b" << 3 << "a";
    QTest::newRow("flag that fits") << "a" + flag + "b" << 5 << "a" + flag;
    // Three people and two joiners take 2 + 1 + 2 + 1 + 2 = 8 units, so only a limit of 9 keeps
    // the family after "a".
    QTest::newRow("joined sequence at a joiner") << "a" + family + "b" << 4 << "a";
    QTest::newRow("joined sequence at a part") << "a" + family + "b" << 6 << "a";
    QTest::newRow("joined sequence that fits") << "a" + family + "b" << 9 << "a" + family;
    // When even the first character does not fit, the result is empty.
    QTest::newRow("only a cut character") << thumbsUp << 2 << "";
    // Qt's finder reports boundaries inside surrogate pairs that stand with these scripts.
    const QString smile = QStringLiteral("\U0001F600");
    const QList<QPair<const char*, QString>> scripts = {
        {"Devanagari", QStringLiteral("राम")},   {"Bengali", QStringLiteral("আমি")},
        {"Tamil", QStringLiteral("தமிழ்")},     {"Sinhala", QStringLiteral("සිංහල")},
        {"Thai", QStringLiteral("ไทย")},        {"Khmer", QStringLiteral("ខ្មែរ")},
        {"Myanmar", QStringLiteral("မြန်မာ")}, {"Tibetan", QStringLiteral("བོད་")},
    };
    // Each row is word + space + smile + "b" with a limit of the word's length + 2, which falls
    // inside the smile's surrogate pair, so only the word and the space are kept.
    for (const auto& [script, word] : scripts)
        QTest::addRow("an emoji after %s at the limit", script)
            << word + u' ' + smile + u'b' << int(word.size()) + 2 << word + u' ';
    // "राम " is four units, so a limit of 7 lands inside the second smile and keeps the first.
    QTest::newRow("the second emoji after Devanagari at the limit")
        << QStringLiteral("राम ") + smile + smile << 7 << QStringLiteral("राम ") + smile;
    // A limit of 1 splits the leading smile, so nothing is kept.
    QTest::newRow("an emoji before Devanagari at the limit") << smile + QStringLiteral(" राम") << 1 << "";
}

void TestText::leftWhole()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, kept);
    QCOMPARE(rt::leftWhole(text, length), kept);
}

void TestText::dateTimeText()
{
    // 15:04:05 becomes 3:04:05 PM: month, day and hour carry no leading zero, minutes and seconds
    // do, and hour 0 reads as 12 AM.
    const QDateTime afternoon(QDate(2024, 3, 7), QTime(15, 4, 5));
    QCOMPARE(rt::dateTimeText(afternoon), QStringLiteral("3/7/2024 3:04:05 PM"));
    QCOMPARE(rt::dateTimeText(QDateTime(QDate(2024, 12, 25), QTime(0, 0, 9))), QStringLiteral("12/25/2024 12:00:09 AM"));
    // The text reads back as the same moment.
    QCOMPARE(rt::parseDateTimeText(rt::dateTimeText(afternoon)), afternoon);
}

void TestText::secondsOfDay()
{
    // Whole-second readings taken just before and after the call bound its result when no midnight
    // falls between them.
    const int before = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    const int seconds = rt::secondsOfDay();
    const int after = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    // Around midnight the clock may wrap between the readings.
    if (after >= before) {
        QVERIFY(seconds >= before);
        QVERIFY(seconds <= after);
    }
    QVERIFY(seconds >= 0 && seconds < 86400);
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_Text.moc"
