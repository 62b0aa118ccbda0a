#pragma once

#include "Document.h"

#include <qpdf/QPDF.hh>

namespace cardpress::pdf {

// The document information dictionary and the XMP metadata stream of the catalog, saying the
// same: title, author, creator and creation date.
void addMetadata(QPDF& pdf, const DocumentInfo& info);

} // namespace cardpress::pdf
