#pragma once
// The game clock's reading and display, shared by the main window's clock
// and the engine's game start. The clock counts in seconds of the day
// (mlStartTime is such a reading, moved on by bought seconds), taken in UTC
// so that a change to or from daylight saving time does not move a game.
#include <QString>
#include <cstdint>

namespace GameClock {

// Seconds of the day now, in UTC.
int32_t Now();

// The seconds passed from `start` to `now`. After midnight the day's seconds
// begin again at 0; a game is far shorter than half a day, so the difference
// is taken to the nearest whole day.
int32_t SecondsPassed(int32_t now, int32_t start);

// The remaining time in minutes and seconds (mm:ss); the minutes go past 59
// when bought seconds leave an hour or more ("60:09"), and "00:00" stands
// once nothing is left.
QString Text(int32_t remaining);

} // namespace GameClock
