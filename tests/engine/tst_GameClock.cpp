// The game clock of the main window: the remaining time from the start
// time, the flash of the last ten seconds and the stop at zero, an hour or
// more of remaining time, a game across midnight; the play and stop buttons
// around it. The clock of the process is fixed, so a second never passes
// between two steps of a test.
#include <QDateTime>
#include <QTimeZone>

#include "Clock.h"
#include "GameClock.h"
#include "GameFixture.h"
#include "Random.h"

class tst_GameClock : public GameTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playStartsTheClock();
    void lateTickShowsTheTimeAtOnce();
    void flashFromTenSeconds();
    void stopAtZero_data();
    void stopAtZero();
    void stopButton();
    void hourOrMoreOfBoughtTime();
    void acrossMidnight_data();
    void acrossMidnight();

private:
    static int32_t now() { return GameClock::Now(); }
    // One tick of the clock at that time of the process.
    void tickAt(const QDateTime& time)
    {
        rt::setNow(time);
        emit w->Timer1->Tick();
    }
    // One tick of the clock with `remaining` seconds of the time limit left.
    void tickAt(int remaining)
    {
        w->mlStartTime = now() - (gGrid->TimeLimit() - remaining);
        emit w->Timer1->Tick();
    }

};

void tst_GameClock::init()
{
    rt::setNow(QDateTime(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC));
    openMainWindow(3);
    if (QTest::currentTestFailed()) return;
    gGrid->setTimeLimit(180);
}

void tst_GameClock::cleanup()
{
    closeMainWindow();
    rt::setNow(QDateTime());
}

void tst_GameClock::playStartsTheClock()
{
    startWordSearch(*w, false);
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("03:00"));
    const int32_t before = now();
    w->cmdPlay->setValue(true);
    QVERIFY(!w->pnlReady->Visible());
    QVERIFY(w->Timer1->Enabled());
    QVERIFY(w->mlStartTime >= before && w->mlStartTime <= now());
    QVERIFY(w->txtWord->isAncestorOf(QApplication::focusWidget()));
}

void tst_GameClock::lateTickShowsTheTimeAtOnce()
{
    startWordSearch(*w, true);
    // No tick for 100 seconds: the next one shows 80 seconds left.
    tickAt(80);
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("01:20"));
    QCOMPARE(w->mlSecondsPassed, 100);
    // A tick within the same second changes nothing.
    w->lblTime->setCaption(QStringLiteral("unchanged"));
    w->mlSecondsPassed = now() - w->mlStartTime;
    emit w->Timer1->Tick();
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("unchanged"));
    QCOMPARE(w->shpFlash->DrawMode(), 11);
}

void tst_GameClock::flashFromTenSeconds()
{
    startWordSearch(*w, true);
    QCOMPARE(w->shpFlash->DrawMode(), 11);
    tickAt(11);
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("00:11"));
    QCOMPARE(w->shpFlash->DrawMode(), 11);
    // Each second of the last ten turns the clock red or back.
    const int expected[] = {5, 11, 5, 11, 5, 11, 5, 11, 5, 11};
    for (int remaining = 10; remaining >= 1; --remaining) {
        tickAt(remaining);
        QCOMPARE(w->lblTime->Caption(), QStringLiteral("00:%1").arg(remaining, 2, 10, QLatin1Char('0')));
        QCOMPARE(w->shpFlash->DrawMode(), expected[10 - remaining]);
    }
    QVERIFY(GG::TimerOn(*gGrid));
}

void tst_GameClock::stopAtZero_data()
{
    QTest::addColumn<int>("remaining");
    QTest::newRow("on time") << 0;
    QTest::newRow("late past zero") << -7;
}

