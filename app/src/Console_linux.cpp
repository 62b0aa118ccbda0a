#include "Console.h"

#include <cstdlib>
#include <unistd.h>

namespace cardpress {

namespace Console {

bool standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}

// The window needs an X11 or a Wayland display.
bool displayMissing() {
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

} // namespace Console

} // namespace cardpress
