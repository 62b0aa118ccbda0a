#pragma once

#include <QRawFont>

#include <utility>
#include <vector>

namespace cardpress {

namespace pdf {
class Document;
class EmbeddedFont;
} // namespace pdf

// The font files behind the fonts Qt shaped the text with, embedded in the PDF being written.
// A font is found among the system's fonts (fontconfig, as Qt found it) by its family and
// checked to be the same file by its header table.
class PdfFonts {
public:
    explicit PdfFonts(pdf::Document& document) : m_document(document) {}

    // The PDF's font for drawing the glyphs; null when its file cannot be found.
    pdf::EmbeddedFont* font(const QRawFont& font);

private:
    pdf::EmbeddedFont* find(const QRawFont& font);

    pdf::Document& m_document;
    std::vector<std::pair<QRawFont, pdf::EmbeddedFont*>> m_found;
};

} // namespace cardpress
