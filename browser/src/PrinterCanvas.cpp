/*
 * Draws pages on a system printer through a painter already active on the paged device; newPage
 * advances that device.
 */
#include "PrinterCanvas.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace cardpress {

void PrinterCanvas::setScale(qreal scale) {
    // Resetting first keeps scales from compounding: setScale(3) then setScale(2) gives 2, not 6.
    m_painter.resetTransform();
    m_painter.scale(scale, scale);
}

void PrinterCanvas::drawGlyphs(const QPointF& origin, const QGlyphRun& run,
                               const std::optional<QString>& text) {
    // A run with non-empty text only carries text for readers, which paper cannot hold; runs with
    // no or empty text are drawn.
    if (text && !text->isEmpty())
        return;
    m_painter.setPen(Qt::black);
    m_painter.drawGlyphRun(origin, run);
}

void PrinterCanvas::drawPicture(const QRectF& target, const PagePicture& picture) {
    m_painter.drawImage(target, picture.image);
}

void PrinterCanvas::fillRect(const QRectF& rect, const QColor& color) {
    m_painter.fillRect(rect, color);
}

void PrinterCanvas::strokeRect(const QRectF& rect, const QColor& color, qreal width) {
    // Saving and restoring keeps this pen and the empty brush out of later drawing.
    m_painter.save();
    m_painter.setPen(QPen(color, width));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect);
    m_painter.restore();
}

void PrinterCanvas::newPage() {
    m_device.newPage();
}

} // namespace cardpress
