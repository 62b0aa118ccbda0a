#pragma once

#include "ShapedDocument.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace cardpress::bench {

// A TrueType font file read by HarfBuzz: the figures a PDF font descriptor and widths array
// need, in thousandths of an em, and a subset of its glyphs to embed.
class TrueTypeFont {
public:
    explicit TrueTypeFont(const FontFile& file);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    std::string postScriptName() const;
    double ascent() const;
    double descent() const;
    double capHeight() const;
    // xMin, yMin, xMax, yMax of every glyph together.
    std::array<double, 4> boundingBox() const;
    double advanceOf(std::uint32_t glyph) const;

    // The font file holding only these glyphs (and the empty glyph 0), each at its old index,
    // without the layout tables a PDF reader never uses.
    std::string subset(const std::vector<std::uint32_t>& glyphs) const;

private:
    double perThousand(double fontUnits) const;

    hb_blob_t* m_blob = nullptr;
    hb_face_t* m_face = nullptr;
    hb_font_t* m_font = nullptr;
    unsigned m_unitsPerEm = 1000;
};

} // namespace cardpress::bench
