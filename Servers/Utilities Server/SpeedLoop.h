#pragma once
// The measuring loop of clsComputerSpeed. The library runs it from a count
// of 0; its tests also run it from counts near the cap.
#include <QObject>

#include <cstdint>

namespace Utilities {

// The count never grows past this (7 below the largest 32-bit value).
inline constexpr int32_t SpeedCountLimit = 2147483640;

// Arms StopWatch for ten seconds and counts loop passes until its Enabled
// turns False, each pass doing a little 16-bit arithmetic and one yield; the
// window flashes whenever the running sum passes 30000. Restores
// TestForm.Visible. Any error ends the loop at once and returns the count
// reached, leaving TestForm as it is.
int32_t measureSpeed(QObject* TestForm, QObject* StopWatch, int32_t Count = 0);

} // namespace Utilities
