#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cardpress {

namespace TextDecoding {

// The text of a vCard file that is UTF-16LE, as UTF-8: a file whose first byte is 0xFF or 0xFE
// (the byte-order mark stays as U+FEFF). Nothing for any other file, whose bytes are its text.
std::optional<std::string> decodedFileBytes(std::string_view bytes);

// The character sets a value's bytes are read in: the three the reader decodes itself, and any
// other, which the platform's decoders read.
enum class Charset { Utf8, Latin1, Windows1252, Other };
// The set a name stands for (any letter case): ISO-8859-1 and Windows-1252 by their common
// names; no name, UTF-8 and ASCII (which UTF-8 holds) are UTF-8; every other name is Other.
Charset charsetNamed(std::string_view name);
// One byte of Latin-1 or Windows-1252 (any other set is read as Latin-1) as its code point.
char32_t codePointOf(unsigned char byte, Charset charset);
// Bytes of Latin-1 or Windows-1252 (any other set is read as Latin-1) as UTF-8 text.
std::string singleByteToUtf8(std::string_view bytes, Charset charset);
// Odd trailing bytes and unpaired surrogates become U+FFFD.
std::string utf16leToUtf8(std::string_view bytes);

} // namespace TextDecoding

} // namespace cardpress
