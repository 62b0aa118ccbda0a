/*
 * Each search is cached as from -> answer, meaning the needle starts nowhere in [from, answer). A
 * later search reuses the nearest cached range below it, or scans only up to the next cached start
 * and borrows that start's answer.
 */
#include "NextOccurrence.h"

#include <algorithm>
#include <iterator>

namespace cardpress {

namespace vcf {

NextOccurrence::NextOccurrence(std::string_view text, std::string_view needle)
    : m_text(text), m_needle(needle) {}

std::size_t NextOccurrence::find(std::size_t from) {
    const auto later = m_answers.upper_bound(from);
    // The greatest cached start at or below `from`: if its answer is not before `from`, it holds
    // for `from` too. An npos answer always does.
    if (later != m_answers.begin()) {
        const auto earlier = std::prev(later);
        if (earlier->second >= from)
            return earlier->second;
    }
    std::size_t answer = std::string_view::npos;
    if (later == m_answers.end()) {
        answer = m_text.find(m_needle, from);
    } else {
        // Beyond the next known starting point the answer is already known.
        const std::size_t stop = std::min(m_text.size(), later->first + m_needle.size() - 1);
        answer = m_text.substr(0, stop).find(m_needle, from);
        if (answer == std::string_view::npos)
            answer = later->second;
    }
    m_answers.emplace_hint(later, from, answer);
    return answer;
}

} // namespace vcf

} // namespace cardpress
