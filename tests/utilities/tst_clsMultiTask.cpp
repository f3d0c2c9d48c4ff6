/*
 * Drives one _clsMultiTask through its per-slot states. Each call's bool is read, and a scripted
 * rt::MsgBoxAnswerer answers and records the confirmation boxes, which the test counts.
 * StartMultiTasking sets an idle slot running and returns true; on a running slot it requests a
 * stop and returns false. MultiTask on a running slot returns true with no box. On any other slot
 * it asks: No sets the slot running and returns true, while Yes returns false and makes later
 * calls end at once until EndMultiTasking makes the slot idle. The index picks one of ten slots.
 */
#include "LibraryCopy.h"
#include "MsgBox.h"

#include <QTimer>

// Lets rt::Variant sit in a QTest data column, as slotChoice_data needs.
Q_DECLARE_METATYPE(rt::Variant)

using namespace Utilities;

namespace {

// Returns the bool StartMultiTasking writes, after passing its status to com::check; false stays
// if nothing is written.
bool start(_clsMultiTask* task, const rt::Variant& index)
{
    bool result = false;
    com::check(task->StartMultiTasking(index, &result));
    return result;
}

bool multiTask(_clsMultiTask* task, const rt::Variant& index)
{
    bool result = false;
    com::check(task->MultiTask(index, &result));
    return result;
}

// Whether the slot is running, seen from outside without a box: a running
// slot goes on at once; any other asks, and the answerer says No (which
// leaves it running).
bool asks(_clsMultiTask* task, const rt::Variant& index)
{
    // Scoped to this call, so an empty log means this probe showed no box.
    rt::MsgBoxAnswerer no(std::vector<int>{rt::vbNo});
    multiTask(task, index);
    return !no.log().empty();
}

} // namespace

class TestClsMultiTask : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init before each test and each data row, so every test starts with a new object
    // whose slots were never started.
    void init() { mTask = create<_clsMultiTask>(); }
    void slotChoice_data();
    void slotChoice();
    void stateTable();
    void confirmationBox();
    void stopFromInsideTheWork();
    void slotsAreIndependent();
    void indexThatIsNoNumberFailsUnlogged();
    void members();

private:
    // Its logBytes gives the library's log, compared before and after failing calls.
    LibraryCopy mCopy;
    com::Ptr<_clsMultiTask> mTask;
};

// A missing index and any value outside 1 to 10 select slot 1, fractions round half to even, and
// numeric text converts. The range is checked before rounding: 10.4 gives slot 1, not the 10 it
// would round to.
void TestClsMultiTask::slotChoice_data()
{
    QTest::addColumn<rt::Variant>("index");
    QTest::addColumn<int>("slot");
    QTest::newRow("missing") << rt::Variant::missing() << 1;
    QTest::newRow("0") << rt::Variant(int16_t(0)) << 1;
    QTest::newRow("11") << rt::Variant(int16_t(11)) << 1;
    QTest::newRow("-5") << rt::Variant(int16_t(-5)) << 1;
    QTest::newRow("10") << rt::Variant(int16_t(10)) << 10;
    QTest::newRow("3 as a long") << rt::Variant(int32_t(3)) << 3;
    QTest::newRow("2.5 to even") << rt::Variant(2.5) << 2;
    QTest::newRow("3.5 to even") << rt::Variant(3.5) << 4;
    QTest::newRow("text 7") << rt::Variant("7") << 7;
    QTest::newRow("0.5 below 1") << rt::Variant(0.5) << 1;
    QTest::newRow("10.4 above 10") << rt::Variant(10.4) << 1;
}

void TestClsMultiTask::slotChoice()
{
    QFETCH(rt::Variant, index);
    QFETCH(int, slot);
    // The start succeeds only if the chosen slot was idle; each slot is then probed, and only the
    // chosen one is already running.
    QVERIFY(start(mTask.get(), index));
    // Only the chosen slot runs.
    for (int16_t s = 1; s <= 10; ++s) QCOMPARE(asks(mTask.get(), s), s != slot);
}

