/*
 * Writes a shaped document to PDF through cairo. It uses a PDF surface of the document's page size
 * and a single font face set on the context. Each shaped line is drawn as one glyph run, placed
 * from the line's x, its baseline and each glyph's advance, and each shaped page ends with
 * cairo_show_page. FreeType faces are tied to the cairo font face's lifetime, under one
 * process-wide FreeType library. Cairo errors are read before teardown and thrown only after every
 * cairo object is released.
 */
#include "CairoPdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stdexcept>
#include <vector>

namespace cardpress::bench {

namespace {

// One FreeType library for the process: cairo may keep a font face in its caches after the
// surface is gone, and the face must not outlive its library.
FT_Library freeType() {
    // Initialised once per process and never freed. If FT_Init_FreeType fails, the throw leaves
    // the static uninitialised, so the next call tries again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw std::runtime_error("FreeType does not start");
        return made;
    }();
    return library;
}

// A cairo font face that closes its FreeType face when cairo lets go of it.
cairo_font_face_t* openFontFace(const FontFile& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(freeType(), file.path.c_str(), file.index, &face) != 0)
        throw std::runtime_error("FreeType cannot open " + file.path);
    cairo_font_face_t* fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    static const cairo_user_data_key_t faceKey{};
    // The destroy callback hands ownership of the FT_Face to cairo, which frees it when the font
    // face dies. If attaching fails, neither side owns it, so both are released here.
    if (cairo_font_face_set_user_data(fontFace, &faceKey, face, [](void* data) {
            FT_Done_Face(static_cast<FT_Face>(data));
        }) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(fontFace);
        FT_Done_Face(face);
        throw std::runtime_error("cairo cannot keep the font face");
    }
    return fontFace;
}

// The glyph buffer is reused across lines. Positions are absolute: with x at 72 and advances of 5
// and 6, the glyphs sit at 72, 77 and 83.
void showLine(cairo_t* cr, const ShapedLine& line, std::vector<cairo_glyph_t>& glyphs) {
    glyphs.resize(line.glyphs.size());
    double x = line.x;
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        glyphs[i] = {line.glyphs[i], x, line.baseline};
        x += line.advances[i];
    }
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

void throwOnError(cairo_status_t status, const std::string& path) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo cannot write " + path + ": " +
                                 cairo_status_to_string(status));
}

} // namespace

void writeWithCairo(const ShapedDocument& document, const std::string& path) {
    cairo_surface_t* surface =
        cairo_pdf_surface_create(path.c_str(), document.pageWidth, document.pageHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_font_face_t* fontFace = openFontFace(document.font);
    cairo_set_font_face(cr, fontFace);
    // The context keeps its own reference, so dropping this one leaves the face alive until cr is
    // destroyed.
    cairo_font_face_destroy(fontFace);
    cairo_set_font_size(cr, document.fontSize);
    std::vector<cairo_glyph_t> glyphs;
    for (const ShapedPage& page : document.pages) {
        for (const ShapedLine& line : page.lines)
            showLine(cr, line, glyphs);
        cairo_show_page(cr);
    }
    // Read now because cr is destroyed next. A drawing error is thrown ahead of one from
    // finishing.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    // Writes the rest of the PDF and closes the file. Write errors show only in the surface status
    // afterwards.
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    throwOnError(drawn, path);
    throwOnError(finished, path);
}

} // namespace cardpress::bench
