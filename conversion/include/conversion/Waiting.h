#pragma once

namespace cardpress {

class Clock;

namespace conversion {

inline constexpr double SecondsPerDay = 86400.0;

// Seconds from one time of day to a later one; a later reading below the earlier one means
// midnight came between them.
double secondsBetween(double earlier, double later);

// One pass of a wait: the window handles its events, then the thread rests a moment so a
// long wait does not keep a processor busy.
void waitPass();

// Waits the given seconds by the clock's time of day, handling the window's events meanwhile.
void waitSeconds(const cardpress::Clock& clock, double seconds);

} // namespace conversion

} // namespace cardpress
