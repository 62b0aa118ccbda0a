/*
 * Counts every glyph on every line of every page; empty lines and pages add nothing.
 */
#include "ShapedDocument.h"

namespace cardpress::bench {

std::size_t ShapedDocument::glyphCount() const {
    std::size_t count = 0;
    for (const ShapedPage& page : pages)
        for (const ShapedLine& line : page.lines)
            count += line.glyphs.size();
    return count;
}

} // namespace cardpress::bench
