/*
 * Reads UTC seconds of the day through gTime, measures elapsed time across midnight, and formats
 * remaining seconds as mm:ss.
 */
#include "GameClock.h"

#include <algorithm>

#include "Clock.h"
#include "modMain.h"

namespace GameClock {

namespace {

constexpr int32_t kDay = 86400;

} // namespace

int32_t Now()
{
    int32_t seconds = 0;
    com::check(gTime->TimeToSeconds(rt::Now().toUTC(), &seconds));
    return seconds;
}

int32_t SecondsPassed(int32_t now, int32_t start)
{
    // % keeps the sign: start 86390, now 30 gives -86360, which the correction below lifts to 40.
    int32_t passed = (now - start) % kDay;
    if (passed >= kDay / 2) passed -= kDay;
    if (passed < -kDay / 2) passed += kDay;
    return passed;
}

QString Text(int32_t remaining)
{
    remaining = std::max(remaining, 0);
    return QStringLiteral("%1:%2")
        .arg(remaining / 60, 2, 10, QLatin1Char('0'))
        .arg(remaining % 60, 2, 10, QLatin1Char('0'));
}

} // namespace GameClock
