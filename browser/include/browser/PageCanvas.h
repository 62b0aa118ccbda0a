#pragma once

#include <QByteArray>
#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace cardpress {

// A picture as it is printed: its pixels, and the JPEG file they were read from when that
// file is to go into a PDF as it is (it prints no larger than its box needs).
struct PagePicture {
    QImage image;
    QByteArray jpeg;
};

// Where a print job draws its pages: the PDF writer's file, or a system printer. Coordinates
// are the paper's pixels (PagePaper::dpi) from the top left of its paintable area, times the
// scale set last.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    // Drawing from now on is scaled by this factor (1 draws at the paper's own size).
    virtual void setScale(qreal scale) = 0;

    // Draws the glyph run with its glyphs placed from `origin`. `text` is what readers of the
    // printed file take the run for: nullopt when its glyphs say it themselves, empty text
    // when the run adds no text, else the text it stands for. A run that stands for text
    // and has glyphs that draw nothing is kept where it stands, so that readers still find
    // its text there.
    virtual void drawGlyphs(const QPointF& origin, const QGlyphRun& run,
                            const std::optional<QString>& text) = 0;
    virtual void drawPicture(const QRectF& target, const PagePicture& picture) = 0;
    virtual void fillRect(const QRectF& rect, const QColor& color) = 0;
    // The rectangle's outline, its line `width` wide centred on the edges.
    virtual void strokeRect(const QRectF& rect, const QColor& color, qreal width) = 0;

    // Ends the page and begins the next.
    virtual void newPage() = 0;
};

} // namespace cardpress
