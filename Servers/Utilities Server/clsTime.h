#pragma once
// Times of day as seconds since midnight, and seconds as hh:mm:ss.
#include "Server.h"
#include "Utilities.h"

namespace Utilities {

class clsTime final : public com::Object<_clsTime> {
public:
    Status get_errTimeToSeconds(int32_t* result) override;
    Status get_errSecondsToTime(int32_t* result) override;
    Status get_Name(QString* result) override;
    Status get_VersionInt(int16_t* result) override;
    Status get_VersionStr(QString* result) override;
    Status TimeToSeconds(QDateTime PassedTime, int32_t* result) override;
    Status SecondsToTime(int32_t Seconds, QString* result) override;
};

} // namespace Utilities
