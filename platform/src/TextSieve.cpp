/*
 * Filters UTF-8 text one character at a time. The text and the set are both split into whole
 * characters, and each character of the text is kept or dropped depending on whether it appears in
 * the set. KeepPrintableASCII runs this filter with bytes 32 through 126 as the set.
 */
#include "platform/TextSieve.h"

#include <string_view>
#include <vector>

namespace cardpress {

namespace modVCF {

namespace {

// The length of the UTF-8 character that starts with this byte; a byte that cannot start
// one, or a character cut short, counts as a character of its own.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Lead byte 0xC3 gives 0xC3 >> 5 == 0x06, so its length is 2. A continuation byte such as 0x80
    // matches no pattern and counts as a character of length 1.
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x06 ? 2
                               : (lead >> 4) == 0x0E ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 1;
    if (at + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

std::vector<std::string_view> splitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

bool contains(const std::vector<std::string_view>& set, std::string_view character) {
    for (std::string_view member : set)
        if (member == character)
            return true;
    return false;
}

std::string printableAsciiSet() {
    std::string set;
    // When c reaches 127 the condition fails and the loop ends, so the char never overflows.
    for (char c = 32; c <= 126; ++c)
        set += c;
    return set;
}

} // namespace

std::string StringSieve(const std::string& text, const std::string& set, bool keep) {
    const std::vector<std::string_view> members = splitCharacters(set);
    std::string result;
    for (std::string_view character : splitCharacters(text))
        if (contains(members, character) == keep)
            result += character;
    return result;
}

std::string KeepPrintableASCII(const std::string& text) {
    // Built once on the first call and reused by later calls.
    static const std::string printable = printableAsciiSet();
    return StringSieve(text, printable, true);
}

} // namespace modVCF

} // namespace cardpress
