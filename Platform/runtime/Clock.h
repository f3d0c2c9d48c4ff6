#pragma once
// The present time of the process: the system clock, or a time a test fixed.
#include <QDateTime>

#include "runtime_export.h"

namespace rt {

// The present local date and time, or the time fixed by setNow.
RUNTIME_EXPORT QDateTime Now();

// Fixes the present time (tests); an invalid value gives the system clock back.
RUNTIME_EXPORT void setNow(const QDateTime& fixed);

} // namespace rt
