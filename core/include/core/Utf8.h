#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Walking UTF-8 text one character at a time. Text inside the program is UTF-8; a byte that does
// not begin a well-formed character (overlong forms, surrogates and code points above U+10FFFF
// are not well-formed) counts as one character of its own, so no byte is ever lost or skipped.
namespace cardpress::utf8 {

struct Character {
    // The code point, or the lone byte's value when not well-formed.
    char32_t code = 0;
    // Bytes taken: 1 to 4.
    std::size_t length = 1;
    bool wellFormed = true;
};

// The character starting at `pos` (pos < text.size()).
Character next(std::string_view text, std::size_t pos);
// The length of the well-formed character at `pos`, 0 when none starts there.
std::size_t wellFormedLength(std::string_view text, std::size_t pos);
bool isValid(std::string_view text);
// The length of `text` less a character its end cuts short: where a piece of a longer text
// may end so that no character is split between two pieces.
std::size_t wholeCharactersLength(std::string_view text);
// Cuts `text` to at most `maxBytes` bytes where a character ends; a text that fits stays whole.
void cutToBytes(std::string& text, std::size_t maxBytes);
// Characters, not bytes: the limits on paths and selections count these.
std::size_t characterCount(std::string_view text);
// Where a text of more than `maxCharacters` characters is cut to keep that many; npos when it
// has no more.
std::size_t cutPoint(std::string_view text, std::size_t maxCharacters);
// The text cut to its first `maxCharacters` characters and "…" when it has more.
std::string shortened(std::string text, std::size_t maxCharacters);
// Appends the code point's UTF-8 form (code points up to U+10FFFF).
void append(std::string& out, char32_t code);
// Writes that form at `out`, which has room for four bytes; returns how many it took.
std::size_t encode(char32_t code, char* out);

} // namespace cardpress::utf8
