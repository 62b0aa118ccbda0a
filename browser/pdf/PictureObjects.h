#pragma once

#include "Document.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace cardpress::pdf {

// The picture as an image object: a JPEG file as it is, other pixels as RGB compressed
// with the rest of the file and their transparency as a soft mask.
QPDFObjectHandle pictureObject(QPDF& pdf, const Picture& picture, bool smoothed);

} // namespace cardpress::pdf
