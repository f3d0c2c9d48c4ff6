/*
 * Counts busy-loop passes against a ten-second timer, which gives a rough measure of the machine's
 * speed.
 */
#include "SpeedLoop.h"

#include "Binding.h"
#include "Error.h"
#include "Events.h"

namespace Utilities {

int32_t measureSpeed(QObject* TestForm, QObject* StopWatch, int32_t Count)
{
    try {
        setProperty(StopWatch, "Interval", 10000);
        setProperty(StopWatch, "Enabled", true);
        const bool WasVisible = getBool(TestForm, "Visible");
        int16_t Step = 1;
        int16_t Sum = 0;
        while (getBool(StopWatch, "Enabled")) {
            // Sum climbs 0 to 30001 in 30001 passes, flashing the window there. It then falls
            // until 99 after 29902 more passes and climbs again.
            Sum = static_cast<int16_t>(Sum + Step);
            if (Step > 0) {
                if (Sum > 30000) {
                    Step = -1;
                    setProperty(TestForm, "Visible", false);
                    setProperty(TestForm, "Visible", true);
                }
            } else if (Sum < 100) {
                Step = 1;
            }
            // Once the count reaches SpeedCountLimit it stays there, so it cannot overflow.
            if (Count < SpeedCountLimit) ++Count;
            rt::DoEvents(); // the timer's tick arrives here
        }
        setProperty(TestForm, "Visible", WasVisible);
    } catch (const rt::Error&) {
        // The count reached so far is the answer.
    }
    return Count;
}

} // namespace Utilities
