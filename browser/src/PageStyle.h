#pragma once

#include "PageTableLayout.h"

#include <QFont>
#include <QPageLayout>
#include <QRectF>

// How the browser stand-in sets a page, in CSS pixels (96 to the inch) unless said otherwise.
namespace cardpress::pagestyle {

inline constexpr qreal cssPixelsPerInch = 96;
inline constexpr qreal fontSize = 16; // 12 points
inline constexpr qreal bodyMargin = 8;
inline constexpr qreal pictureSize = 100;
inline constexpr qreal ruleMargin = 8;
inline constexpr qreal cellSpacing = 2;
inline constexpr qreal cellPadding = 2;
// Columns stand further apart than rows: with the padding, three quarters of an em between
// the texts of two columns, so that neighbouring values (two phone numbers) never read as one.
inline constexpr qreal columnSpacing = 8;
// The margin a browser leaves around the printed page, in inches.
inline constexpr qreal paperMarginInches = 0.5;
// Table text is never printed smaller than this many points, however wide the table.
inline constexpr qreal smallestTextPoints = 7;
// The page numbers' size, in points.
inline constexpr qreal pageNumberPoints = 8;
// A table column grows to hold its longest value on one line up to this many ems.
inline constexpr qreal preferredColumnEms = 24;
// 100 CSS pixels printed at 300 dots to the inch.
inline constexpr int picturePixels = 313;

// The smallest scale of a page whose text is printed at no less than smallestTextPoints.
inline constexpr qreal smallestScale = smallestTextPoints / (fontSize * 72 / cssPixelsPerInch);

// A table's spacing at a size of CSS pixel in device pixels.
TableSpacing tableSpacing(qreal cssPixel);

// The page's serif font at a size in device pixels.
QFont pageFont(qreal pixels);

// The printable part of the paper less the browser's margin, in the painter's coordinates
// (which start at the paintable area).
QRectF contentArea(const QPageLayout& layout, int dpi);

} // namespace cardpress::pagestyle
