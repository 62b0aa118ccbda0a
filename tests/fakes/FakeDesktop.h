#pragma once

#include <string>
#include <vector>

#include "platform/Desktop.h"

namespace cardpress {

namespace testing_support {

// Records what the program asked the desktop to open; a desktop without a handler refuses.
class FakeShell : public cardpress::Shell {
public:
    bool open(const std::string& target) override {
        m_opened.push_back(target);
        return m_hasHandler;
    }
    const std::vector<std::string>& opened() const { return m_opened; }
    void setHasHandler(bool hasHandler) { m_hasHandler = hasHandler; }

private:
    std::vector<std::string> m_opened;
    bool m_hasHandler = true;
};

// A mouse position set by the test.
class FakeCursorPosition : public cardpress::CursorPosition {
public:
    cardpress::ScreenPoint position() const override { return m_point; }
    void set(int x, int y) { m_point = {x, y}; }

private:
    cardpress::ScreenPoint m_point;
};

// A time of day that moves on by a fixed step at every reading, so that a pause ends after
// a known number of readings; the day wraps at midnight like the real clock.
class FakeClock : public cardpress::Clock {
public:
    explicit FakeClock(double start = 0.0, double step = 0.25) : m_now(start), m_step(step) {}

    double secondsSinceMidnight() const override;
    void set(double seconds) { m_now = seconds; }
    void setStep(double step) { m_step = step; }
    int readings() const { return m_readings; }

private:
    mutable double m_now;
    double m_step;
    mutable int m_readings = 0;
};

} // namespace testing_support

} // namespace cardpress
