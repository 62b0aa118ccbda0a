#pragma once

#include "PageDocument.h"
#include "PageTableLayout.h"
#include "PageTextShaper.h"
#include "browser/PageCanvas.h"

#include <cstddef>
#include <vector>

namespace cardpress {

class PageFlow;

// Paints a table row by row down the page, band by band: the band's columns as the
// automatic layout shares the width, text in the middle of its row, the header rows again
// at the top of every page, and a row kept on one page unless it is taller than a page (it
// then continues line by line). Each band after the first starts on a new page.
class PageTablePainter {
public:
    PageTablePainter(PageFlow& flow, PageTextShaper& shaper, const TableSpacing& spacing,
                     qreal lineAscent)
        : m_flow(flow), m_shaper(shaper), m_spacing(spacing), m_lineAscent(lineAscent) {}

    void paint(const PageTable& table, const std::vector<ColumnExtent>& columns,
               const std::vector<std::vector<std::size_t>>& bands, qreal left, qreal width);

private:
    using CellLines = std::vector<TextLine>;
    using RowLines = std::vector<CellLines>;

    void paintBand(const PageTable& table, const std::vector<ColumnExtent>& columns,
                   const std::vector<std::size_t>& band, qreal left, qreal width, bool firstBand);
    RowLines rowLines(const PageTable& table, std::size_t r);
    CellLines cellLines(const QString& cell, const std::vector<PageLink>& links, qreal width);
    qreal rowHeight(const RowLines& cells) const;
    void paintRow(const RowLines& cells, const QString& bookmark);
    void paintHeader();
    void nextPageWithHeader();
    void paintWholeRow(const RowLines& cells, PagePart cellPart);
    void paintSplitRow(const RowLines& cells);
    void paintCellLines(const CellLines& lines, std::size_t from, std::size_t to, qreal left,
                        qreal top, PagePart cellPart);
    void beginPart(PagePart part);
    void endPart();

    PageFlow& m_flow;
    PageTextShaper& m_shaper;
    TableSpacing m_spacing;
    qreal m_lineAscent;
    // The band being painted: its columns, where each column's text starts and how wide it is.
    std::vector<std::size_t> m_columns;
    std::vector<qreal> m_lefts;
    std::vector<qreal> m_widths;
    std::vector<RowLines> m_header;
    qreal m_headerHeight = 0; // with the spacing below each header row
};

} // namespace cardpress
