/*
 * Each clock reading returns the current time, counts itself and advances by the step, wrapping at
 * 86400 seconds.
 */
#include "FakeDesktop.h"

#include <cmath>

namespace cardpress {

namespace testing_support {

namespace {
constexpr double SecondsPerDay = 86400.0;
}

double FakeClock::secondsSinceMidnight() const {
    const double reading = m_now;
    ++m_readings;
    m_now = std::fmod(m_now + m_step, SecondsPerDay);
    return reading;
}

} // namespace testing_support

} // namespace cardpress
