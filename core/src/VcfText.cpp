#include "VcfText.h"

#include <algorithm>
#include <array>

#include "ByteWords.h"

namespace cardpress {

namespace vcf {

namespace {

// The first colon outside double quotes; npos when there is none. Quoted parameter values
// can be long (a label's whole address): the walk jumps from one quote or colon to the next.
std::size_t quotedNameEnd(std::string_view line) {
    bool quoted = false;
    for (std::size_t pos = findEither(line, '"', ':'); pos != std::string_view::npos;
         pos = findEither(line, '"', ':', pos + 1)) {
        if (line[pos] == '"')
            quoted = !quoted;
        else if (!quoted)
            return pos;
    }
    return std::string_view::npos;
}

LineParts partsAt(std::string_view line, std::size_t colon, std::size_t semicolon, bool holdsQ) {
    return {.name = line.substr(0, colon),
            .value = line.substr(colon + 1),
            .nameBeforeParameters = line.substr(0, std::min(semicolon, colon)),
            .nameHoldsQ = holdsQ};
}

// A name with a double quote before its first colon: the quoted colons are skipped, and a
// quote that never closes leaves the first colon as the name's end.
std::optional<LineParts> splitQuotedLine(std::string_view line) {
    std::size_t colon = quotedNameEnd(line);
    if (colon == std::string_view::npos)
        colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = line.substr(0, colon);
    const bool holdsQ = findEither(name, 'Q', 'q') != std::string_view::npos;
    return partsAt(line, colon, name.find(';'), holdsQ);
}

// The bytes the walk over a name stops at; every other byte only moves it on.
constexpr std::array<bool, 256> NameStops = byteSet(":\";Qq");

} // namespace

std::string_view trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string clean(std::string_view text) {
    std::string cleaned(text);
    cleanInPlace(cleaned);
    return cleaned;
}

// Most values hold no CR but the one that ended their line.
void removeCRInPlace(std::string& text, std::size_t crCount) {
    if (crCount == 0)
        return;
    if (crCount == 1 && !text.empty() && text.back() == '\r') {
        text.pop_back();
        return;
    }
    const std::size_t first = text.find('\r');
    if (first == std::string::npos)
        return;
    text.erase(std::remove(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), '\r'),
               text.end());
}

void trimSpacesInPlace(std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));
}

void cleanInPlace(std::string& text, std::size_t crCount) {
    trimSpacesInPlace(text);
    removeCRInPlace(text, crCount);
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upperChar);
    return out;
}

bool containsNoCase(std::string_view text, std::string_view upperNeedle) {
    return findNoCase(text, upperNeedle) != std::string_view::npos;
}

// A character without letter case at the needle's end (the colon after a property name) is
// looked for alone with the library's fast search, else its first letter in both cases; only
// where it stands is the rest compared.
std::size_t findNoCase(std::string_view text, std::string_view upperNeedle, std::size_t from) {
    constexpr std::size_t None = std::string_view::npos;
    if (upperNeedle.empty())
        return from <= text.size() ? from : None;
    const std::size_t size = upperNeedle.size();
    const char last = upperNeedle.back();
    if (!(last >= 'A' && last <= 'Z')) {
        for (std::size_t end = text.find(last, from + size - 1); end != None;
             end = text.find(last, end + 1))
            if (equalsNoCase(text.substr(end + 1 - size, size), upperNeedle))
                return end + 1 - size;
        return None;
    }
    const char upper = upperNeedle.front();
    const char lower = upper >= 'A' && upper <= 'Z' ? static_cast<char>(upper - 'A' + 'a') : upper;
    std::size_t nextUpper = text.find(upper, from);
    std::size_t nextLower = lower == upper ? None : text.find(lower, from);
    while (true) {
        const std::size_t at = std::min(nextUpper, nextLower);
        if (at == None || size > text.size() - at)
            return None;
        if (equalsNoCase(text.substr(at, size), upperNeedle))
            return at;
        if (at == nextUpper)
            nextUpper = text.find(upper, at + 1);
        else
            nextLower = text.find(lower, at + 1);
    }
}

bool startsWithNoCase(std::string_view text, std::string_view upperPrefix) {
    return text.size() >= upperPrefix.size() &&
           equalsNoCase(text.substr(0, upperPrefix.size()), upperPrefix);
}

std::string_view firstPart(std::string_view text, char separator) {
    return text.substr(0, text.find(separator));
}

std::optional<LineParts> splitLine(std::string_view line) {
    std::size_t semicolon = std::string_view::npos;
    bool holdsQ = false;
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (!NameStops[static_cast<unsigned char>(c)])
            continue;
        if (c == ':')
            return partsAt(line, pos, semicolon, holdsQ);
        if (c == '"')
            return splitQuotedLine(line);
        if (c != ';')
            holdsQ = true;
        else if (semicolon == std::string_view::npos)
            semicolon = pos;
    }
    return std::nullopt;
}

std::optional<std::string_view> lineName(std::string_view line) {
    const std::optional<LineParts> parts = splitLine(line);
    if (!parts)
        return std::nullopt;
    return parts->name;
}

} // namespace vcf

} // namespace cardpress
