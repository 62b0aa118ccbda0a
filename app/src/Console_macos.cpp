#include "Console.h"

#include <unistd.h>

namespace cardpress {

namespace Console {

bool standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) != 0;
}

// The window system is always there for a user's session.
bool displayMissing() {
    return false;
}

} // namespace Console

} // namespace cardpress
