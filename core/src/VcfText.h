#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ByteWords.h"

namespace cardpress {

// Text helpers of the vCard line rules. Case-insensitive tests work on ASCII letters only.
namespace vcf {

inline char upperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Removes leading and trailing spaces only; tabs and other white space stay.
std::string_view trimSpaces(std::string_view text);
// Trims, then removes every CR: a value ending in "space CR" keeps its space.
std::string clean(std::string_view text);
// The same in place, for a value decoded straight into its field. A decoding that counted the
// value's CRs on the way passes the count, so they need not be looked for again.
inline constexpr std::size_t UncountedCRs = std::string::npos;
void removeCRInPlace(std::string& text, std::size_t crCount = UncountedCRs);
void trimSpacesInPlace(std::string& text);
void cleanInPlace(std::string& text, std::size_t crCount = UncountedCRs);
std::string upperAscii(std::string_view text);
// Names and markers are compared eight bytes at a time, the few bytes left over one at a time.
// Inline, since every line is compared so, mostly with short words that differ at once.
inline bool equalsNoCase(std::string_view text, std::string_view upperText) {
    if (text.size() != upperText.size())
        return false;
    std::size_t pos = 0;
    for (; pos + 8 <= text.size(); pos += 8) {
        if (upperAsciiWord(wordAt(text, pos)) != wordAt(upperText, pos))
            return false;
    }
    for (; pos < text.size(); ++pos) {
        if (upperChar(text[pos]) != upperText[pos])
            return false;
    }
    return true;
}
bool containsNoCase(std::string_view text, std::string_view upperNeedle);
// Where the needle (in capitals) first occurs from `from` on, in any letter case; npos when
// it does not.
std::size_t findNoCase(std::string_view text, std::string_view upperNeedle, std::size_t from = 0);
bool startsWithNoCase(std::string_view text, std::string_view upperPrefix);
std::string_view firstPart(std::string_view text, char separator);

// One line split at the colon that ends its name: the name before it and the value, everything
// after it (a value's own colons belong to it: "ORG:Time: 10:30 Corp", a web address), with
// what the walk over the name saw on the way, so the line rules need not search the name again.
struct LineParts {
    std::string_view name;
    std::string_view value;
    // The name up to its first ";" (all of it without one), blanks kept.
    std::string_view nameBeforeParameters;
    // Whether the name holds a "Q" in either case: only such a name can declare
    // quoted-printable.
    bool nameHoldsQ = false;
};

// Empty when the line holds no colon. The name ends at the first colon outside a
// double-quoted parameter value (TEL;TYPE="voice,cell":...), so a quoted colon stays in it;
// a name whose quote never closes ends at its first colon. The line is walked once, up to the
// end of its name.
std::optional<LineParts> splitLine(std::string_view line);
// The name part of a line as splitLine finds it; nullopt when the line holds no colon.
std::optional<std::string_view> lineName(std::string_view line);

} // namespace vcf

} // namespace cardpress
