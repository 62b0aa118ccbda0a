/*
 * Filters text one character at a time against a set of characters, keeping either the members of
 * the set or the non-members. Text and set are both split into UTF-8 characters first, so a
 * multi-byte character matches only as a whole sequence.
 */
#include "render/TextSieve.h"

#include "core/Utf8.h"

#include <string_view>
#include <vector>

namespace cardpress {

namespace modVCF {

namespace {

// Whole characters; a byte that begins none stays a character of its own.
std::vector<std::string_view> splitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8::next(text, at).length;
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
    // The bound 126 stops below the largest char value, so incrementing c never overflows and the
    // loop ends after the tilde.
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
    // Built once, on the first call, and reused afterwards.
    static const std::string printable = printableAsciiSet();
    return StringSieve(text, printable, true);
}

} // namespace modVCF

} // namespace cardpress
