/*
 * Now returns the time setNow fixed while it is valid, otherwise the system clock.
 */
#include "Clock.h"

namespace rt {

namespace {

QDateTime& fixedNow()
{
    static QDateTime fixed;
    return fixed;
}

} // namespace

QDateTime Now() { return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime(); }

void setNow(const QDateTime& fixed) { fixedNow() = fixed; }

} // namespace rt
