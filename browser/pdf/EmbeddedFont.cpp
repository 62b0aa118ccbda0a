/*
 * Tracks which glyphs a PDF's pages draw, reading each glyph's advance from the font program once
 * and caching it; usedGlyphs lists them in ascending order for the subset.
 */
#include "EmbeddedFont.h"

namespace cardpress::pdf {

EmbeddedFont::EmbeddedFont(const std::string& path, unsigned index, int number)
    : m_program(path, index), m_number(number), m_resourceName("/F" + std::to_string(number)) {}

double EmbeddedFont::use(std::uint32_t glyph) {
    // Both vectors grow together: glyph 40 in an empty font grows them to 41 entries.
    if (glyph >= m_used.size()) {
        m_used.resize(glyph + 1, false);
        m_widths.resize(glyph + 1, 0);
    }
    if (!m_used[glyph]) {
        m_used[glyph] = true;
        m_widths[glyph] = m_program.advanceOf(glyph);
    }
    return m_widths[glyph];
}

std::vector<std::uint32_t> EmbeddedFont::usedGlyphs() const {
    std::vector<std::uint32_t> glyphs;
    for (std::uint32_t glyph = 0; glyph < m_used.size(); ++glyph)
        if (m_used[glyph])
            glyphs.push_back(glyph);
    return glyphs;
}

} // namespace cardpress::pdf
