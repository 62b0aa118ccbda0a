#pragma once

#include <string>

namespace cardpress {

// The program's private temporary folder: $TMPDIR (else /tmp) + "/cardpress-<user id>",
// created with mode 0700 and checked to be a real folder owned by the user. Throws AppError
// when it cannot be made safe. The path has no trailing separator.
std::string privateTempFolder();

// A folder named `name` inside the private temporary folder, made and checked the same way.
std::string privateTempSubfolder(const std::string& name);

} // namespace cardpress