void TestClsMultiTask::stateTable()
{
    _clsMultiTask* task = mTask.get();
    // Answers No to the first box and Yes to the second; the log size after each step shows
    // whether a box was shown.
    rt::MsgBoxAnswerer answers(std::vector<int>{rt::vbNo, rt::vbYes});

    QVERIFY(start(task, int16_t(1)));    // idle -> running
    QVERIFY(multiTask(task, int16_t(1))); // running goes on without a box
    QVERIFY(!start(task, int16_t(1)));   // running -> stop requested
    QVERIFY(!start(task, int16_t(1)));   // stays stop requested
    QCOMPARE(answers.log().size(), size_t(0));

    QVERIFY(multiTask(task, int16_t(1)));  // asked, No: running again
    QCOMPARE(answers.log().size(), size_t(1));
    QVERIFY(multiTask(task, int16_t(1)));  // and runs without a box
    QCOMPARE(answers.log().size(), size_t(1));

    QVERIFY(!start(task, int16_t(1)));
    QVERIFY(!multiTask(task, int16_t(1))); // asked, Yes: ends
    QCOMPARE(answers.log().size(), size_t(2));
    QVERIFY(!multiTask(task, int16_t(1))); // ends at once from now on
    QVERIFY(!multiTask(task, int16_t(1)));
    QCOMPARE(answers.log().size(), size_t(2));

    com::check(task->EndMultiTasking(int16_t(1))); // idle, confirmation on again
    QVERIFY(asks(task, int16_t(1)));               // a slot never started asks; No sets it running
    QVERIFY(!asks(task, int16_t(1)));
    // A missing index stands for slot 1, so ending it lets the next start on a missing index find
    // slot 1 idle and return true.
    com::check(task->EndMultiTasking(rt::Variant::missing()));
    QVERIFY(start(task, rt::Variant::missing()));
}

void TestClsMultiTask::confirmationBox()
{
    rt::MsgBoxAnswerer yes(std::vector<int>{rt::vbYes});
    // Slot 4 was never started, so MultiTask asks at once and Yes makes it return false.
    QVERIFY(!multiTask(mTask.get(), int16_t(4)));
    QCOMPARE(yes.log().size(), size_t(1));
    const rt::MsgBoxRecord& box = yes.log().front();
    QCOMPARE(box.title, QStringLiteral("Confirm request"));
    QCOMPARE(box.text, QStringLiteral("Are you sure you want to stop processing?"));
    QCOMPARE(box.buttons, int(rt::vbYesNo));
    QCOMPARE(box.icon, int(rt::vbQuestion));
    QCOMPARE(box.defaultButton, int(rt::vbDefaultButton1));
}

void TestClsMultiTask::stopFromInsideTheWork()
{
    // The caller's Stop button runs while MultiTask yields, and the same call sees its request.
    _clsMultiTask* task = mTask.get();
    rt::MsgBoxAnswerer yes(std::vector<int>{rt::vbYes});
    QVERIFY(start(task, int16_t(1)));
    // Each pass stands for one step of work. The loop ends when MultiTask sees the stop request,
    // asks and gets Yes, and the 1000-step cap turns a hang into a failure.
    int steps = 0;
    QTimer::singleShot(0, [task] { QVERIFY(!start(task, int16_t(1))); });
    while (multiTask(task, int16_t(1))) QVERIFY(++steps < 1000);
    QCOMPARE(yes.log().size(), size_t(1));
    com::check(task->EndMultiTasking(int16_t(1)));
}

void TestClsMultiTask::slotsAreIndependent()
{
    _clsMultiTask* task = mTask.get();
    rt::MsgBoxAnswerer yes(std::vector<int>{rt::vbYes});
    QVERIFY(start(task, int16_t(1)));
    QVERIFY(start(task, int16_t(2)));
    QVERIFY(!start(task, int16_t(2)));
    // Slot 2 has a stop request, so it asks and Yes ends it; slot 1 goes on without a box.
    QVERIFY(!multiTask(task, int16_t(2)));
    QVERIFY(multiTask(task, int16_t(1)));
    QCOMPARE(yes.log().size(), size_t(1));

    // Another object has slots of its own.
    com::Ptr<_clsMultiTask> other = create<_clsMultiTask>();
    QVERIFY(start(other.get(), int16_t(2)));
}

void TestClsMultiTask::indexThatIsNoNumberFailsUnlogged()
{
    bool result = false;
    const QByteArray before = mCopy.logBytes();
    // Text that is no number fails both calls with the platform's type-mismatch error, and the
    // unchanged log bytes show nothing was logged.
    QCOMPARE_PLATFORM_ERROR(mTask->StartMultiTasking(rt::Variant("two"), &result), rt::errTypeMismatch);
    QCOMPARE_PLATFORM_ERROR(mTask->MultiTask(rt::Variant("two"), &result), rt::errTypeMismatch);
    QCOMPARE(mCopy.logBytes(), before);
}

void TestClsMultiTask::members()
{
    QString text;
    int16_t version = 0;
    int32_t number = 0;
    com::check(mTask->get_Name(&text));
    QCOMPARE(text, QStringLiteral("MultiTask"));
    com::check(mTask->get_VersionInt(&version));
    QCOMPARE(version, int16_t(100));
    com::check(mTask->get_VersionStr(&text));
    QCOMPARE(text, QStringLiteral("1.00"));
    com::check(mTask->get_errStartMultiTasking(&number));
    QCOMPARE(number, -2147191464);
    com::check(mTask->get_errEndMultiTasking(&number));
    QCOMPARE(number, -2147191463);
    com::check(mTask->get_errMultiTask(&number));
    QCOMPARE(number, -2147191462);
}

QTEST_MAIN(TestClsMultiTask)
#include "tst_clsMultiTask.moc"
