#include "clsMultiTask.h"

#include "Events.h"
#include "MsgBox.h"
#include "modMain.h"

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered =
    registerClass(com::classEntry<clsMultiTask>(CLSID_clsMultiTask, QStringLiteral("Utilities.clsMultiTask")),
                  {{IID_clsMultiTask, QStringLiteral("_clsMultiTask")}});

constexpr int16_t kVersion = 100;
constexpr int32_t kErrStart = 30040;
constexpr int32_t kErrEnd = 30041;
constexpr int32_t kErrMultiTask = 30042;
const QString kName = QStringLiteral("MultiTask");

// Slot 1 unless Index is a slot number 1..10 (rounded, halves to even). A
// value that is no number fails here, before any slot, with the platform's error.
int16_t slotOf(const rt::Variant& Index)
{
    if (Index.isMissing()) return 1;
    const double value = Index.toDouble();
    if (value < 1 || value > clsMultiTask::TaskSlots) return 1;
    return Index.toInt16();
}

} // namespace

clsMultiTask::clsMultiTask()
{
    DoEventsFlag.fill(TaskIdle);
    ConfirmFlag.fill(true);
}

// Neither EndMultiTasking nor StartMultiTasking can fail once the slot is
// chosen, so their error numbers are published but never raised.
Status clsMultiTask::EndMultiTasking(rt::Variant Index)
{
    return com::guard([&] {
        const int16_t slot = slotOf(Index);
        DoEventsFlag[slot] = TaskIdle;
        ConfirmFlag[slot] = true;
    });
}

Status clsMultiTask::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

Status clsMultiTask::get_errEndMultiTasking(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrEnd;
    return com::S_OK;
}

Status clsMultiTask::get_errMultiTask(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrMultiTask;
    return com::S_OK;
}

Status clsMultiTask::get_errStartMultiTasking(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrStart;
    return com::S_OK;
}

Status clsMultiTask::MultiTask(rt::Variant Index, bool* result)
{
    return com::guard([&] {
        const int16_t slot = slotOf(Index);
        int32_t Answer = 0;
        try {
            // The caller's handlers run here, a Stop button among them.
            rt::DoEvents();
            if (DoEventsFlag[slot] == TaskRunning) {
                *result = true;
                return;
            }
            if (!ConfirmFlag[slot]) {
                *result = false;
                return;
            }
            rt::Beep();
            Answer = rt::MsgBox(QStringLiteral("Are you sure you want to stop processing?"),
                                rt::vbYesNo | rt::vbQuestion | rt::vbDefaultButton1, QStringLiteral("Confirm request"));
            if (Answer == rt::vbNo) {
                DoEventsFlag[slot] = TaskRunning;
                *result = true;
            } else {
                ConfirmFlag[slot] = false;
                *result = false;
            }
        } catch (const rt::Error& e) {
            raiseMemberError(e, kErrMultiTask, kName, QStringLiteral("MultiTasking"), versionText(kVersion),
                             QStringLiteral("MultiTask Error"),
                             {{QStringLiteral("Index"), slot},
                              {QStringLiteral("DoEventsFlag(Index)"), DoEventsFlag[slot]},
                              {QStringLiteral("Answer"), Answer}});
        }
    });
}

Status clsMultiTask::get_Name(QString* result)
{
    *result = kName;
    return com::S_OK;
}

Status clsMultiTask::StartMultiTasking(rt::Variant Index, bool* result)
{
    return com::guard([&] {
        const int16_t slot = slotOf(Index);
        ConfirmFlag[slot] = true;
        // A start on a busy slot is the user's request to stop it.
        *result = DoEventsFlag[slot] == TaskIdle;
        DoEventsFlag[slot] = *result ? TaskRunning : TaskStopRequested;
    });
}

Status clsMultiTask::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

} // namespace Utilities
