/*
 * Runs Tick on each timeout of a QTimer; both setters store their value, then restart applies the
 * pair.
 */
#include "Timer.h"

#include <QTimer>

namespace forms {

Timer::Timer(QObject* container, const QString& name, int index)
    : Component(container, name, index), mTimer(new QTimer(this))
{
    connect(mTimer, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds < 0)
        raiseInvalidProperty(objectName());
    mInterval = milliseconds;
    restart();
}

void Timer::setEnabled(bool enabled)
{
    mEnabled = enabled;
    restart();
}

void Timer::restart()
{
    // Interval 0 stops the timer even when enabled, so a new Timer, at 0, stays silent until
    // Interval is set.
    if (mEnabled && mInterval > 0)
        mTimer->start(mInterval);
    else
        mTimer->stop();
}

} // namespace forms
