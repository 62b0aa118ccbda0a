#pragma once

#include <string>

namespace cardpress {

// The program's private temporary folder: $TMPDIR (else /tmp) + "/cardpress-<user id>",
// created with mode 0700 and checked to be a real folder owned by the user. Throws AppError
// when it cannot be made safe. The path has no trailing separator.
std::string privateTempFolder();

} // namespace cardpress
