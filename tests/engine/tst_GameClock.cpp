// The game clock of the main window: the remaining time from the start
// time, the flash of the last ten seconds and the stop at zero; the play
// and stop buttons around it.
#include <QDateTime>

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

private:
    static int32_t now()
    {
        int32_t seconds = 0;
        com::check(gTime->TimeToSeconds(QDateTime::currentDateTime(), &seconds));
        return seconds;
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
    openMainWindow(3);
    if (QTest::currentTestFailed()) return;
    gGrid->setTimeLimit(180);
}

void tst_GameClock::cleanup() { closeMainWindow(); }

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

QTEST_MAIN(tst_GameClock)
#include "tst_GameClock.moc"
