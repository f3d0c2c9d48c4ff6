/*
 * Checks how _clsParagraph breaks text into lines no wider than a limit, measuring each candidate
 * through the TextWidth method of the object it is given. Extract replaces the stored lines, which
 * get_Count and the 1-based get_Line read back, and hands the limit back unchanged. A measurer
 * without TextWidth raises a logged Extract Error. So does text longer than a 16-bit position
 * reaches, and in that case the lines made before the failure stay. A count past 32767 raises
 * Overflow when read.
 */
#include "LibraryCopy.h"

using namespace Utilities;

namespace {

// Measures one unit per character.
class Ruler : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE double TextWidth(const QString& text) const { return text.size(); }
};

// Has no TextWidth, so Extract fails when it measures through it.
class Bare : public QObject {
    Q_OBJECT
};

} // namespace

class TestClsParagraph : public QObject {
    Q_OBJECT
private slots:
    void init() { mParagraph = create<_clsParagraph>(); }
    void extract_data();
    void extract();
    void lineOutsideTheRangeIsEmpty();
    void failuresRaiseTheirError();
    void members();

private:
    QStringList lines() const
    {
        int16_t count = -1;
        com::check(mParagraph->get_Count(&count));
        QStringList result;
        for (int16_t i = 1; i <= count; ++i) {
            QString line;
            com::check(mParagraph->get_Line(i, &line));
            result << line;
        }
        return result;
    }

    LibraryCopy mCopy;
    com::Ptr<_clsParagraph> mParagraph;
    Ruler mRuler;
};

// Widths equal lengths here. A word joins the line if the line with the word and its following
// blank fits the limit; a word that fits only without its blank still joins but ends the line.
void TestClsParagraph::extract_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty text: one empty line") << "" << 7 << QStringList{""};
    QTest::newRow("three words at 7") << "abc def ghi" << 7 << QStringList{"abc def", "ghi"};
    QTest::newRow("two words that fit") << "abc def" << 7 << QStringList{"abc def"};
    QTest::newRow("room for the first word only") << "abc def" << 3 << QStringList{"abc", "def"};
    QTest::newRow("first word with its blank") << "abc def" << 4 << QStringList{"abc", "def"};
    // CR LF or a lone CR each start a new line, so text ending in one gives a last empty line; a
    // lone LF stays inside its word.
    QTest::newRow("ends with CR LF") << "abc\r\n" << 10 << QStringList{"abc", ""};
    QTest::newRow("ends with CR") << "abc\r" << 10 << QStringList{"abc", ""};
    QTest::newRow("two paragraphs") << "one two\r\n\r\nthree" << 10 << QStringList{"one two", "", "three"};
    // 'abc def ' measures 8, over 7, but 'abc def' is exactly 7, so def stays and ends the line
    // and the second blank is dropped.
    QTest::newRow("a word that fits only without its blanks ends the line")
        << "abc def  ghi" << 7 << QStringList{"abc def", "ghi"};
    QTest::newRow("same at a paragraph's end: an extra empty line")
        << "abc def \r\nxyz" << 7 << QStringList{"abc def", "", "xyz"};
    // The 10-wide word does not fit at 5 even on an empty line, so that empty line is closed first
    // and the word then stands alone.
    QTest::newRow("too wide at a line's start: an empty line before it")
        << "abcdefghij xy" << 5 << QStringList{"", "abcdefghij", "xy"};
    QTest::newRow("too wide after a word") << "ab abcdefghij" << 5 << QStringList{"ab", "abcdefghij"};
    QTest::newRow("leading blanks are dropped") << "   abc" << 10 << QStringList{"abc"};
    // The three blanks plus abc measure 6 against 5, so the empty line comes first; at 10 they fit
    // and the blanks are dropped.
    QTest::newRow("leading blanks count in the measure") << "   abc" << 5 << QStringList{"", "abc"};
    QTest::newRow("a tab belongs to its word") << "a\tb c" << 4 << QStringList{"a\tb", "c"};
    QTest::newRow("a line feed alone is a character") << "ab\ncd ef" << 6 << QStringList{"ab\ncd", "ef"};
}

void TestClsParagraph::extract()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(QStringList, lines);
    int16_t max = int16_t(limit);
    com::check(mParagraph->Extract(text, &max, &mRuler));
    QCOMPARE(this->lines(), lines);
    // Extract takes the limit by pointer and must hand it back unchanged.
    QCOMPARE(max, int16_t(limit));
}

void TestClsParagraph::lineOutsideTheRangeIsEmpty()
{
    int16_t count = -1;
    com::check(mParagraph->get_Count(&count));
    QCOMPARE(count, int16_t(0));
    int16_t max = 10;
    com::check(mParagraph->Extract(QStringLiteral("one\r\ntwo"), &max, &mRuler));
    // Indexes outside 1 to Count, including 0, negatives and the largest int16_t, give a null
    // string instead of failing.
    for (int16_t index : {int16_t(0), int16_t(-1), int16_t(3), int16_t(32767)}) {
        QString line = QStringLiteral("unset");
        com::check(mParagraph->get_Line(index, &line));
        QCOMPARE(line, QString());
    }
    // A new Extract replaces the lines.
    com::check(mParagraph->Extract(QStringLiteral("three"), &max, &mRuler));
    QCOMPARE(lines(), QStringList{QStringLiteral("three")});
}

void TestClsParagraph::failuresRaiseTheirError()
{
    int16_t max = 10;
    Bare bare;
    // The log keeps a header naming the procedure and version, then the inputs and the working
    // values at the failure, such as x = 3 after the word 'ab '.
    QCOMPARE_RAISED(mParagraph->Extract(QStringLiteral("ab cd"), &max, &bare), -2147191394, "Utilities.Paragraph",
                    "Extract Error");
    QVERIFY(mCopy.logBytes().contains("Utilities.Paragraph.Extract 1.00\r\n"));
    QVERIFY(mCopy.logBytes().contains("\r\n  InputText = ab cd\r\n  MaxTextLength = 10\r\n  WordFound = True\r\n"
                                      "  Line = \r\n  Word = ab \r\n  x = 3\r\n"));

    // Past 32767 characters the 16-bit position overflows; the lines so far stay.
    const QString tooLong = QStringLiteral("ab\r\n") + QString(40000, u'x');
    QCOMPARE_RAISED(mParagraph->Extract(tooLong, &max, &mRuler), -2147191394, "Utilities.Paragraph", "Extract Error");
    QCOMPARE(lines(), QStringList{QStringLiteral("ab")});

    // 32767 line breaks make 32768 lines, one more than the count can say.
    QVERIFY(mParagraph->Extract(QString(32766, u'\r'), &max, &mRuler) == com::S_OK);
    int16_t count = 0;
    QVERIFY(mParagraph->get_Count(&count) == com::S_OK);
    QCOMPARE(count, int16_t(32767));
    // Extract itself succeeds here; only reading the count raises.
    QVERIFY(mParagraph->Extract(QString(32767, u'\r'), &max, &mRuler) == com::S_OK);
    QCOMPARE_RAISED(mParagraph->get_Count(&count), 6, "Utilities", "Overflow");
}

void TestClsParagraph::members()
{
    QString text;
    int16_t version = 0;
    com::check(mParagraph->get_VersionInt(&version));
    QCOMPARE(version, int16_t(100));
    com::check(mParagraph->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.00"));
}

QTEST_GUILESS_MAIN(TestClsParagraph)
#include "tst_clsParagraph.moc"
