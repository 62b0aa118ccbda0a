#pragma once

#include <string>

namespace cardpress {

namespace testing_support {

// Reads and writes whole files as bytes; both throw when the file cannot be used.
std::string readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);

} // namespace testing_support

} // namespace cardpress
