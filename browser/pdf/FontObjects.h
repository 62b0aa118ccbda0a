#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace cardpress::pdf {

class EmbeddedFont;

// Fills `type0`, a dictionary the pages already name, as a Type0 font with Identity-H
// encoding whose codes are the glyph ids: the subset of the glyphs the pages used, their
// widths, and a ToUnicode map from the font's own characters so the text reads back.
void fillType0Font(QPDF& pdf, QPDFObjectHandle type0, const EmbeddedFont& font);

} // namespace cardpress::pdf
