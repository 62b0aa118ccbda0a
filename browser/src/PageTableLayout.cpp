/*
 * Measures a table's columns and decides how it is laid on paper. measureColumns reads every cell
 * through the shaper into three widths per column, padding included, and tableWidth adds the gaps
 * between and beside them. distributeColumnWidths picks widths between those tiers for a given
 * room, while planTable chooses full-size portrait, shrunken landscape, or bands of columns built
 * by columnBands. Measuring a long table lets the window handle its events every 256 rows.
 */
#include "PageTableLayout.h"

#include "platform/EventPump.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace cardpress {

namespace {

// Rows measured between two turns of the event pump.
constexpr std::size_t rowsPerPump = 256;

// Widths are compared with a little slack, so a table exactly as wide as its room fits.
constexpr qreal slack = 1e-3;

// A cell with line breaks takes the largest minimum and maximum of its lines: for "ab\ncdef" the
// maximum is that of "cdef".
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
qreal widestColumnCap(const std::vector<ColumnExtent>& columns, qreal available) {
    std::vector<qreal> minimums;
    for (const ColumnExtent& column : columns)
        minimums.push_back(column.minimum);
    // Smallest words first: each column whose word still fits an equal share of what remains keeps
    // it; the first that does not sets the cap. With minimums 10, 20, 50 and 60 available: 30 ≤ 60
    // leaves 50, 40 ≤ 50 leaves 30, then 50 > 30 caps at 30, giving 10, 20, 30.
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

qreal sumOf(const std::vector<ColumnExtent>& columns, qreal ColumnExtent::*width) {
    return std::accumulate(
        columns.begin(), columns.end(), qreal(0),
        [&](qreal sum, const ColumnExtent& column) { return sum + column.*width; });
}

} // namespace

std::vector<ColumnExtent> measureColumns(const PageTable& table, PageTextShaper& shaper,
                                         const TableSpacing& spacing, qreal preferredLimit) {
    std::vector<ColumnExtent> columns;
    std::vector<qreal> longestValue; // of the rows below the header
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<QString>& row = table.rows[r];
        // Rows may differ in length; columns grow to the longest row, and a short row's missing
        // cells count as zero.
        if (columns.size() < row.size()) {
            columns.resize(row.size());
            longestValue.resize(row.size());
        }
        // Header cells set the minimum and maximum but not the preferred width, so a column with
        // no values below its header gets its minimum as preferred.
        const bool header = r < table.headerRows();
        for (std::size_t c = 0; c < row.size(); ++c) {
            const TextExtent cell = measureCell(row[c], shaper);
            columns[c].minimum = std::max(columns[c].minimum, cell.minimum);
            columns[c].maximum = std::max(columns[c].maximum, cell.maximum);
            if (!header)
                longestValue[c] = std::max(longestValue[c], cell.maximum);
        }
        if ((r + 1) % rowsPerPump == 0)
            pumpEvents();
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        ColumnExtent& column = columns[c];
        // The preferred width is the longest value, capped at the limit but never below the widest
        // word; maximum is raised to match, keeping minimum ≤ preferred ≤ maximum for the tiers
        // below.
        column.preferred = std::max(column.minimum, std::min(longestValue[c], preferredLimit));
        column.maximum = std::max(column.maximum, column.preferred);
        for (qreal ColumnExtent::*width :
             {&ColumnExtent::minimum, &ColumnExtent::preferred, &ColumnExtent::maximum})
            column.*width += 2 * spacing.cellPadding;
    }
    return columns;
}

qreal tableWidth(const std::vector<ColumnExtent>& columns, qreal ColumnExtent::*width,
                 const TableSpacing& spacing) {
    // One gap more than columns: between each pair and at both ends, so three columns have four
    // gaps.
    return spacing.columnSpacing * static_cast<qreal>(columns.size() + 1) + sumOf(columns, width);
}

