#include "Wildcard.h"

#include <QString>

#include <cstddef>
#include <iterator>

namespace cardpress::detail {

namespace {

// Greedy matching with one remembered star: linear in practice, no recursion.
bool matchFolded(const std::u32string& name, const std::u32string& pattern) {
    std::ptrdiff_t n = 0, p = 0, starAt = -1, resumeAt = 0;
    while (n < std::ssize(name)) {
        if (p < std::ssize(pattern) && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < std::ssize(pattern) && pattern[p] == U'*') {
            starAt = p++;
            resumeAt = n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < std::ssize(pattern) && pattern[p] == U'*')
        ++p;
    return p == std::ssize(pattern);
}

// Whole characters, so "?" stands for one letter even outside the basic plane.
std::u32string foldedCharacters(const std::string& utf8) {
    return QString::fromUtf8(utf8).toCaseFolded().toStdU32String();
}

} // namespace

bool matchesWildcard(const std::string& name, const std::string& pattern) {
    if (pattern == "*.*")
        return true;
    return matchFolded(foldedCharacters(name), foldedCharacters(pattern));
}

} // namespace cardpress::detail
