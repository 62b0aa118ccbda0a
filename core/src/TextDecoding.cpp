/*
 * Converts text bytes in Latin-1, Windows-1252 or UTF-16LE to UTF-8, and maps charset names onto
 * the Charset values. Single-byte text keeps ASCII bytes as they are and appends every higher byte
 * as the code point codePointOf gives. UTF-16LE text is read in two-byte units, combining
 * surrogate pairs and writing U+FFFD for a lone surrogate or an odd trailing byte.
 * decodedFileBytes decides from the first byte alone whether a file is UTF-16LE.
 */
#include "core/TextDecoding.h"

#include "core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace cardpress {

namespace TextDecoding {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes keep their
// C1 code points, as Windows converts them, so no byte is lost.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Names are stored in capitals, since namedIn upper-cases only the charset it is given.
constexpr std::array<std::string_view, 5> Latin1Names = {"ISO-8859-1", "ISO8859-1", "ISO_8859-1",
                                                         "LATIN1", "LATIN-1"};
constexpr std::array<std::string_view, 3> Windows1252Names = {"WINDOWS-1252", "CP1252", "X-CP1252"};
constexpr std::array<std::string_view, 5> Utf8Names = {"UTF-8", "UTF8", "US-ASCII", "ASCII",
                                                       "X-UTF-8"};

template <std::size_t N>
bool namedIn(std::string_view charset, const std::array<std::string_view, N>& upperNames) {
    for (const std::string_view name : upperNames) {
        if (charset.size() == name.size() &&
            std::equal(charset.begin(), charset.end(), name.begin(),
                       [](char a, char b) { return (a >= 'a' && a <= 'z' ? a - 32 : a) == b; }))
            return true;
    }
    return false;
}

// Little-endian: the byte at pos is the low half. Needs pos + 1 within the bytes.
char16_t unitAt(std::string_view bytes, std::size_t pos) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[pos]) |
                                 (static_cast<unsigned char>(bytes[pos + 1]) << 8));
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

char32_t codePointOf(unsigned char byte, Charset charset) {
    // Only 0x80-0x9F in Windows-1252 go through the table; every other byte is its own Latin-1
    // code point.
    if (charset == Charset::Windows1252 && byte >= 0x80 && byte < 0xA0)
        return Cp1252High[byte - 0x80];
    return byte;
}

std::string singleByteToUtf8(std::string_view bytes, Charset charset) {
    std::string out;
    // Room for the extra bytes that high characters take.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out.push_back(c);
        else
            utf8::append(out, codePointOf(byte, charset));
    }
    return out;
}

Charset charsetNamed(std::string_view name) {
    if (namedIn(name, Latin1Names))
        return Charset::Latin1;
    if (namedIn(name, Windows1252Names))
        return Charset::Windows1252;
    // An empty name counts as UTF-8; an unknown name gives Other.
    if (name.empty() || namedIn(name, Utf8Names))
        return Charset::Utf8;
    return Charset::Other;
}

std::string utf16leToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    // A trailing odd byte is not part of any unit.
    const std::size_t units = bytes.size() / 2;
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(bytes, 2 * i);
        if (isHighSurrogate(unit) && i + 1 < units && isLowSurrogate(unitAt(bytes, 2 * i + 2))) {
            const char16_t low = unitAt(bytes, 2 * i + 2);
            // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600; the low unit
            // is then skipped.
            utf8::append(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (low - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // A surrogate without its partner becomes U+FFFD.
            utf8::append(out, ReplacementCharacter);
        } else {
            utf8::append(out, unit);
        }
    }
    if (bytes.size() % 2 != 0)
        utf8::append(out, ReplacementCharacter);
    return out;
}

std::optional<std::string> decodedFileBytes(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes.front());
    // The first two bytes are not skipped: FF FE is decoded like any other unit and gives U+FEFF
    // at the start of the text.
    if (first == 0xFF || first == 0xFE)
        return utf16leToUtf8(bytes);
    return std::nullopt;
}

} // namespace TextDecoding

} // namespace cardpress
