#pragma once

#include "PageDocument.h"
#include "PageFlow.h"
#include "PageTableLayout.h"
#include "PageTextShaper.h"

#include <QRectF>
#include <QString>

#include <cstddef>
#include <vector>

namespace cardpress {

class PageImages;

// A table as it is printed: its columns' widths and its bands of columns.
struct LaidOutTable {
    std::vector<ColumnExtent> columns;
    std::vector<std::vector<std::size_t>> bands;
};

// Puts the blocks of a document one after another down the pages: text wrapped to the
// paper, pictures, rules and tables; blocks marked to be kept together start a new page
// when they would not fit on what is left of the current one (unless taller than a page).
// Coordinates are the device's pixels divided by the page's scale, so a scaled-down page is
// laid out exactly as a wider one. Without a canvas it lays the pages out only, painting
// nothing, so that they can be counted first.
class PageBlockPainter {
public:
    // `canvas` and `pictures`: both null to lay the pages out only.
    PageBlockPainter(PageCanvas* canvas, PageTextShaper& shaper, PageImages* pictures,
                     const QRectF& content, qreal scale, qreal cssPixel);

    PageFlow& flow() { return m_flow; }

    // `tables`: one for each table of the document, in order.
    void paint(const PageDocument& document, const std::vector<LaidOutTable>& tables);
    // Finishes the last page; returns the number of pages.
    int finish();

    // The pictures that could not be read (missing or not decodable), each once, in page
    // order.
    const std::vector<QString>& unreadablePictures() const { return m_unreadable; }

private:
    using Lines = std::vector<TextLine>;

    void paintKept(const PageBlocks& blocks, const PageKeep& keep,
                   const std::vector<LaidOutTable>& tables, std::size_t& tableIndex);
    void paintBlock(const PageBlock& block, const Lines* wrapped,
                    const std::vector<LaidOutTable>& tables, std::size_t& tableIndex);
    void paintText(const Lines& lines, PagePart part);
    PagePart textPart(const PageText& text);
    void beginPart(PagePart part, const QString& description = {});
    void endPart();
    void paintImage(const PageImage& block);
    void paintRule();
    void paintTable(const PageTable& table, const LaidOutTable& layout);
    void paintEmptyBox(const QRectF& target);
    void noteUnreadable(const QString& path);
    qreal imageHeight() const;
    qreal ruleHeight() const;

    qreal m_px;
    qreal m_left;
    qreal m_width;
    PageTextShaper& m_shaper;
    PageImages* m_pictures;
    PageFlow m_flow;
    qreal m_lineAscent = 0;
    std::vector<QString> m_unreadable;
    // The named section being painted, and whether a line has shown its name yet.
    QString m_sectionName;
    bool m_headingFound = false;
};

} // namespace cardpress
