/*
 * Lays out a text table across a page width. measureColumns finds each column's narrowest and
 * widest text, padding included; minimumTableWidth adds the spacing to the narrowest widths;
 * distributeColumnWidths shares out an available width among the columns. Rows may differ in
 * length, and the column count follows the longest row.
 */
#include "platform/PageTableLayout.h"

#include "platform/EventPump.h"

#include <algorithm>

namespace cardpress {

namespace {

// Rows measured between two turns of the event pump.
constexpr std::size_t rowsPerPump = 256;

// A cell of several lines is as wide as its widest line, for both extents; each line is measured
// on its own.
TextExtent measureCell(const QString& cell, PageTextShaper& shaper) {
    if (!cell.contains(u'\n'))
        return shaper.measure(cell);
    TextExtent extent;
    for (const QStringView line : QStringView(cell).split(u'\n')) {
        const TextExtent lineExtent = shaper.measure(line.toString());
        extent.minimum = std::max(extent.minimum, lineExtent.minimum);
        extent.maximum = std::max(extent.maximum, lineExtent.maximum);
    }
    return extent;
}

} // namespace

std::vector<TextExtent> measureColumns(const PageTable& table, PageTextShaper& shaper,
                                       const TableSpacing& spacing) {
    std::vector<TextExtent> columns;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<QString>& row = table.rows[r];
        // A shorter row leaves the columns past its end as they were.
        if (columns.size() < row.size())
            columns.resize(row.size());
        for (std::size_t c = 0; c < row.size(); ++c) {
            const TextExtent cell = measureCell(row[c], shaper);
            columns[c].minimum = std::max(columns[c].minimum, cell.minimum);
            columns[c].maximum = std::max(columns[c].maximum, cell.maximum);
        }
        // Events get a turn after rows 256, 512 and so on, so a long table does not freeze the
        // window.
        if ((r + 1) % rowsPerPump == 0)
            pumpEvents();
    }
    // Padding goes on both sides of each column, once per column, after every row has been
    // measured.
    for (TextExtent& column : columns) {
        column.minimum += 2 * spacing.cellPadding;
        column.maximum += 2 * spacing.cellPadding;
    }
    return columns;
}

qreal minimumTableWidth(const std::vector<TextExtent>& columns, const TableSpacing& spacing) {
    // Spacing stands between columns and at both edges: three columns take four spacings.
    qreal width = spacing.cellSpacing * static_cast<qreal>(columns.size() + 1);
    for (const TextExtent& column : columns)
        width += column.minimum;
    return width;
}

std::vector<qreal> distributeColumnWidths(const std::vector<TextExtent>& columns,
                                          const TableSpacing& spacing, qreal available) {
    const qreal forColumns =
        available - spacing.cellSpacing * static_cast<qreal>(columns.size() + 1);
    qreal sumMinimum = 0;
    qreal sumMaximum = 0;
    for (const TextExtent& column : columns) {
        sumMinimum += column.minimum;
        sumMaximum += column.maximum;
    }
    std::vector<qreal> widths;
    widths.reserve(columns.size());
    const bool wholeTextFits = sumMaximum <= forColumns;
    // Minimum widths are used when even they fill the room, or when the widest text is no wider
    // than the narrowest, which would make the share divide by zero or less.
    const bool onlyWordsFit = sumMinimum >= forColumns || sumMaximum <= sumMinimum;
    // Example: forColumns 100, minimums 20 and 30, maximums 60 and 90 give a share of 0.5, and
    // widths of 40 and 60 that sum to 100.
    const qreal share =
        wholeTextFits || onlyWordsFit ? 0 : (forColumns - sumMinimum) / (sumMaximum - sumMinimum);
    for (const TextExtent& column : columns) {
        // When the whole text fits, every column takes its maximum, and the table may come out
        // narrower than available.
        if (wholeTextFits)
            widths.push_back(column.maximum);
        else if (onlyWordsFit)
            widths.push_back(column.minimum);
        else
            widths.push_back(column.minimum + (column.maximum - column.minimum) * share);
    }
    return widths;
}

} // namespace cardpress
