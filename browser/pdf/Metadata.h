#pragma once

#include "Document.h"

namespace cardpress::pdf {

class ObjectFile;

// The numbers of the document information dictionary and of the XMP metadata stream.
struct Metadata {
    int information = 0;
    int xmp = 0;
};

// Writes both, saying the same: title, author, creator and creation date.
Metadata writeMetadata(ObjectFile& file, const DocumentInfo& info);

} // namespace cardpress::pdf