std::vector<qreal> distributeColumnWidths(const std::vector<ColumnExtent>& columns,
                                          const TableSpacing& spacing, qreal available) {
    const qreal forColumns =
        available - spacing.columnSpacing * static_cast<qreal>(columns.size() + 1);
    std::vector<qreal> widths;
    widths.reserve(columns.size());
    // From the widest widths down: the first whose sum fits takes its share of what is left
    // towards the next wider one.
    constexpr std::array<qreal ColumnExtent::*, 3> tiers = {
        &ColumnExtent::minimum, &ColumnExtent::preferred, &ColumnExtent::maximum};
    if (sumOf(columns, tiers[2]) <= forColumns + slack) {
        for (const ColumnExtent& column : columns)
            widths.push_back(column.maximum);
        return widths;
    }
    // Tries the preferred tier and then the minimum one; a tier that fits is widened towards the
    // next one by the same fraction for each column. With sums of 300 and 500 and 400 available,
    // share is 0.5 and each column lies halfway between its two widths.
    for (std::size_t tier = tiers.size() - 1; tier-- > 0;) {
        const qreal narrow = sumOf(columns, tiers[tier]);
        if (narrow > forColumns + slack)
            continue;
        const qreal wide = sumOf(columns, tiers[tier + 1]);
        const qreal share = wide > narrow ? (forColumns - narrow) / (wide - narrow) : 0;
        for (const ColumnExtent& column : columns)
            widths.push_back(column.*tiers[tier] +
                             (column.*tiers[tier + 1] - column.*tiers[tier]) * share);
        return widths;
    }
    // Not even the widest words fit: the widest columns give up room first, so the table
    // stays on the paper.
    const qreal cap = widestColumnCap(columns, forColumns);
    for (const ColumnExtent& column : columns)
        widths.push_back(std::min(column.minimum, cap));
    return widths;
}

std::vector<std::vector<std::size_t>> columnBands(const std::vector<ColumnExtent>& columns,
                                                  const TableSpacing& spacing, qreal width) {
    std::vector<std::vector<std::size_t>> bands;
    if (columns.empty())
        return bands;
    // A band's width at preferred widths: its first column with the gaps on either side, and each
    // further column with one more gap.
    const qreal bandStart = 2 * spacing.columnSpacing + columns.front().preferred;
    std::vector<std::size_t> band{0};
    qreal used = bandStart;
    for (std::size_t c = 1; c < columns.size(); ++c) {
        const qreal more = columns[c].preferred + spacing.columnSpacing;
        // A band always takes at least one column past the first, even when it overflows, so every
        // column is placed.
        if (band.size() > 1 && used + more > width + slack) {
            bands.push_back(std::move(band));
            band = {0};
            used = bandStart;
        }
        band.push_back(c);
        used += more;
    }
    bands.push_back(std::move(band));
    return bands;
}

TablePlan planTable(const std::vector<ColumnExtent>& columns, const TableSpacing& spacing,
                    qreal portraitWidth, qreal landscapeWidth, qreal smallestScale) {
    std::vector<std::size_t> all(columns.size());
    std::iota(all.begin(), all.end(), std::size_t(0));
    // Widest words fitting the portrait width keep the page upright at full size, as one band.
    if (tableWidth(columns, &ColumnExtent::minimum, spacing) <= portraitWidth + slack)
        return {false, 1, {all}};
    const qreal preferred = tableWidth(columns, &ColumnExtent::preferred, spacing);
    // A preferred width of 1200 in 900 of landscape gives 0.75. The scale is never above 1 and
    // never below smallestScale; when even that floor leaves the table too wide, the columns are
    // banded to the landscape width at that scale.
    const qreal scale = std::clamp(landscapeWidth / preferred, smallestScale, qreal(1));
    if (preferred * scale <= landscapeWidth + slack)
        return {true, scale, {all}};
    return {true, smallestScale, columnBands(columns, spacing, landscapeWidth / smallestScale)};
}

} // namespace cardpress
