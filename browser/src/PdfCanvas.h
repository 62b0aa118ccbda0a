#pragma once

#include "PdfFonts.h"
#include "browser/PageCanvas.h"
#include "browser/PagePaper.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace cardpress {

// What a PDF says about itself in its document information.
struct PdfDocumentInfo {
    QString title;
    QString author;
    QString creator;
    QDateTime created;
};

// Pages drawn into a PDF by cairo's PDF surface, which subsets and embeds the fonts and
// compresses the pages, with the links and the outline. The document's parts are not
// written yet: cairo 1.16 writes each part as an object of its own, uncompressed, which
// makes a list of many contacts several times larger and slower to write. The bytes go to `write`
// as they are made; the file is complete when finish() returns true.
class PdfCanvas final : public PageCanvas {
public:
    using Write = std::function<bool(std::string_view bytes)>;

    PdfCanvas(const PagePaper& paper, const PdfDocumentInfo& info, Write write);
    ~PdfCanvas() override;

    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    void setScale(qreal scale) override;
    void drawGlyphs(const QPointF& origin, const QGlyphRun& run,
                    const std::optional<QString>& text) override;
    void drawPicture(const QRectF& target, const PagePicture& picture) override;
    void fillRect(const QRectF& rect, const QColor& color) override;
    void strokeRect(const QRectF& rect, const QColor& color, qreal width) override;
    void newPage() override;
    void addLink(const QRectF& area, const QString& address) override;
    void addBookmark(const QString& title, qreal y) override;

    // Ends the last page and writes the rest of the file; false when cairo failed (see
    // failure()).
    bool finish();
    std::string failure() const;

private:
    cairo_surface_t* pictureSurface(const PagePicture& picture);
    void setColor(const QColor& color);
    void drawPathGlyphs(const QPointF& origin, const QGlyphRun& run);

    QRectF pointsOf(const QRectF& area) const;

    Write m_write;
    qreal m_pixelToPoint;
    qreal m_scale = 1;
    int m_page = 1;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
    PdfFonts m_fonts;
    cairo_font_face_t* m_currentFace = nullptr;
    qreal m_currentSize = 0;
    bool m_finished = false;
};

} // namespace cardpress
