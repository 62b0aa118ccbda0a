#pragma once

#include "ShapedDocument.h"

#include <string>

namespace cardpress::bench {

// Writes the document to `path` with cairo's PDF surface: the font opened through FreeType,
// each line one cairo_show_glyphs call; cairo subsets the font and compresses the streams.
// Throws when cairo reports an error.
void writeWithCairo(const ShapedDocument& document, const std::string& path);

} // namespace cardpress::bench
