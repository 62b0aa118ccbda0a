#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cardpress::bench {

// The font file both PDF writers embed, as fontconfig finds it.
struct FontFile {
    std::string path;
    int index = 0;
};

// One line of text shaped once: its glyphs and their advances in points, starting at `x` on
// the baseline `baseline`, both measured in points from the page's top-left corner.
struct ShapedLine {
    double x = 0;
    double baseline = 0;
    std::vector<std::uint32_t> glyphs;
    std::vector<double> advances;
};

struct ShapedPage {
    std::vector<ShapedLine> lines;
};

// The glyph load the writers are compared on: every page's lines, shaped and placed.
struct ShapedDocument {
    FontFile font;
    double fontSize = 12;
    double pageWidth = 0;
    double pageHeight = 0;
    std::vector<ShapedPage> pages;

    std::size_t glyphCount() const;
};

} // namespace cardpress::bench
