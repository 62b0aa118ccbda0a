#pragma once

#include <cstddef>
#include <map>
#include <string_view>

namespace cardpress {

namespace vcf {

// Finds the next occurrence of one needle in a text from many starting points without
// scanning any stretch of the text twice: a file with many photo lines, or one line of
// megabytes, must not make the search quadratic.
class NextOccurrence {
public:
    NextOccurrence(std::string_view text, std::string_view needle);

    // The position of the first occurrence at or after `from`, npos when there is none.
    std::size_t find(std::size_t from);

private:
    std::string_view m_text;
    std::string_view m_needle;
    // from -> answer: the needle does not start anywhere in [from, answer).
    std::map<std::size_t, std::size_t> m_answers;
};

} // namespace vcf

} // namespace cardpress
