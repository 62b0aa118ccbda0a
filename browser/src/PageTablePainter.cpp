/*
 * Lays a table onto the page flow one band of columns at a time. paint hands each band to
 * paintBand, which sets that band's column positions and header. paintBand then passes each row's
 * wrapped cell lines to paintRow, which paints the row whole or splits it by lines across pages.
 * m_columns, m_lefts, m_widths, m_header and m_headerHeight hold the current band's state, so
 * rowLines, paintHeader and the row painters rely on paintBand having set them first.
 */
#include "PageTablePainter.h"

#include "PageFlow.h"
#include "PageLinks.h"

#include <algorithm>
#include <iterator>

namespace cardpress {

namespace {

// The row's height in lines is that of its tallest cell; a row with no cells counts zero lines, so
// its height is only the padding.
std::size_t lineCount(const std::vector<std::vector<TextLine>>& cells) {
    std::size_t count = 0;
    for (const auto& lines : cells)
        count = std::max(count, lines.size());
    return count;
}

} // namespace

void PageTablePainter::paint(const PageTable& table, const std::vector<ColumnExtent>& columns,
                             const std::vector<std::vector<std::size_t>>& bands, qreal left,
                             qreal width) {
    for (std::size_t b = 0; b < bands.size(); ++b) {
        // A band that follows on an empty page stays there instead of leaving a blank page behind.
        if (b > 0 && !m_flow.pageEmpty())
            m_flow.nextPage();
        paintBand(table, columns, bands[b], left, width, b == 0);
    }
}

void PageTablePainter::beginPart(PagePart part) {
    // beginPart and endPart test the same condition, so parts stay paired; while the flow is not
    // painting, the canvas is not touched.
    if (m_flow.painting())
        m_flow.canvas().beginPart(part);
}

void PageTablePainter::endPart() {
    if (m_flow.painting())
        m_flow.canvas().endPart();
}

// Each band is a table of its own to readers; the outline leads to a row's first band.
void PageTablePainter::paintBand(const PageTable& table, const std::vector<ColumnExtent>& columns,
                                 const std::vector<std::size_t>& band, qreal left, qreal width,
                                 bool firstBand) {
    std::vector<ColumnExtent> bandColumns;
    // A band index past the known extents gets a default extent instead of reading out of range.
    for (const std::size_t c : band)
        bandColumns.push_back(c < columns.size() ? columns[c] : ColumnExtent{});
    m_columns = band;
    m_widths = distributeColumnWidths(bandColumns, m_spacing, width);
    m_lefts.clear();
    // Columns are separated by the column spacing, with one before the first, and text starts one
    // padding inside its column: left 0, spacing 10, padding 4 and widths 100 and 50 give lefts 14
    // and 124.
    qreal x = left + m_spacing.columnSpacing;
    for (const qreal columnWidth : m_widths) {
        m_lefts.push_back(x + m_spacing.cellPadding);
        x += columnWidth + m_spacing.columnSpacing;
    }

    // A header count larger than the table's rows is clamped, so a table of only header rows
    // paints them with no body.
    const std::size_t headerRows = std::min(table.headerRows(), table.rows.size());
    m_header.clear();
    m_headerHeight = 0;
    for (std::size_t r = 0; r < headerRows; ++r) {
        m_header.push_back(rowLines(table, r));
        m_headerHeight += rowHeight(m_header.back()) + m_spacing.cellSpacing;
    }
    // The header goes to the page of the first row, not alone at the foot of a page.
    qreal start = m_spacing.cellSpacing + m_headerHeight;
    if (headerRows < table.rows.size())
        start += rowHeight(rowLines(table, headerRows)) + m_spacing.cellSpacing;
    // Spacing 2, one header row 24 high and a first body row 30 high ask for 2 + 26 + 32 = 60; a
    // block taller than a page asks for nothing, since no page could hold it.
    if (start <= m_flow.pageHeight())
        m_flow.makeRoom(start);
    m_flow.makeRoom(m_spacing.cellSpacing);
    m_flow.advance(m_spacing.cellSpacing);
    beginPart(PagePart::Table);
    paintHeader();
    // Rows past the name list get an empty name, which paintRow takes as no bookmark.
    for (std::size_t r = headerRows; r < table.rows.size(); ++r)
        paintRow(rowLines(table, r),
                 firstBand && r < table.rowNames().size() ? table.rowNames()[r] : QString());
    endPart();
}

PageTablePainter::RowLines PageTablePainter::rowLines(const PageTable& table, std::size_t r) {
    const std::vector<QString>& row = table.rows[r];
    RowLines cells;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const std::size_t c = m_columns[i];
        // Text wraps within the column's width less the padding on both sides; a cell the row
        // lacks stays empty, keeping cells aligned with the band's columns.
        cells.push_back(c < row.size() ? cellLines(row[c], cellLinks(table, r, c),
                                                   m_widths[i] - 2 * m_spacing.cellPadding)
                                       : CellLines{});
    }
    return cells;
}

