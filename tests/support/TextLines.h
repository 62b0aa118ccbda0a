#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace testing_support {

// The lines of a program's output, without their line ends.
std::vector<std::string> linesOf(const std::string& text);
// The words of a text, split at white space.
std::vector<std::string> wordsOf(const std::string& text);
bool hasWord(const std::vector<std::string>& words, const std::string& word);

} // namespace testing_support

} // namespace cardpress
