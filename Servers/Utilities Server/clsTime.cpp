/*
 * Converts between a time of day and its count of seconds since midnight, and registers the class
 * and its interface under its program name during static initialization. TimeToSeconds reads only
 * the time part of a date-and-time value. SecondsToTime clamps its input to one day before
 * formatting. Both run inside com::guard, and the two error properties give each conversion's
 * error number offset by rt::ComponentErrorBase.
 */
#include "clsTime.h"

#include "modMain.h"

#include <algorithm>

namespace Utilities {

namespace {

[[maybe_unused]] const bool registered =
    registerClass(com::classEntry<clsTime>(CLSID_clsTime, QStringLiteral("Utilities.clsTime")),
                  {{IID_clsTime, QStringLiteral("_clsTime")}});

constexpr int16_t kVersion = 100;
constexpr int32_t kErrTimeToSeconds = 30070;
constexpr int32_t kErrSecondsToTime = 30071;
constexpr int32_t kLastSecond = 86399;

QString twoDigits(int32_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

Status clsTime::get_errTimeToSeconds(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrTimeToSeconds;
    return com::S_OK;
}

Status clsTime::get_errSecondsToTime(int32_t* result)
{
    *result = rt::ComponentErrorBase + kErrSecondsToTime;
    return com::S_OK;
}

Status clsTime::get_Name(QString* result)
{
    *result = QStringLiteral("Time");
    return com::S_OK;
}

Status clsTime::get_VersionInt(int16_t* result)
{
    *result = kVersion;
    return com::S_OK;
}

Status clsTime::get_VersionStr(QString* result)
{
    *result = versionText(kVersion);
    return com::S_OK;
}

Status clsTime::TimeToSeconds(QDateTime PassedTime, int32_t* result)
{
    return com::guard([&] {
        // A date-and-time value that holds no time (an invalid one) has no
        // time of day to convert.
        if (!PassedTime.isValid())
            raiseMemberError(rt::Error(rt::errTypeMismatch, QString(), rt::errorText(rt::errTypeMismatch)),
                             kErrTimeToSeconds, QStringLiteral("Time"), QStringLiteral("TimeToSeconds"),
                             versionText(kVersion), QStringLiteral("TimeToSeconds Error"),
                             {{QStringLiteral("PassedTime"), PassedTime}});
        // The date part is dropped: 13:05:09 on any day gives 13 × 3600 + 5 × 60 + 9 = 47109.
        const QTime t = PassedTime.time();
        *result = t.hour() * 3600 + t.minute() * 60 + t.second();
    });
}

Status clsTime::SecondsToTime(int32_t Seconds, QString* result)
{
    return com::guard([&] {
        // Out-of-range seconds are pinned, not wrapped: -5 prints as 00:00:00 and 90000 as
        // 23:59:59, while 3725 stays as it is and prints as 01:02:05.
        Seconds = std::clamp(Seconds, 0, kLastSecond);
        *result = twoDigits(Seconds / 3600) + u':' + twoDigits(Seconds / 60 % 60) + u':' + twoDigits(Seconds % 60);
    });
}

} // namespace Utilities
