#include "PdfFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <QByteArray>

#include <string>

namespace cardpress {

namespace {

// The font's header table as FreeType reads it from the file.
QByteArray headerTable(FT_Face face) {
    const FT_ULong tag = FT_MAKE_TAG('h', 'e', 'a', 'd');
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0)
        return {};
    QByteArray table(static_cast<qsizetype>(length), '\0');
    if (FT_Load_Sfnt_Table(face, tag, 0, reinterpret_cast<FT_Byte*>(table.data()), &length) != 0)
        return {};
    return table;
}

// The files and face indexes fontconfig knows for the family.
std::vector<std::pair<std::string, int>> filesOfFamily(const QString& family) {
    std::vector<std::pair<std::string, int>> files;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, wanted);
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
            files.emplace_back(reinterpret_cast<const char*>(file), index);
        }
    }
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return files;
}

// One FreeType library for the program's life: cairo keeps faces in its caches past any one
// document, and a face must not outlive its library.
FT_Library freeType() {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        return FT_Init_FreeType(&opened) == 0 ? opened : nullptr;
    }();
    return library;
}

void releaseFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

} // namespace

PdfFonts::Opened::~Opened() {
    if (face)
        cairo_font_face_destroy(face);
}

PdfFonts::~PdfFonts() = default;

cairo_font_face_t* PdfFonts::face(const QRawFont& font) {
    for (const auto& opened : m_opened)
        if (opened->font == font)
            return opened->face;
    auto opened = std::make_unique<Opened>();
    opened->font = font;
    opened->face = open(font);
    return m_opened.emplace_back(std::move(opened))->face;
}

cairo_font_face_t* PdfFonts::open(const QRawFont& font) {
    const QByteArray header = font.fontTable("head");
    if (!freeType() || header.isEmpty())
        return nullptr;
    for (const auto& [file, index] : filesOfFamily(font.familyName())) {
        FT_Face face = nullptr;
        if (FT_New_Face(freeType(), file.c_str(), index, &face) != 0)
            continue;
        if (headerTable(face) != header) {
            FT_Done_Face(face);
            continue;
        }
        cairo_font_face_t* drawn = cairo_ft_font_face_create_for_ft_face(face, 0);
        static cairo_user_data_key_t ownedFace;
        if (cairo_font_face_set_user_data(drawn, &ownedFace, face, releaseFace) !=
            CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(drawn);
            FT_Done_Face(face);
            return nullptr;
        }
        return drawn;
    }
    return nullptr;
}

} // namespace cardpress
