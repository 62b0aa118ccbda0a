/*
 * Scales the page style's CSS-pixel measures to device units: table spacing, the serif page font,
 * and the paper's content rectangle.
 */
#include "PageStyle.h"

#include <algorithm>

namespace cardpress::pagestyle {

TableSpacing tableSpacing(qreal cssPixel) {
    return {cellSpacing * cssPixel, cellPadding * cssPixel, columnSpacing * cssPixel};
}

QFont pageFont(qreal pixels) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    // Whole pixels, never below one, however small the scale.
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QRectF contentArea(const QPageLayout& layout, int dpi) {
    const QRectF paintable = layout.paintRectPixels(dpi);
    const qreal margin = paperMarginInches * dpi;
    const QRectF paper =
        QRectF(layout.fullRectPixels(dpi)).adjusted(margin, margin, -margin, -margin);
    QRectF content = paper.intersected(paintable);
    // Margins that leave nothing of the paintable area fall back to all of it.
    if (content.isEmpty())
        content = paintable;
    return content.translated(-paintable.topLeft());
}

} // namespace cardpress::pagestyle
