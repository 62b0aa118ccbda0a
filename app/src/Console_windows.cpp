#include "Console.h"

#include <cstdio>
#include <io.h>

namespace cardpress {

namespace Console {

bool standardErrorIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}

// The window system is always there for a user's session.
bool displayMissing() {
    return false;
}

} // namespace Console

} // namespace cardpress
