#pragma once

#include <cstdint>
#include <string>

namespace cardpress::pdf {

// A number as PDF text: at most three decimals, no trailing zeros, never "-0".
void appendPdfNumber(std::string& out, double value);

// A glyph id as four hexadecimal digits, for a hex string of a two-byte encoding.
void appendGlyphHex(std::string& out, std::uint32_t glyph);

} // namespace cardpress::pdf
