#include "TextLines.h"

#include <sstream>

namespace cardpress {

namespace testing_support {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace testing_support

} // namespace cardpress
