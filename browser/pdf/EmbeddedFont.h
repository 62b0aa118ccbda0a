#pragma once

#include "FontProgram.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cardpress::pdf {

// A font as the pages of one PDF use it: the file's program, and the glyphs drawn so far with
// their widths, looked up once per glyph; those are the glyphs the embedded subset keeps.
class EmbeddedFont {
public:
    // Throws when HarfBuzz cannot read the file.
    // `number` tells the document's fonts apart.
    EmbeddedFont(const std::string& path, unsigned index, int number);

    int number() const { return m_number; }
    // The name the pages' content calls the font by ("/F1").
    const std::string& resourceName() const { return m_resourceName; }
    const FontProgram& program() const { return m_program; }

    // The glyph's width in thousandths of an em as a PDF reader takes it; the glyph is kept.
    double use(std::uint32_t glyph);
    // The width of a glyph already used.
    double usedWidth(std::uint32_t glyph) const { return m_widths[glyph]; }
    // The glyphs used so far, in increasing order.
    std::vector<std::uint32_t> usedGlyphs() const;

private:
    FontProgram m_program;
    int m_number;
    std::string m_resourceName;
    std::vector<double> m_widths;
    std::vector<bool> m_used;
};

} // namespace cardpress::pdf
