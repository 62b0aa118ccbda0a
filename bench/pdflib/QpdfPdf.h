#pragma once

#include "ShapedDocument.h"

#include <string>

namespace cardpress::bench {

// zlib's own default level.
inline constexpr int DefaultFlateLevel = -1;

// Writes the document to `path` with libqpdf: a content stream per page (see pageContent), one
// Type0 font over a HarfBuzz subset of the font file, every stream Flate-compressed by
// QPDFWriter at `flateLevel`. Throws when qpdf or HarfBuzz fails.
void writeWithQpdf(const ShapedDocument& document, const std::string& path,
                   int flateLevel = DefaultFlateLevel);

} // namespace cardpress::bench
