#include "LogicalLines.h"

#include <algorithm>

#include "Parameters.h"
#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

constexpr std::size_t JoinedRoom = 8192;

bool startsWithBlank(std::string_view line) {
    return !line.empty() && (line.front() == ' ' || line.front() == '\t');
}

std::string_view withoutCR(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

bool isDataLine(std::string_view line) {
    const std::string_view content = withoutCR(line);
    return content.find_first_not_of(" \t") != std::string_view::npos &&
           content.find(':') == std::string_view::npos &&
           !equalsNoCase(trimSpaces(content), "ZENDVCARD");
}

} // namespace

std::string_view LogicalLines::physicalLineAt(std::size_t begin) const {
    const std::size_t end = m_text.find('\n', begin);
    return m_text.substr(begin, end == std::string_view::npos ? end : end - begin);
}

// Checked only for a line that ends in "=", so ordinary lines never look at their parameters.
bool LogicalLines::continuesAsQuotedPrintable(std::string_view line) {
    const std::string_view content = withoutCR(line);
    if (content.empty() || content.back() != '=')
        return false;
    if (!m_quotedPrintable) {
        const std::optional<std::string_view> name = lineName(content);
        m_quotedPrintable = name && containsNoCase(*name, "QUOTED-PRINTABLE") &&
                            declaredCoding(*name).quotedPrintable;
    }
    return *m_quotedPrintable;
}

std::string_view LogicalLines::followingLine() const {
    return m_following ? *m_following : physicalLineAt(m_begin);
}

void LogicalLines::startJoining(std::string_view line) {
    // A folded line is mostly a photo of a few kilobytes: room for that much is made at once
    // instead of by doubling from the first piece.
    const std::size_t rest = m_text.size() - std::min(m_begin, m_text.size());
    m_joined.reserve(std::min(line.size() + rest, JoinedRoom));
    m_joined.assign(line);
}

std::optional<std::string_view> LogicalLines::next() {
    if (m_begin > m_text.size())
        return std::nullopt;
    std::string_view line = followingLine();
    m_following.reset();
    m_begin += line.size() + 1;
    m_quotedPrintable.reset();
    bool joined = false;
    while (m_begin <= m_text.size()) {
        const std::string_view following = physicalLineAt(m_begin);
        // A value ending in "=" just before the card's end is no reason to swallow the end.
        const bool softBreak =
            continuesAsQuotedPrintable(line) && !isCardMarker(following, "END:VCARD");
        if (!softBreak && !startsWithBlank(following)) {
            m_following = following;
            break;
        }
        if (!joined) {
            startJoining(line);
            joined = true;
        }
        if (!m_joined.empty() && m_joined.back() == '\r')
            m_joined.pop_back();
        if (softBreak) {
            m_joined.pop_back(); // the "="
            m_joined.append(following);
        } else {
            m_joined.append(following.substr(1));
        }
        line = m_joined;
        m_begin += following.size() + 1;
    }
    return line;
}

std::string_view LogicalLines::withDataLines(std::string_view line) {
    bool joined = line.data() == m_joined.data();
    while (m_begin <= m_text.size()) {
        const std::string_view following = followingLine();
        const bool fold = startsWithBlank(following);
        if (!fold && !isDataLine(following))
            break;
        if (!joined) {
            startJoining(line);
            joined = true;
        }
        m_joined.append(fold ? following.substr(1) : following);
        m_following.reset();
        m_begin += following.size() + 1;
    }
    return joined ? std::string_view(m_joined) : line;
}

// Most lines that start like a marker differ from it within its first letters: those are
// compared before the end of the line is looked at.
bool endsCardMarker(std::string_view line, std::string_view upperMarker) {
    if (line.size() < upperMarker.size() ||
        !equalsNoCase(line.substr(0, upperMarker.size()), upperMarker))
        return false;
    return line.find_first_not_of(" \t\r", upperMarker.size()) == std::string_view::npos;
}

} // namespace vcf

} // namespace cardpress
