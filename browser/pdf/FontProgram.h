#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace cardpress::pdf {

// A font file read by HarfBuzz: the figures a PDF font descriptor and widths array need, in
// thousandths of an em, the characters its glyphs stand for, and a subset of its glyphs to
// embed.
class FontProgram {
public:
    // The face at `index` of the file (a collection holds several); throws when HarfBuzz
    // cannot read it or a PDF cannot embed its outlines (variable PostScript outlines, bitmaps).
    FontProgram(const std::string& path, unsigned index);
    ~FontProgram();
    FontProgram(const FontProgram&) = delete;
    FontProgram& operator=(const FontProgram&) = delete;

    // The font's table of that tag ("head") as it is in the file; empty when it has none.
    std::string table(const char* tag) const;
    std::string postScriptName() const;
    // The kinds of glyph outlines a PDF embeds: TrueType, or PostScript (a CFF font) whose
    // glyphs are keyed by CID or by name.
    enum class Outlines { TrueType, PostScriptByCid, PostScriptByName };
    Outlines outlines() const { return m_outlines; }
    bool hasPostScriptOutlines() const { return m_outlines != Outlines::TrueType; }
    double ascent() const;
    double descent() const;
    double capHeight() const;
    // xMin, yMin, xMax, yMax of every glyph together.
    std::array<double, 4> boundingBox() const;
    double advanceOf(std::uint32_t glyph) const;

    // The character each of these glyphs stands for in the font's own character map; a glyph
    // that several characters share stands for the first of them, one that none maps to is
    // left out.
    std::map<std::uint32_t, char32_t> charactersOf(const std::vector<std::uint32_t>& glyphs) const;

    // The glyphs (and the empty glyph 0) as a PDF embeds them: for TrueType outlines a font
    // file holding only these, each at its old index, without the layout tables a PDF reader
    // never uses; for PostScript outlines the bare CFF font, in which glyphs keyed by CID keep
    // their CIDs (the glyph indexes of the fonts it is made for) and glyphs keyed by name
    // their indexes.
    std::string subset(const std::vector<std::uint32_t>& glyphs) const;

private:
    double perThousand(double fontUnits) const;

    hb_blob_t* m_blob = nullptr;
    hb_face_t* m_face = nullptr;
    hb_font_t* m_font = nullptr;
    unsigned m_unitsPerEm = 1000;
    Outlines m_outlines = Outlines::TrueType;
};

} // namespace cardpress::pdf
