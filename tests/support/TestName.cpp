/*
 * Turns case titles and file names into names GoogleTest accepts.
 */
#include "TestName.h"

#include <cctype>

namespace cardpress {

namespace testing_support {

std::string testName(const std::string& title) {
    std::string name = title;
    for (char& c : name) {
        // The cast keeps bytes above 127 from reaching isalnum as negative values, which it does
        // not accept.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

} // namespace testing_support

} // namespace cardpress
