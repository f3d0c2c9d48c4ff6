#pragma once
// Ten task slots that let long work yield to the event loop and be stopped
// by the user after a confirmation.
#include "Server.h"
#include "Utilities.h"

#include <array>

namespace Utilities {

class clsMultiTask final : public com::Object<_clsMultiTask> {
public:
    enum TaskState : int16_t { TaskIdle = 0, TaskRunning = 1, TaskStopRequested = 2 };
    static constexpr int16_t TaskSlots = 10;

    clsMultiTask();

    Status EndMultiTasking(rt::Variant Index) override;
    Status get_VersionStr(QString* result) override;
    Status get_errEndMultiTasking(int32_t* result) override;
    Status get_errMultiTask(int32_t* result) override;
    Status get_errStartMultiTasking(int32_t* result) override;
    Status MultiTask(rt::Variant Index, bool* result) override;
    Status get_Name(QString* result) override;
    Status StartMultiTasking(rt::Variant Index, bool* result) override;
    Status get_VersionInt(int16_t* result) override;

private:
    // Slot by slot from 1; element 0 is unused.
    std::array<int16_t, TaskSlots + 1> DoEventsFlag{};
    std::array<bool, TaskSlots + 1> ConfirmFlag{};
};

} // namespace Utilities
