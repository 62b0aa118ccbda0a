/*
 * Writes the pieces of PDF syntax that object and content text is made of: trimmed numbers,
 * four-digit hex units, UTF-16 text strings, number arrays, escaped literal byte strings and
 * indirect references. Every function appends to the caller's string, so an object's whole
 * dictionary is assembled in one buffer.
 */
#include "PdfSyntax.h"

#include "core/Utf8.h"

#include <charconv>

namespace cardpress::pdf {

// Fixed notation always has a point, so the trimming stops at it. For example, 841.890 becomes
// 841.89 and 5.000 becomes 5.
void appendPdfNumber(std::string& out, double value) {
    char text[40];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr;
    std::string_view number(text, static_cast<std::size_t>(end - text));
    while (number.ends_with('0'))
        number.remove_suffix(1);
    if (number.ends_with('.'))
        number.remove_suffix(1);
    if (number == "-0" || number.empty())
        number = "0";
    out += number;
}

void appendGlyphHex(std::string& out, std::uint32_t glyph) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += Digits[(glyph >> shift) & 0xF];
}

// Each UTF-16 unit becomes four hex digits after the FEFF mark. Units are written as they come,
// surrogates included.
void appendTextString(std::string& out, std::u16string_view text) {
    out += '<';
    if (!text.empty()) {
        out += "FEFF";
        for (char16_t unit : text)
            appendGlyphHex(out, unit);
    }
    out += '>';
}

// Above U+FFFF the code point is split into a surrogate pair. For U+1F600, subtracting 0x10000
// leaves 0xF600, whose top ten bits give D83D and low ten bits give DE00.
void appendUtf16Hex(std::string& out, char32_t character) {
    if (character < 0x10000) {
        appendGlyphHex(out, character);
        return;
    }
    character -= 0x10000;
    appendGlyphHex(out, 0xD800 + (character >> 10));
    appendGlyphHex(out, 0xDC00 + (character & 0x3FF));
}

void appendTextString(std::string& out, std::string_view utf8) {
    out += '<';
    if (!utf8.empty())
        out += "FEFF";
    // The position advances by the length next reports for each character, malformed ones
    // included, and each of those is written as U+FFFD.
    for (std::size_t at = 0; at < utf8.size();) {
        const utf8::Character character = utf8::next(utf8, at);
        at += character.length;
        appendUtf16Hex(out, character.wellFormed ? character.code : U'\uFFFD');
    }
    out += '>';
}

// Every value is followed by a blank and the last blank is taken back. So {0, 0, 595.276} gives [0
// 0 595.276], and no values give [].
void appendNumberArray(std::string& out, std::initializer_list<double> values) {
    out += '[';
    for (double value : values) {
        appendPdfNumber(out, value);
        out += ' ';
    }
    if (values.size() > 0)
        out.pop_back();
    out += ']';
}

void appendByteString(std::string& out, std::string_view bytes) {
    out += '(';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Parentheses and backslashes are escaped so that the string's own closing parenthesis
        // cannot be mistaken.
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            out += '\\';
            out += static_cast<char>('0' + (byte >> 6));
            out += static_cast<char>('0' + ((byte >> 3) & 7));
            out += static_cast<char>('0' + (byte & 7));
        } else {
            out += c;
        }
    }
    out += ')';
}

std::string reference(int object) {
    return std::to_string(object) + " 0 R";
}

} // namespace cardpress::pdf
