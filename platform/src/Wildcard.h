#pragma once

#include <string>

namespace cardpress::detail {

// Wildcard matching as file listings do it: "*" any run of characters, "?" one character,
// letters compared without regard to case; "*.*" matches every name.
bool matchesWildcard(const std::string& name, const std::string& pattern);

} // namespace cardpress::detail
