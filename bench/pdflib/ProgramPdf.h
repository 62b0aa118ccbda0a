#pragma once

#include "ShapedDocument.h"

#include <string>

namespace cardpress::bench {

// Writes the document to `path` with the program's own PDF writer (HarfBuzz's font
// subset): a content stream per page with each line's glyphs placed by runs. Throws when the
// writer fails.
void writeWithProgram(const ShapedDocument& document, const std::string& path);

} // namespace cardpress::bench
