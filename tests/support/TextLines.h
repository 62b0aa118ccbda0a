#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace testing_support {

// The lines of a program's output, without their line ends.
std::vector<std::string> linesOf(const std::string& text);

} // namespace testing_support

} // namespace cardpress
