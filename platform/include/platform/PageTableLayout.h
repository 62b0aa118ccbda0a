#pragma once

#include "platform/PageDocument.h"
#include "platform/PageTextShaper.h"

#include <vector>

namespace cardpress {

// Spacing of a table without borders, in the units of the text: the gap between cells and
// the room between a cell's edge and its text.
struct TableSpacing {
    qreal cellSpacing = 0;
    qreal cellPadding = 0;
};

// Each column's narrowest and widest width, padding included: its widest unbreakable word
// and its longest line of text.
std::vector<TextExtent> measureColumns(const PageTable& table, PageTextShaper& shaper,
                                       const TableSpacing& spacing);

// The width a table needs so that no word has to be broken.
qreal minimumTableWidth(const std::vector<TextExtent>& columns, const TableSpacing& spacing);

// Column widths for a table given `available` width, shared as a browser's automatic table
// layout does: every column its whole text when that fits; otherwise each its widest word
// plus a share of the rest in proportion to how much more it could use; never less than
// its widest word (a table that is still too wide is scaled down by the caller).
std::vector<qreal> distributeColumnWidths(const std::vector<TextExtent>& columns,
                                          const TableSpacing& spacing, qreal available);

} // namespace cardpress
