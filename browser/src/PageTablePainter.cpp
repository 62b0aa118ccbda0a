#include "PageTablePainter.h"

#include "PageFlow.h"

#include <algorithm>
#include <iterator>

namespace cardpress {

void PageTablePainter::paint(const PageTable& table, const std::vector<TextExtent>& columns,
                             qreal left, qreal width) {
    const std::vector<qreal> widths = distributeColumnWidths(columns, m_spacing, width);
    m_lefts.clear();
    qreal x = left + m_spacing.cellSpacing;
    for (const qreal columnWidth : widths) {
        m_lefts.push_back(x + m_spacing.cellPadding);
        x += columnWidth + m_spacing.cellSpacing;
    }
    m_flow.makeRoom(m_spacing.cellSpacing);
    m_flow.advance(m_spacing.cellSpacing);
    std::vector<CellLines> cells;
    for (const std::vector<QString>& row : table.rows) {
        cells.clear();
        for (std::size_t c = 0; c < row.size(); ++c)
            cells.push_back(cellLines(row[c], widths[c] - 2 * m_spacing.cellPadding));
        paintRow(cells);
    }
}

PageTablePainter::CellLines PageTablePainter::cellLines(const QString& cell, qreal width) {
    if (cell.isEmpty())
        return {};
    if (!cell.contains(u'\n'))
        return m_shaper.wrap(cell, width);
    CellLines lines;
    for (const QStringView part : QStringView(cell).split(u'\n')) {
        CellLines partLines = m_shaper.wrap(part.toString(), width);
        std::move(partLines.begin(), partLines.end(), std::back_inserter(lines));
    }
    return lines;
}

void PageTablePainter::paintRow(const std::vector<CellLines>& cells) {
    std::size_t lineCount = 0;
    for (const CellLines& lines : cells)
        lineCount = std::max(lineCount, lines.size());
    const qreal height =
        static_cast<qreal>(lineCount) * m_shaper.lineHeight() + 2 * m_spacing.cellPadding;
    if (height <= m_flow.pageHeight())
        paintWholeRow(cells, lineCount);
    else
        paintSplitRow(cells, lineCount);
    m_flow.advance(m_spacing.cellSpacing);
}

void PageTablePainter::paintWholeRow(const std::vector<CellLines>& cells, std::size_t lineCount) {
    const qreal lineHeight = m_shaper.lineHeight();
    const qreal height = static_cast<qreal>(lineCount) * lineHeight + 2 * m_spacing.cellPadding;
    m_flow.makeRoom(height + m_spacing.cellSpacing);
    const qreal top = m_flow.y() + m_spacing.cellPadding;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // Cell text sits in the middle of the row, as in a browser.
        const qreal offset = static_cast<qreal>(lineCount - cells[c].size()) * lineHeight / 2;
        paintCellLines(cells[c], 0, cells[c].size(), m_lefts[c], top + offset);
    }
    m_flow.advance(height);
}

void PageTablePainter::paintSplitRow(const std::vector<CellLines>& cells, std::size_t lineCount) {
    const qreal lineHeight = m_shaper.lineHeight();
    std::size_t done = 0;
    while (done < lineCount) {
        const qreal room = m_flow.roomLeft() - 2 * m_spacing.cellPadding;
        const std::size_t fitting = room > 0 ? static_cast<std::size_t>(room / lineHeight) : 0;
        if (fitting == 0 && !m_flow.pageEmpty()) {
            m_flow.nextPage();
            continue;
        }
        // At least one line per page, even on paper shorter than a line.
        const std::size_t take = std::min(std::max<std::size_t>(fitting, 1), lineCount - done);
        const qreal top = m_flow.y() + m_spacing.cellPadding;
        for (std::size_t c = 0; c < cells.size(); ++c)
            paintCellLines(cells[c], done, std::min(done + take, cells[c].size()), m_lefts[c], top);
        m_flow.advance(static_cast<qreal>(take) * lineHeight + 2 * m_spacing.cellPadding);
        done += take;
        if (done < lineCount)
            m_flow.nextPage();
    }
}

void PageTablePainter::paintCellLines(const CellLines& lines, std::size_t from, std::size_t to,
                                      qreal left, qreal top) {
    for (std::size_t i = from; i < to; ++i) {
        const qreal lineTop = top + static_cast<qreal>(i - from) * m_shaper.lineHeight();
        m_flow.text().add({left, lineTop + m_lineAscent}, lines[i]);
    }
}

} // namespace cardpress
