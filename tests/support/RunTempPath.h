#pragma once

#include <string>

namespace cardpress {

namespace testing_support {

// Where a conversion puts a page or photo of its own: `name` in the run's temporary folder.
std::string privatePath(const std::string& name);

} // namespace testing_support

} // namespace cardpress
