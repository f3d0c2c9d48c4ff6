/*
 * Checks _clsTime's conversions between a count of seconds and a time of day. SecondsToTime clamps
 * its input to one day before formatting hh:mm:ss, so anything negative gives 00:00:00 and
 * anything from 86400 up gives 23:59:59. TimeToSeconds reads only the time part of a date-time and
 * drops fractions; a null one raises a logged error.
 */
#include "LibraryCopy.h"

using namespace Utilities;

class TestClsTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mTime = create<_clsTime>(); }
    void secondsToTime_data();
    void secondsToTime();
    void timeToSeconds_data();
    void timeToSeconds();
    void invalidTimeRaisesItsError();
    void members();

private:
    LibraryCopy mCopy;
    com::Ptr<_clsTime> mTime;
};

void TestClsTime::secondsToTime_data()
{
    QTest::addColumn<int32_t>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << 0 << "00:00:00";
    QTest::newRow("negative") << -5 << "00:00:00";
    // 75 seconds is 0 hours, 1 minute and 15 seconds.
    QTest::newRow("75") << 75 << "00:01:15";
    QTest::newRow("3599 (the windows show 59:59)") << 3599 << "00:59:59";
    QTest::newRow("3600") << 3600 << "01:00:00";
    QTest::newRow("last second") << 86399 << "23:59:59";
    QTest::newRow("one day") << 86400 << "23:59:59";
    QTest::newRow("100000") << 100000 << "23:59:59";
    // Even INT32_MIN clamps to midnight.
    QTest::newRow("most negative") << std::numeric_limits<int32_t>::min() << "00:00:00";
}

void TestClsTime::secondsToTime()
{
    QFETCH(int32_t, seconds);
    QFETCH(QString, text);
    QString result;
    com::check(mTime->SecondsToTime(seconds, &result));
    QCOMPARE(result, text);
}

void TestClsTime::timeToSeconds_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<int32_t>("seconds");
    QTest::newRow("midnight") << QDateTime(QDate(2024, 3, 1), QTime(0, 0)) << 0;
    QTest::newRow("23:59:59") << QDateTime(QDate(2024, 3, 1), QTime(23, 59, 59)) << 86399;
    // The date part plays no role, however far back.
    QTest::newRow("23:59:59 on another date") << QDateTime(QDate(1899, 12, 30), QTime(23, 59, 59)) << 86399;
    // 13 * 3600 + 5 * 60 + 7 = 47107.
    QTest::newRow("13:05:07") << QDateTime(QDate(1997, 7, 4), QTime(13, 5, 7)) << 47107;
    QTest::newRow("fractions dropped") << QDateTime(QDate(2024, 3, 1), QTime(0, 0, 1, 999)) << 1;
}

void TestClsTime::timeToSeconds()
{
    QFETCH(QDateTime, time);
    QFETCH(int32_t, seconds);
    int32_t result = -1;
    com::check(mTime->TimeToSeconds(time, &result));
    QCOMPARE(result, seconds);
}

void TestClsTime::invalidTimeRaisesItsError()
{
    int32_t result = -1;
    // A null QDateTime cannot be converted, so the component error 30070 above
    // rt::ComponentErrorBase is raised and logged under the procedure's name and version.
    QCOMPARE_RAISED(mTime->TimeToSeconds(QDateTime(), &result), rt::ComponentErrorBase + 30070, "Utilities.Time",
                    "TimeToSeconds Error");
    QVERIFY(mCopy.logBytes().contains("Utilities.Time.TimeToSeconds 1.00\r\n"));
}

void TestClsTime::members()
{
    QString text;
    int16_t version = 0;
    int32_t number = 0;
    com::check(mTime->get_Name(&text));
    QCOMPARE(text, QStringLiteral("Time"));
    com::check(mTime->get_VersionInt(&version));
    QCOMPARE(version, int16_t(100));
    com::check(mTime->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.00"));
    com::check(mTime->get_errTimeToSeconds(&number));
    // The two error numbers are consecutive.
    QCOMPARE(number, -2147191434);
    com::check(mTime->get_errSecondsToTime(&number));
    QCOMPARE(number, -2147191433);
}

QTEST_GUILESS_MAIN(TestClsTime)
#include "tst_clsTime.moc"
