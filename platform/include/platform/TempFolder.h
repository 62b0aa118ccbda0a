#pragma once

#include <string>

namespace cardpress {

// The program's private temporary folder: $TMPDIR (else /tmp) + "/cardpress-<user id>",
// created with mode 0700 and checked to be a real folder owned by the user. Throws AppError
// when it cannot be made safe. The path has no trailing separator.
std::string privateTempFolder();

// A folder named `name` inside the private temporary folder, made and checked the same way.
std::string privateTempSubfolder(const std::string& name);

// The folder of this process's pages and photos inside the private temporary folder, made and
// checked the same way: runs side by side give their files the same names.
std::string runTempFolder();
// Removes that folder and what it holds, when a run ends; never raises.
void removeRunTempFolder();

} // namespace cardpress
