#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <map>

namespace cardpress::bench {

class GlyphWidths;
class TrueTypeFont;

// Fills `type0`, a dictionary the pages already name, as a Type0 font with Identity-H
// encoding over a CIDFontType2 font whose CIDs are the glyph ids: the subset of the glyphs
// the pages used as FontFile2, their widths, and a ToUnicode map so the text reads back.
void fillType0Font(QPDF& pdf, QPDFObjectHandle type0, const TrueTypeFont& font,
                   const GlyphWidths& widths,
                   const std::map<std::uint32_t, char32_t>& characterOfGlyph);

} // namespace cardpress::bench
