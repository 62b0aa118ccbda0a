#pragma once

#include <cstdint>
#include <vector>

namespace cardpress::bench {

class TrueTypeFont;

// The font's own advance of each glyph a page draws, in thousandths of an em, looked up once
// per glyph; the glyphs asked for are the ones the embedded font must keep.
class GlyphWidths {
public:
    explicit GlyphWidths(const TrueTypeFont& font) : m_font(font) {}

    double widthOf(std::uint32_t glyph);
    // The width of a glyph already asked for.
    double usedWidth(std::uint32_t glyph) const { return m_widths[glyph]; }
    // The glyphs asked for so far, in increasing order.
    std::vector<std::uint32_t> usedGlyphs() const;

private:
    const TrueTypeFont& m_font;
    std::vector<double> m_widths;
    std::vector<bool> m_used;
};

} // namespace cardpress::bench
