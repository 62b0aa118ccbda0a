#pragma once

#include "Document.h"

namespace cardpress::pdf {

class ObjectFile;

// Writes the picture as an image object and returns its number: a JPEG file as it is, other
// pixels as compressed RGB with their transparency as a soft mask.
int writePicture(ObjectFile& file, const Picture& picture, bool smoothed);

} // namespace cardpress::pdf
