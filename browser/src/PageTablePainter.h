#pragma once

#include "PageDocument.h"
#include "PageTableLayout.h"
#include "PageTextShaper.h"

#include <vector>

namespace cardpress {

class PageFlow;

// Paints a table row by row down the page: columns as the automatic layout shares the width,
// text in the middle of its row, and a row kept on one page unless it is taller than a page
// (it then continues line by line).
class PageTablePainter {
public:
    PageTablePainter(PageFlow& flow, PageTextShaper& shaper, const TableSpacing& spacing,
                     qreal lineAscent)
        : m_flow(flow), m_shaper(shaper), m_spacing(spacing), m_lineAscent(lineAscent) {}

    void paint(const PageTable& table, const std::vector<TextExtent>& columns, qreal left,
               qreal width);

private:
    using CellLines = std::vector<TextLine>;

    CellLines cellLines(const QString& cell, qreal width);
    void paintRow(const std::vector<CellLines>& cells);
    void paintWholeRow(const std::vector<CellLines>& cells, std::size_t lineCount);
    void paintSplitRow(const std::vector<CellLines>& cells, std::size_t lineCount);
    void paintCellLines(const CellLines& lines, std::size_t from, std::size_t to, qreal left,
                        qreal top);

    PageFlow& m_flow;
    PageTextShaper& m_shaper;
    TableSpacing m_spacing;
    qreal m_lineAscent;
    std::vector<qreal> m_lefts; // where each column's text starts
};

} // namespace cardpress
