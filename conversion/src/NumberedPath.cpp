/*
 * Builds numbered variants of a path, and through PathClaims hands out each path at most once per
 * claim set.
 */
#include "conversion/NumberedPath.h"

namespace cardpress {

namespace conversion {

std::string numberedPath(const std::string& path, int number, char sep) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    const std::size_t lastSep = path.rfind(sep);
    const std::size_t nameStart = lastSep == std::string::npos ? 0 : lastSep + 1;
    const std::size_t dot = path.rfind('.');
    // A dot that starts the name (".vcf") is part of the name, not an extension.
    if (dot == std::string::npos || dot <= nameStart)
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

PathClaims::PathClaims(char sep) : m_sep(sep) {}

std::string PathClaims::claim(const std::string& path) {
    if (m_taken.insert(path).second)
        return path;
    // Numbering for each requested path starts at 2 and resumes after the last number handed out,
    // so repeated claims of "b.pdf" give "b (2).pdf", then "b (3).pdf".
    int& number = m_nextNumber.try_emplace(path, 2).first->second;
    std::string candidate = numberedPath(path, number, m_sep);
    // Skips numbers already taken, whether by another path or by an earlier claim.
    while (contains(candidate))
        candidate = numberedPath(path, ++number, m_sep);
    ++number;
    m_taken.insert(candidate);
    return candidate;
}

} // namespace conversion

} // namespace cardpress
