#pragma once

#include "PageDocument.h"
#include "PageTextShaper.h"

#include <cstddef>
#include <vector>

namespace cardpress {

// Spacing of a table without borders, in the units of the text: the gap between rows (and
// above and below the table), the room between a cell's edge and its text, and the gap
// between columns (and at the table's left and right).
struct TableSpacing {
    qreal cellSpacing = 0;
    qreal cellPadding = 0;
    qreal columnSpacing = 0;
};

// A column's widths, padding included, from narrowest to widest: `minimum` holds its widest
// word, so that no word is broken; `preferred` is what it is given when room is short: its
// longest value on one line, up to a limit that keeps long lists of addresses from taking
// the page (a column empty for every row only as wide as its label's widest word, the label
// wrapped at blanks); `maximum` holds every cell, label included, on one line.
struct ColumnExtent {
    qreal minimum = 0;
    qreal preferred = 0;
    qreal maximum = 0;
};

// Measures each column. The header rows count only with their words.
std::vector<ColumnExtent> measureColumns(const PageTable& table, PageTextShaper& shaper,
                                         const TableSpacing& spacing, qreal preferredLimit);

// The width of the columns, each at the given one of its widths, with the spacing.
qreal tableWidth(const std::vector<ColumnExtent>& columns, qreal ColumnExtent::*width,
                 const TableSpacing& spacing);

// Column widths for a table given `available` width: every column its whole text when that
// fits; otherwise each its preferred width, then its widest word, plus a share of the rest in
// proportion to how much more it could use. Only when not even the widest words fit are the
// widest columns narrowed below them (their words then broken).
std::vector<qreal> distributeColumnWidths(const std::vector<ColumnExtent>& columns,
                                          const TableSpacing& spacing, qreal available);

// How a table is laid on paper.
struct TablePlan {
    bool landscape = false;
    // The size of the printed page relative to the text's full size.
    qreal scale = 1;
    // The columns of each band, in print order; a band's pages follow the previous band's.
    std::vector<std::vector<std::size_t>> bands;
};

// A table whose words fit the width of the paper as it stands is printed at full size. A
// wider one turns the paper to landscape and shrinks, no smaller than `smallestScale`, until
// its columns fit at their preferred widths; when they do not fit even then it is printed at
// the smallest scale in bands of columns, as spreadsheets print wide sheets: each band holds
// the next columns that fit and repeats the first column at its left, so each page can be
// read alone. Widths are those of the paper's text area at full size.
TablePlan planTable(const std::vector<ColumnExtent>& columns, const TableSpacing& spacing,
                    qreal portraitWidth, qreal landscapeWidth, qreal smallestScale);

// The columns in bands no wider than `width`, each band led by the first column.
std::vector<std::vector<std::size_t>> columnBands(const std::vector<ColumnExtent>& columns,
                                                  const TableSpacing& spacing, qreal width);

} // namespace cardpress
