#pragma once

#include "PageDocument.h"
#include "PageTextShaper.h"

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
// plus a share of the rest in proportion to how much more it could use. The caller scales
// the page so that the widest words fit; only when it cannot shrink that far are the
// widest columns narrowed below their widest words.
std::vector<qreal> distributeColumnWidths(const std::vector<TextExtent>& columns,
                                          const TableSpacing& spacing, qreal available);

} // namespace cardpress
