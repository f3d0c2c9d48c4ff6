/*
 * Checks ComboFind, which walks a list control's entries from index 0 through ListCount and
 * List(index). It sets ListIndex to the first entry exactly equal to the search text. The walk
 * ends early at an entry that sorts after the search text without regard to case, so TestList
 * counts its reads to show where the walk stopped. On failure the member raises its error and
 * writes a log entry, read back through mCopy.
 */
#include "LibraryCopy.h"

using namespace Utilities;

namespace {

// A list control as the library sees it; counts the entries it was asked for.
class TestList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
public:
    explicit TestList(QStringList entries) : mEntries(std::move(entries)) {}
    int ListCount() const { return mEntries.size(); }
    int ListIndex() const { return mListIndex; }
    void setListIndex(int index) { mListIndex = index; }
    Q_INVOKABLE QString List(int index)
    {
        // Each read is counted so comboFind can check where the walk stopped.
        ++reads;
        return mEntries.value(index);
    }

    int reads = 0;

private:
    QStringList mEntries;
    // Starts at -1, no entry selected.
    int mListIndex = -1;
};

// Has a list count but no entries to read.
class NoEntries : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ListCount READ ListCount)
public:
    // A count of 2 with no List member makes the first read fail.
    int ListCount() const { return 2; }
};

} // namespace

class TestClsControlActions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mActions = create<_clsControlActions>(); }
    void comboFind_data();
    void comboFind();
    void failureRaisesItsError();
    void members();

private:
    LibraryCopy mCopy;
    com::Ptr<_clsControlActions> mActions;
};

void TestClsControlActions::comboFind_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("reads");
    // A sorted list. "Custom" matches at index 1 after reading Cross and Custom, which makes 2
    // reads.
    const QStringList designs{"Cross", "Custom", "Diamond", "Square"};
    QTest::newRow("found") << designs << "Custom" << 1 << 2;
    QTest::newRow("first") << designs << "Cross" << 0 << 1;
    QTest::newRow("last") << designs << "Square" << 3 << 4;
    // "Cube" sorts before "Custom", so the walk stops on reading Custom, the second entry, and the
    // selection stays at 7.
    QTest::newRow("not found: stops at the next greater entry") << designs << "Cube" << 7 << 2;
    QTest::newRow("not found: past the end") << designs << "Zigzag" << 7 << 4;
    // A match is exact; the walk goes on over the entries that differ in case only.
    QTest::newRow("letter case counts") << designs << "custom" << 7 << 3;
    QTest::newRow("entry differing in case passed over") << QStringList{"custom", "Custom"} << "Custom" << 1 << 2;
    // The list sorts without regard to case: a lower-case or underscored name
    // before "Custom" does not end the walk.
    QTest::newRow("lower-case entry before it") << QStringList{"angel", "Custom"} << "Custom" << 1 << 2;
    QTest::newRow("underscore entry before it") << QStringList{"_x", "Custom", "Heart"} << "Custom" << 1 << 2;
    QTest::newRow("stops at a lower-case entry after it") << QStringList{"angel", "zion"} << "Custom" << 7 << 2;
    // An empty list reads nothing and leaves the selection as it was.
    QTest::newRow("empty list") << QStringList() << "Custom" << 7 << 0;
}

void TestClsControlActions::comboFind()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, search);
    QFETCH(int, selected);
    QFETCH(int, reads);
    TestList list(entries);
    list.setListIndex(7); // an earlier selection stays when nothing matches
    com::check(mActions->ComboFind(&list, search));
    QCOMPARE(list.ListIndex(), selected);
    QCOMPARE(list.reads, reads);
}

void TestClsControlActions::failureRaisesItsError()
{
    NoEntries list;
    QCOMPARE_RAISED(mActions->ComboFind(&list, QStringLiteral("Custom")), -2147191484, "Utilities.Control Actions",
                    "ComboFind Error");
    // A null control raises the same error number; the log holds 438 for the missing member and 91
    // for the null control.
    QCOMPARE_RAISED(mActions->ComboFind(nullptr, QStringLiteral("Custom")), -2147191484, "Utilities.Control Actions",
                    "ComboFind Error");
    const QByteArray log = mCopy.logBytes();
    QVERIFY(log.contains("\r\n\r\nUtilities.Control Actions.ComboFind 1.00\r\n"));
    QVERIFY(log.contains("\r\n438:  Object doesn't support this property or method"));
    // The search text and x = 0 are logged with the member's heading and version.
    QVERIFY(log.contains("\r\n  Search = Custom\r\n  x = 0\r\n"));
    QVERIFY(log.contains("\r\n91:  Object variable or With block variable not set\r\n"));
}

void TestClsControlActions::members()
{
    QString text;
    int16_t version = 0;
    int32_t number = 0;
    com::check(mActions->get_Name(&text));
    QCOMPARE(text, QStringLiteral("Control Actions"));
    com::check(mActions->get_VersionInt(&version));
    QCOMPARE(version, int16_t(100));
    com::check(mActions->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.00"));
    // The error number read here is the one raised above.
    com::check(mActions->get_errComboFind(&number));
    QCOMPARE(number, -2147191484);
}

QTEST_GUILESS_MAIN(TestClsControlActions)
#include "tst_clsControlActions.moc"
