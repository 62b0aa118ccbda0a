/*
 * Formats numbers and glyph ids as the text a PDF content stream needs. Each function appends to
 * the caller's string, so a whole operator line can be built in one buffer.
 */
#include "PdfNumbers.h"

#include <charconv>

namespace cardpress::pdf {

// Fixed notation always writes a decimal point, so zero trimming stops there and never eats an
// integer's zeros. For example, 100.000 becomes 100, 12.500 becomes 12.5, and -0.0004 rounds to
// -0.000, trims to -0 and is written 0.
void appendPdfNumber(std::string& out, double value) {
    char text[40];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr;
    std::string_view number(text, static_cast<std::size_t>(end - text));
    while (!number.empty() && number.back() == '0')
        number.remove_suffix(1);
    if (!number.empty() && number.back() == '.')
        number.remove_suffix(1);
    if (number == "-0" || number.empty())
        number = "0";
    out += number;
}

// Writes the low 16 bits, most significant nibble first, and drops any bits above them. Glyph 300
// (0x12C) is written 012C.
void appendGlyphHex(std::string& out, std::uint32_t glyph) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += Digits[(glyph >> shift) & 0xF];
}

} // namespace cardpress::pdf
