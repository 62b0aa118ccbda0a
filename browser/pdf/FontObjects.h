#pragma once

namespace cardpress::pdf {

class EmbeddedFont;
class ObjectFile;

// Writes object `type0`, which the pages already name, as a Type0 font with Identity-H
// encoding whose codes are the glyph ids: the subset of the glyphs the pages used, their
// widths, and a ToUnicode map from the font's own characters so the text reads back.
void writeType0Font(ObjectFile& file, int type0, const EmbeddedFont& font);

} // namespace cardpress::pdf
