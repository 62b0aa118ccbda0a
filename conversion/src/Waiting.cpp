/*
 * Waits that pump events and sleep a millisecond on each pass, timed on a clock that restarts at
 * midnight.
 */
#include "conversion/Waiting.h"

#include <chrono>
#include <thread>

#include "platform/Desktop.h"
#include "platform/EventPump.h"

namespace cardpress {

namespace conversion {

// A later reading below the earlier one means midnight passed, so a day is added back.
double secondsBetween(double earlier, double later) {
    const double elapsed = later - earlier;
    return elapsed < 0 ? elapsed + SecondsPerDay : elapsed;
}

void waitPass() {
    cardpress::pumpEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Even a wait of zero seconds pumps events once.
void waitSeconds(const cardpress::Clock& clock, double seconds) {
    const double start = clock.secondsSinceMidnight();
    do
        waitPass();
    while (secondsBetween(start, clock.secondsSinceMidnight()) < seconds);
}

} // namespace conversion

} // namespace cardpress
