#include "PageTableLayout.h"

#include "platform/EventPump.h"

#include <algorithm>
#include <limits>

namespace cardpress {

namespace {

// Rows measured between two turns of the event pump.
constexpr std::size_t rowsPerPump = 256;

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

// The largest width that, given to every column wider than it, makes the columns' widest
// words take no more than `available`.
qreal widestColumnCap(const std::vector<TextExtent>& columns, qreal available) {
    std::vector<qreal> minimums;
    for (const TextExtent& column : columns)
        minimums.push_back(column.minimum);
    std::sort(minimums.begin(), minimums.end());
    qreal remaining = std::max<qreal>(available, 0);
    for (std::size_t i = 0; i < minimums.size(); ++i) {
        const auto wider = static_cast<qreal>(minimums.size() - i);
        if (minimums[i] * wider > remaining)
            return remaining / wider;
        remaining -= minimums[i];
    }
    return std::numeric_limits<qreal>::max();
}

} // namespace

std::vector<TextExtent> measureColumns(const PageTable& table, PageTextShaper& shaper,
                                       const TableSpacing& spacing) {
    std::vector<TextExtent> columns;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<QString>& row = table.rows[r];
        if (columns.size() < row.size())
            columns.resize(row.size());
        for (std::size_t c = 0; c < row.size(); ++c) {
            const TextExtent cell = measureCell(row[c], shaper);
            columns[c].minimum = std::max(columns[c].minimum, cell.minimum);
            columns[c].maximum = std::max(columns[c].maximum, cell.maximum);
        }
        if ((r + 1) % rowsPerPump == 0)
            pumpEvents();
    }
    for (TextExtent& column : columns) {
        column.minimum += 2 * spacing.cellPadding;
        column.maximum += 2 * spacing.cellPadding;
    }
    return columns;
}

qreal minimumTableWidth(const std::vector<TextExtent>& columns, const TableSpacing& spacing) {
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
    if (sumMaximum <= forColumns) {
        for (const TextExtent& column : columns)
            widths.push_back(column.maximum);
    } else if (sumMinimum >= forColumns || sumMaximum <= sumMinimum) {
        // When even the widest words do not fit (the page could not shrink that far), the
        // widest columns give up room first, so the table stays on the paper.
        const qreal cap = widestColumnCap(columns, forColumns);
        for (const TextExtent& column : columns)
            widths.push_back(std::min(column.minimum, cap));
    } else {
        const qreal share = (forColumns - sumMinimum) / (sumMaximum - sumMinimum);
        for (const TextExtent& column : columns)
            widths.push_back(column.minimum + (column.maximum - column.minimum) * share);
    }
    return widths;
}

} // namespace cardpress
