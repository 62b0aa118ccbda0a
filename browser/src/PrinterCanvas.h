#pragma once

#include "browser/PageCanvas.h"

class QPainter;
class QPagedPaintDevice;

namespace cardpress {

// Pages drawn through a painter active on a paged device (a system printer). Paper carries
// no text for readers, so runs that only carry text are left out.
class PrinterCanvas final : public PageCanvas {
public:
    PrinterCanvas(QPainter& painter, QPagedPaintDevice& device)
        : m_painter(painter), m_device(device) {}

    void setScale(qreal scale) override;
    void drawGlyphs(const QPointF& origin, const QGlyphRun& run,
                    const std::optional<QString>& text) override;
    void drawPicture(const QRectF& target, const PagePicture& picture) override;
    void fillRect(const QRectF& rect, const QColor& color) override;
    void strokeRect(const QRectF& rect, const QColor& color, qreal width) override;
    void newPage() override;

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_device;
};

} // namespace cardpress
