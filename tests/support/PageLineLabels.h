#pragma once

#include <array>
#include <string>

namespace cardpress {

namespace testing_support {

// The labels of a contact's lines on a page, in page order, as the list layout's lines and the
// table layout's columns show them. Written out here so pages are checked against the layout
// rather than against the program's own table.
extern const std::array<std::string, 28> PageLineLabels;

} // namespace testing_support

} // namespace cardpress
