#pragma once

#include "ShapedDocument.h"

#include <string>

namespace cardpress::bench {

class GlyphWidths;

// The content stream of one page for a two-byte font named /F1: one text object, a Td to each
// line's start and one hex Tj per line, or a TJ array where the font's own widths drift too far
// from the shaped advances.
std::string pageContent(const ShapedPage& page, const ShapedDocument& document,
                        GlyphWidths& widths);

} // namespace cardpress::bench
