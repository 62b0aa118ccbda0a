#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cardpress::pdf {

// A number as PDF text: at most three decimals, no trailing zeros, never "-0".
void appendPdfNumber(std::string& out, double value);

// A glyph id (or a UTF-16 unit) as four hexadecimal digits.
void appendGlyphHex(std::string& out, std::uint32_t glyph);

// A number array ("[0 0 595.276 841.89]").
void appendNumberArray(std::string& out, std::initializer_list<double> values);

// The character in UTF-16, as hexadecimal digits (a surrogate pair above U+FFFF).
void appendUtf16Hex(std::string& out, char32_t character);

// A text string in hex, UTF-16 big-endian after its byte order mark; empty text as "<>".
void appendTextString(std::string& out, std::u16string_view text);
// The same from UTF-8; a byte that is no part of a well-formed character stands as U+FFFD.
void appendTextString(std::string& out, std::string_view utf8);

// A byte string (an address) in parentheses, its parentheses and backslashes escaped and
// anything outside printable ASCII written as an octal escape.
void appendByteString(std::string& out, std::string_view bytes);

// "12 0 R".
std::string reference(int object);

} // namespace cardpress::pdf
