/*
 * Finds the font file behind each QRawFont that Qt shaped text with and has the PDF document embed
 * it, remembering the answer for each raw font. font() compares against the fonts already seen and
 * otherwise calls find(). find() asks fontconfig for every file and face of the font's family and
 * offers each one to the document along with the font's "head" table, taking the first one the
 * document accepts.
 */
#include "PdfFonts.h"

#include "pdf/Document.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>

#include <string>

namespace cardpress {

namespace {

// The files and face indexes fontconfig knows for the family.
std::vector<std::pair<std::string, unsigned>> filesOfFamily(const QString& family) {
    std::vector<std::pair<std::string, unsigned>> files;
    FcPattern* pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, wanted);
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            // FC_INDEX keeps 0 when the pattern has no index.
            FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
            // fontconfig numbers a variable font's named instances above the face's index.
            files.emplace_back(reinterpret_cast<const char*>(file),
                               static_cast<unsigned>(index) & 0xFFFF);
        }
    }
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return files;
}

} // namespace

pdf::EmbeddedFont* PdfFonts::font(const QRawFont& font) {
    for (const auto& [known, embedded] : m_found)
        if (known == font)
            return embedded;
    // The pair is stored even when find() returns null, so a font with no usable file is searched
    // for only once.
    return m_found.emplace_back(font, find(font)).second;
}

pdf::EmbeddedFont* PdfFonts::find(const QRawFont& font) {
    const QByteArray header = font.fontTable("head");
    if (header.isEmpty())
        return nullptr;
    const std::string_view head(header.constData(), static_cast<std::size_t>(header.size()));
    // A font without a "head" table never reaches fontconfig; for example, face index 0x10002 from
    // fontconfig arrives here as 2.
    for (const auto& [file, index] : filesOfFamily(font.familyName()))
        if (pdf::EmbeddedFont* embedded = m_document.font(file, index, head))
            return embedded;
    return nullptr;
}

} // namespace cardpress
