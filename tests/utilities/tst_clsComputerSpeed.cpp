/*
 * Checks GetComputerSpeed, which counts passes of a loop until the caller's timer reads Enabled as
 * false and returns that count. Along the way it hides and shows the window from time to time.
 * TestStopWatch either runs a real 20 ms single-shot timer or answers true to a set number of
 * Enabled reads, so the count can be fixed exactly. TestWindow records every visibility change so
 * the hiding can be counted. countIsCapped calls measureSpeed directly, to start the count near
 * SpeedCountLimit.
 */
#include "LibraryCopy.h"
#include "SpeedLoop.h"

#include <QTimer>

using namespace Utilities;

namespace {

// A window that records every change of its visibility.
class TestWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
public:
    bool Visible() const { return mVisible; }
    void setVisible(bool visible)
    {
        mVisible = visible;
        changes.append(visible);
    }
    // Hidden and shown again: one flash.
    int flashes() const
    {
        int n = 0;
        // A flash is a false followed by a true: changes {false, true, false} count one.
        for (int i = 0; i + 1 < changes.size(); ++i) n += !changes[i] && changes[i + 1];
        return n;
    }

    // Public so visibilityRestored can set the starting state without a change being recorded.
    bool mVisible = true;
    QList<bool> changes;
};

// The caller's timer. Either a real, short one whose tick disables it, or
// one that reads Enabled for a given number of passes and then not.
class TestStopWatch : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
public:
    // The default -1 selects the real timer; a count of 0 or more selects counted reads.
    explicit TestStopWatch(int passes = -1) : mPassesLeft(passes)
    {
        mTimer.setSingleShot(true);
        connect(&mTimer, &QTimer::timeout, this, [this] { setEnabled(false); });
    }
    int Interval() const { return mInterval; }
    void setInterval(int interval) { mInterval = interval; }
    bool Enabled() const
    {
        // In counted mode, passes 5 gives five true reads and then false on every later read.
        // mPassesLeft is mutable because Enabled is a const getter.
        if (mPassesLeft < 0) return mEnabled;
        if (mPassesLeft == 0) return false;
        --mPassesLeft;
        return true;
    }
    void setEnabled(bool enabled)
    {
        mEnabled = enabled;
        // The test's timer ticks after 20 ms, whatever interval it was given.
        if (enabled && mPassesLeft < 0) mTimer.start(20);
    }

private:
    QTimer mTimer;
    int mInterval = 0;
    bool mEnabled = false;
    mutable int mPassesLeft;
};

// Has neither property, so reading Visible or Interval through it fails.
class Bare : public QObject {
    Q_OBJECT
};

} // namespace

class TestClsComputerSpeed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mSpeed = create<_clsComputerSpeed>(); }
    void measuresUntilTheTimerTicks();
    void flashes_data();
    void flashes();
    void visibilityRestored_data();
    void visibilityRestored();
    void countIsCapped();
    void errorsEndTheMeasurementQuietly();
    void members();

private:
    int32_t measure(QObject* window, QObject* watch)
    {
        // Seeded with -1, so a result of 0 must have been written by the member.
        int32_t count = -1;
        com::check(mSpeed->GetComputerSpeed(window, watch, &count));
        return count;
    }

    LibraryCopy mCopy;
    com::Ptr<_clsComputerSpeed> mSpeed;
};

void TestClsComputerSpeed::measuresUntilTheTimerTicks()
{
    TestWindow window;
    TestStopWatch watch;
    // The real timer ticks after 20 ms, so at least one pass is counted. The member sets the
    // interval to 10000 and leaves the timer disabled.
    QVERIFY(measure(&window, &watch) >= 1);
    QCOMPARE(watch.Interval(), 10000);
    QVERIFY(!watch.Enabled());
}

void TestClsComputerSpeed::flashes_data()
{
    QTest::addColumn<int>("passes");
    QTest::addColumn<int>("flashes");
    // The window is flashed first once the count passes 30000 and again once it passes 89804:
    // 30001 and 89804 passes give one flash, 89805 gives two.
    QTest::newRow("30000") << 30000 << 0;
    QTest::newRow("30001") << 30001 << 1;
    QTest::newRow("89804") << 89804 << 1;
    QTest::newRow("89805") << 89805 << 2;
}

void TestClsComputerSpeed::flashes()
{
    QFETCH(int, passes);
    QFETCH(int, flashes);
    TestWindow window;
    TestStopWatch watch(passes);
    QCOMPARE(measure(&window, &watch), passes);
    QCOMPARE(window.flashes(), flashes);
}

void TestClsComputerSpeed::visibilityRestored_data()
{
    QTest::addColumn<bool>("visible");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void TestClsComputerSpeed::visibilityRestored()
{
    QFETCH(bool, visible);
    TestWindow window;
    window.mVisible = visible;
    TestStopWatch watch(30001);
    measure(&window, &watch);
    // One flash, then the starting visibility is set again, so a window that began hidden ends
    // hidden.
    QCOMPARE(window.changes, (QList<bool>{false, true, visible}));
    QCOMPARE(window.Visible(), visible);
}

void TestClsComputerSpeed::countIsCapped()
{
    TestWindow window;
    TestStopWatch watch(20);
    // Starting 10 below the cap, 20 more passes stop at SpeedCountLimit instead of going past it.
    QCOMPARE(measureSpeed(&window, &watch, SpeedCountLimit - 10), SpeedCountLimit);
    QCOMPARE(SpeedCountLimit, std::numeric_limits<int32_t>::max() - 7);
}

void TestClsComputerSpeed::errorsEndTheMeasurementQuietly()
{
    TestWindow window;
    TestStopWatch watch(5);
    Bare bare;
    QCOMPARE(measure(&window, &bare), 0); // a timer without Interval
    QCOMPARE(measure(&bare, &watch), 0);  // a window without Visible
    QCOMPARE(measure(nullptr, &watch), 0);
    // None of the three failures writes a log file.
    QVERIFY(!QFile::exists(mCopy.log()));
}

void TestClsComputerSpeed::members()
{
    QString text;
    int16_t version = 0;
    com::check(mSpeed->get_Name(&text));
    QCOMPARE(text, QStringLiteral("ComputerSpeed"));
    com::check(mSpeed->get_VersionInt(&version));
    QCOMPARE(version, int16_t(100));
    com::check(mSpeed->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.00"));
}

QTEST_MAIN(TestClsComputerSpeed)
#include "tst_clsComputerSpeed.moc"
