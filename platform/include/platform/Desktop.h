#pragma once

#include <string>

namespace cardpress {

// Opens a file, folder or address with the desktop's default handler.
class Shell {
public:
    virtual ~Shell() = default;
    // False when the desktop has no handler to give it to.
    virtual bool open(const std::string& target) = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

// The mouse position in screen pixels.
class CursorPosition {
public:
    virtual ~CursorPosition() = default;
    virtual ScreenPoint position() const = 0;
};

// Time of day for pauses.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
};

class QtShell : public Shell {
public:
    bool open(const std::string& target) override;
};

class QtCursorPosition : public CursorPosition {
public:
    ScreenPoint position() const override;
};

class SystemClock : public Clock {
public:
    double secondsSinceMidnight() const override;
};

} // namespace cardpress
