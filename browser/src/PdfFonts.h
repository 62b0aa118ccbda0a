#pragma once

#include <QRawFont>

#include <memory>
#include <vector>

typedef struct _cairo_font_face cairo_font_face_t;

namespace cardpress {

// The font files behind the fonts Qt shaped the text with, opened for the PDF writer, which
// subsets and embeds them. A font is found among the system's fonts (fontconfig, as Qt
// found it) by its family and checked to be the same file by its header table.
class PdfFonts {
public:
    PdfFonts() = default;
    ~PdfFonts();

    PdfFonts(const PdfFonts&) = delete;
    PdfFonts& operator=(const PdfFonts&) = delete;

    // The font's face for drawing, owned by this; null when its file cannot be found.
    cairo_font_face_t* face(const QRawFont& font);

private:
    struct Opened {
        Opened() = default;
        ~Opened();
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;
        QRawFont font;
        cairo_font_face_t* face = nullptr;
    };

    cairo_font_face_t* open(const QRawFont& font);

    std::vector<std::unique_ptr<Opened>> m_opened;
};

} // namespace cardpress
