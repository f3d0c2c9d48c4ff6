#pragma once
// A timer: while enabled with an interval above 0 it runs Tick (the
// original's Timer event, a name C++ keeps for the class) every
// Interval milliseconds.
#include "Control.h"

class QTimer;

namespace forms {

class FORMS_EXPORT Timer : public Component {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE setInterval)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)

public:
    Timer(QObject* container, const QString& name, int index = -1);

    int Interval() const { return mInterval; }
    // Restarts the count.
    void setInterval(int milliseconds);
    bool Enabled() const { return mEnabled; }
    // Starts the count afresh when enabled.
    void setEnabled(bool enabled);

signals:
    void Tick();

private:
    void restart();

    QTimer* mTimer;
    int mInterval = 0;
    bool mEnabled = true;
};

} // namespace forms
