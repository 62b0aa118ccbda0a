#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cardpress {

namespace TextDecoding {

// The text of a vCard file as UTF-8: UTF-16LE when the first byte is 0xFF or 0xFE (the
// byte-order mark stays as U+FEFF), otherwise UTF-8 when valid, else Windows-1252. Valid
// UTF-8 is handed back as it came, without a copy of the whole file.
std::string decodeFileBytes(std::string bytes);
// The same for bytes held elsewhere: nothing when they are the text already (valid UTF-8 or
// empty), so the caller keeps them as they are.
std::optional<std::string> decodedFileBytes(std::string_view bytes);

std::string windows1252ToUtf8(std::string_view bytes);

// The character sets a value's escaped bytes are read in.
enum class Charset { Utf8, Latin1, Windows1252 };
// The set a name stands for (any letter case): ISO-8859-1 and Windows-1252 by their common
// names; UTF-8 and every other name are UTF-8.
Charset charsetNamed(std::string_view name);
// One byte of Latin-1 or Windows-1252 (any other set is read as Latin-1) as its code point.
char32_t codePointOf(unsigned char byte, Charset charset);
// Odd trailing bytes and unpaired surrogates become U+FFFD.
std::string utf16leToUtf8(std::string_view bytes);

} // namespace TextDecoding

} // namespace cardpress
