#pragma once

#include <string>

#include "core/AppError.h"

namespace cardpress {

// The error a file routine raises for a failed system call (errno), naming the path the
// user knows: "Path not found: <path>", "Permission denied: <path>", ...
AppError fileError(int errnoValue, const std::string& path, const std::string& source);

} // namespace cardpress