void tst_GameClock::stopAtZero()
{
    QFETCH(int, remaining);
    startWordSearch(*w, true);
    tickAt(5); // flashing
    QCOMPARE(w->shpFlash->DrawMode(), 5);
    tickAt(remaining);
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("00:00"));
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->Timer1->Enabled());
    QCOMPARE(w->shpFlash->DrawMode(), 11);
    QVERIFY(!w->txtWord->Enabled());
    QVERIFY(w->pnlWordsNotFound->Visible());
    QCOMPARE(w->lstWordsNotFound->ListCount(), 3);
    QVERIFY2(fixture.log().isEmpty(), qPrintable(fixture.log()));
}

void tst_GameClock::stopButton()
{
    startWordSearch(*w, true);
    QVERIFY(w->cmdStop->Visible());
    w->cmdStop->setValue(true);
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(!w->cmdStop->Visible());
    QVERIFY(w->pnlWordsNotFound->Visible());
}

void tst_GameClock::hourOrMoreOfBoughtTime()
{
    // The longest time limit and ten bought seconds: 3609 seconds to play.
    gGrid->setTimeLimit(3599);
    const QDateTime start = rt::Now();
    startWordSearch(*w, true);
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("59:59"));
    gBonus->setPoints(1);
    w->cmdExtraTime->setValue(true);
    tickAt(start.addSecs(1));
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("60:08"));
    tickAt(start.addSecs(9));
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("60:00"));
    tickAt(start.addSecs(10));
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("59:59"));
    QCOMPARE(w->shpFlash->DrawMode(), 11);
    QVERIFY(GG::TimerOn(*gGrid));
    // Ten seconds before the end the clock flashes, at the end the game stops.
    tickAt(start.addSecs(3599));
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("00:10"));
    QCOMPARE(w->shpFlash->DrawMode(), 5);
    tickAt(start.addSecs(3608));
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("00:01"));
    QVERIFY(GG::TimerOn(*gGrid));
    tickAt(start.addSecs(3609));
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("00:00"));
    QVERIFY(!GG::TimerOn(*gGrid));
    QVERIFY(w->pnlWordsNotFound->Visible());
}

void tst_GameClock::acrossMidnight_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("timeLimit");
    QTest::addColumn<int>("bought");
    QTest::addColumn<QDateTime>("end");
    const QDate day(2026, 12, 31);
    const QDate next = day.addDays(1);
    QTest::newRow("a minute before midnight") << QDateTime(day, QTime(23, 59), Qt::UTC) << 180 << 0
                                              << QDateTime(next, QTime(0, 2), Qt::UTC);
    QTest::newRow("bought seconds past midnight") << QDateTime(day, QTime(23, 59, 55), Qt::UTC) << 10 << 2
                                                  << QDateTime(next, QTime(0, 0, 25), Qt::UTC);
    // The local clock jumps from 02:00 to 03:00; two minutes pass.
    const QTimeZone berlin("Europe/Berlin");
    QTest::newRow("into daylight saving time") << QDateTime(QDate(2026, 3, 29), QTime(1, 59), berlin) << 120 << 0
                                               << QDateTime(QDate(2026, 3, 29), QTime(3, 1), berlin);
}

void tst_GameClock::acrossMidnight()
{
    QFETCH(QDateTime, start);
    QFETCH(int, timeLimit);
    QFETCH(int, bought);
    QFETCH(QDateTime, end);
    QVERIFY(start.isValid() && end.isValid());
    gGrid->setTimeLimit(int16_t(timeLimit));
    rt::setNow(start);
    startWordSearch(*w, true);
    gBonus->setPoints(int16_t(bought));
    for (int i = 0; i < bought; ++i) w->cmdExtraTime->setValue(true);
    tickAt(end.addSecs(-1));
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("00:01"));
    QVERIFY(GG::TimerOn(*gGrid));
    tickAt(end);
    QCOMPARE(w->lblTime->Caption(), QStringLiteral("00:00"));
    QVERIFY(!GG::TimerOn(*gGrid));
}

QTEST_MAIN(tst_GameClock)
#include "tst_GameClock.moc"
