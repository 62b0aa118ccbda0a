#pragma once

#include <string>

namespace cardpress {

namespace conversion {

// True when a conversion may write its PDF at the path: nothing is there, or a PDF that
// Cardpress made (its document information names the program as its creator) which the user
// may write. Converting again then refreshes the results, while a file of the user's of that
// name, or one made read-only, stays. Only the ends of the file are read.
bool mayReplaceWithPdf(const std::string& path);

} // namespace conversion

} // namespace cardpress
