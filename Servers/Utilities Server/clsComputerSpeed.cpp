/*
 * Registers the computer-speed class and answers its name and version. Its one working member
 * hands the caller's test form and stopwatch to measureSpeed and returns the number that comes
 * back.
 */
#include "clsComputerSpeed.h"

#include "SpeedLoop.h"
#include "modMain.h"

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered = registerClass(
    com::classEntry<clsComputerSpeed>(CLSID_clsComputerSpeed, QStringLiteral("Utilities.clsComputerSpeed")),
    {{IID_clsComputerSpeed, QStringLiteral("_clsComputerSpeed")}});

constexpr int16_t kVersion = 100;

} // namespace

Status clsComputerSpeed::get_Name(QString* result)
{
    *result = QStringLiteral("ComputerSpeed");
    return com::S_OK;
}

Status clsComputerSpeed::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

Status clsComputerSpeed::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

Status clsComputerSpeed::GetComputerSpeed(QObject* TestForm, QObject* StopWatch, int32_t* result)
{
    // Unlike the getters, the work runs inside com::guard, and the guard's Status is what the
    // caller gets.
    return com::guard([&] { *result = measureSpeed(TestForm, StopWatch); });
}

} // namespace Utilities
