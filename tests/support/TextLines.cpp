/*
 * Splits program output and other text into lines and words for test assertions.
 */
#include "TextLines.h"

#include <algorithm>
#include <sstream>

namespace cardpress {

namespace testing_support {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline drops each '\n'. A last line without one still counts, and a trailing newline adds
    // no empty line.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    // Any run of white space separates words, so no word is empty.
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// The whole word must match exactly, with case respected.
bool hasWord(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

} // namespace testing_support

} // namespace cardpress
