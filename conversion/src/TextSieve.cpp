/*
 * Filters UTF-8 text one character at a time. The sieve keeps or drops whole characters by whether
 * they are in a set. The file-name filter drops control, malformed and path-unsafe characters and
 * trims blanks and dots from both ends. Both walk the text with utf8::next, so a malformed byte
 * counts as a character of its own and is never split from its neighbours.
 */
#include "conversion/TextSieve.h"

#include "core/Utf8.h"

#include <string_view>
#include <vector>

namespace cardpress {

namespace conversion {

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
    for (char c = 32; c <= 126; ++c)
        set += c;
    return set;
}

// A malformed byte counts as a control character, so it never reaches a file name; C0 codes, DEL
// and C1 codes are dropped too.
bool isControl(const utf8::Character& character) {
    return !character.wellFormed || character.code < 0x20 ||
           (character.code >= 0x7F && character.code <= 0x9F);
}

bool isUnsafeInFileName(char32_t code) {
    return std::u32string_view(U"/\\:*?\"<>|").find(code) != std::u32string_view::npos;
}

// The blank, the no-break space and the other space separators, the ideographic one included.
bool isBlank(char32_t code) {
    return code == 0x20 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) ||
           code == 0x202F || code == 0x205F || code == 0x3000;
}

bool isTrimmedAtTheEnds(char32_t code) {
    return code == '.' || isBlank(code);
}

} // namespace

// With keep true, only characters found in the set stay; with keep false, only those not found. A
// two-byte é in the set matches only a whole é, never one of its bytes.
std::string stringSieve(const std::string& text, const std::string& set, bool keep) {
    const std::vector<std::string_view> members = splitCharacters(set);
    std::string result;
    for (std::string_view character : splitCharacters(text))
        if (contains(members, character) == keep)
            result += character;
    return result;
}

std::string keepPrintableAscii(const std::string& text) {
    static const std::string printable = printableAsciiSet();
    return stringSieve(text, printable, true);
}

std::string keepFileNameCharacters(const std::string& text) {
    std::string kept;
    // Where the kept text ends before its trailing blanks and dots.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Character character = utf8::next(text, at);
        const std::string_view bytes = std::string_view(text).substr(at, character.length);
        at += character.length;
        if (isControl(character) || isUnsafeInFileName(character.code))
            continue;
        // Leading blanks and dots are never added. Trailing ones are added but are cut off by the
        // resize unless a kept character follows them: " .A. B. " gives "A. B".
        if (kept.empty() && isTrimmedAtTheEnds(character.code))
            continue;
        kept += bytes;
        if (!isTrimmedAtTheEnds(character.code))
            end = kept.size();
    }
    kept.resize(end);
    return kept;
}

} // namespace conversion

} // namespace cardpress
