#pragma once

#include "ShapedDocument.h"

#include <string>
#include <vector>

namespace cardpress::bench {

// Shapes every line once with Qt in the font file at `size` points (unhinted advances, as a
// PDF places glyphs) and lays the lines on A4 pages: margins of 0.75 in, lines 1.15 times the
// size apart, no wrapping. An empty line takes its height and holds no glyph.
ShapedDocument shapeOnA4Pages(const std::vector<std::string>& lines, const FontFile& font,
                              double size);

} // namespace cardpress::bench
