#pragma once

namespace cardpress {

// Lets the window system handle pending events, so waits and long loops keep the window
// responsive. Does nothing when there is no application object.
void pumpEvents();

} // namespace cardpress
