#pragma once

#include <string>

namespace cardpress {

namespace testing_support {

// A fixture's file name or a case's title as GoogleTest takes a test's name: every character
// but a letter or digit becomes '_'.
std::string testName(const std::string& title);

} // namespace testing_support

} // namespace cardpress
