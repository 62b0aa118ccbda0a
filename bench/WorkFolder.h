#pragma once

#include <string>

namespace cardpress::bench {

// Makes `work` (or, when empty, a new folder named after `prefix` in the temporary folder) the
// benchmark's own folder and returns its whole path: the private temporary folder with the
// photo files, the registry store and the settings live there, never in the user's. The page
// loader runs on the offscreen platform unless another is asked for.
std::string useOwnWorkFolder(std::string work, const std::string& prefix);

} // namespace cardpress::bench
