#pragma once

namespace cardpress {

// What the program can tell about where it runs before it shows anything; one source file per
// platform answers.
namespace Console {

// True when standard error is a terminal a person watches.
bool standardErrorIsTerminal();

// True when no window system can be reached, so that a window could not even start to refuse
// wrong arguments.
bool displayMissing();

} // namespace Console

} // namespace cardpress