PageTablePainter::CellLines
PageTablePainter::cellLines(const QString& cell, const std::vector<PageLink>& links, qreal width) {
    // An empty cell gives no lines at all, where wrap would give one empty line, so it adds
    // nothing to the row's height.
    if (cell.isEmpty())
        return {};
    if (!cell.contains(u'\n')) {
        CellLines lines = m_shaper.wrap(cell, width);
        if (!links.empty())
            addLinkBoxes(m_shaper, lines, cell, links);
        return lines;
    }
    CellLines lines;
    qsizetype offset = 0; // where the part starts in the cell's text
    for (const QStringView part : QStringView(cell).split(u'\n')) {
        const QString text = part.toString();
        CellLines partLines = m_shaper.wrap(text, width);
        if (!links.empty())
            addLinkBoxes(m_shaper, partLines, text, links, offset);
        std::move(partLines.begin(), partLines.end(), std::back_inserter(lines));
        // The offset steps past the part and its newline, so links placed in the whole cell's text
        // line up with each part: for "ab\ncd" the second part starts at 3.
        offset += part.size() + 1;
    }
    return lines;
}

qreal PageTablePainter::rowHeight(const RowLines& cells) const {
    // Three lines of 20 with padding 4 make 3 × 20 + 2 × 4 = 68.
    return static_cast<qreal>(lineCount(cells)) * m_shaper.lineHeight() + 2 * m_spacing.cellPadding;
}

void PageTablePainter::paintHeader() {
    for (const RowLines& header : m_header) {
        paintWholeRow(header, PagePart::HeaderCell);
        m_flow.advance(m_spacing.cellSpacing);
    }
}

void PageTablePainter::nextPageWithHeader() {
    m_flow.nextPage();
    // The spacing above the header comes before it, as in paintBand, so freshRoom in paintRow
    // measures exactly what a new page leaves.
    m_flow.advance(m_spacing.cellSpacing);
    paintHeader();
}

void PageTablePainter::paintRow(const RowLines& cells, const QString& bookmark) {
    const qreal height = rowHeight(cells);
    // The spacing below the row must fit too, since every row is followed by it.
    if (height + m_spacing.cellSpacing > m_flow.roomLeft()) {
        // A row that fits on a fresh page below the header goes there whole.
        const qreal freshRoom = m_flow.pageHeight() - m_spacing.cellSpacing - m_headerHeight;
        if (height + m_spacing.cellSpacing <= freshRoom) {
            if (!m_flow.pageEmpty())
                nextPageWithHeader();
        } else {
            // Its bookmark points at where the first piece of the split row starts.
            if (!bookmark.isEmpty() && m_flow.painting())
                m_flow.canvas().addBookmark(bookmark, m_flow.y());
            paintSplitRow(cells);
            m_flow.advance(m_spacing.cellSpacing);
            return;
        }
    }
    if (!bookmark.isEmpty() && m_flow.painting())
        m_flow.canvas().addBookmark(bookmark, m_flow.y());
    paintWholeRow(cells, PagePart::Cell);
    m_flow.advance(m_spacing.cellSpacing);
}

void PageTablePainter::paintWholeRow(const RowLines& cells, PagePart cellPart) {
    const qreal lineHeight = m_shaper.lineHeight();
    const std::size_t lines = lineCount(cells);
    const qreal top = m_flow.y() + m_spacing.cellPadding;
    beginPart(PagePart::TableRow);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // Cell text sits in the middle of the row, as in a browser.
        const qreal offset = static_cast<qreal>(lines - cells[c].size()) * lineHeight / 2;
        paintCellLines(cells[c], 0, cells[c].size(), m_lefts[c], top + offset, cellPart);
    }
    endPart();
    m_flow.advance(rowHeight(cells));
}

void PageTablePainter::paintSplitRow(const RowLines& cells) {
    const qreal lineHeight = m_shaper.lineHeight();
    const std::size_t lines = lineCount(cells);
    std::size_t done = 0;
    bool freshPage = m_flow.pageEmpty();
    while (done < lines) {
        // With 50 left, padding 4 and lines of 20, (50 − 8) / 20 gives 2 lines.
        const qreal room = m_flow.roomLeft() - 2 * m_spacing.cellPadding;
        const std::size_t fitting = room > 0 ? static_cast<std::size_t>(room / lineHeight) : 0;
        // On a fresh page a zero count falls through to take one line, so the loop always advances
        // and cannot turn pages forever.
        if (fitting == 0 && !freshPage) {
            nextPageWithHeader();
            freshPage = true;
            continue;
        }
        // At least one line per page, even on paper shorter than a line.
        const std::size_t take = std::min(std::max<std::size_t>(fitting, 1), lines - done);
        const qreal top = m_flow.y() + m_spacing.cellPadding;
        beginPart(PagePart::TableRow);
        for (std::size_t c = 0; c < cells.size(); ++c)
            paintCellLines(cells[c], std::min(done, cells[c].size()),
                           std::min(done + take, cells[c].size()), m_lefts[c], top, PagePart::Cell);
        endPart();
        m_flow.advance(static_cast<qreal>(take) * lineHeight + 2 * m_spacing.cellPadding);
        done += take;
        freshPage = false;
        // The header is repeated only while lines remain, so the last piece does not leave a page
        // holding only a header.
        if (done < lines) {
            nextPageWithHeader();
            freshPage = true;
        }
    }
}

// An empty cell is still a cell of its row to readers.
void PageTablePainter::paintCellLines(const CellLines& lines, std::size_t from, std::size_t to,
                                      qreal left, qreal top, PagePart cellPart) {
    beginPart(cellPart);
    for (std::size_t i = from; i < to; ++i) {
        const qreal lineTop = top + static_cast<qreal>(i - from) * m_shaper.lineHeight();
        // Lines are placed by baseline: each line's top plus the ascent.
        m_flow.addText({left, lineTop + m_lineAscent}, lines[i]);
    }
    endPart();
}

} // namespace cardpress
