/*
 * Lays out and paints a page document at the paper's resolution. plan measures every table, picks
 * one orientation and one scale for the whole document, settles each table's column bands and
 * makes the text shaper that painting uses. paint runs the blocks twice: first with no canvas to
 * count pages, then onto the canvas. Calling layOut first lets a wide table turn the paper.
 */
#include "PageRenderer.h"

#include "PageFlow.h"
#include "PageImages.h"
#include "PageStyle.h"
#include "PageTableLayout.h"

#include <QPageLayout>

#include <algorithm>
#include <limits>

namespace cardpress {

using namespace pagestyle;

namespace {

// Only top-level image blocks are collected, in block order.
std::vector<QString> picturesOf(const PageDocument& document) {
    std::vector<QString> pictures;
    for (const PageBlock& block : document.blocks)
        if (const auto* picture = std::get_if<PageImage>(&block))
            pictures.push_back(picture->path);
    return pictures;
}

// A table laid out at another scale than its own plan's (a wider table decided the page's):
// in one band when its words fit, else in bands.
std::vector<std::vector<std::size_t>> bandsAt(const std::vector<ColumnExtent>& columns,
                                              const TableSpacing& spacing, qreal width) {
    // Example: minimum widths summing to 400 against a width of 500 fit, so the bands are built
    // with no width limit.
    if (tableWidth(columns, &ColumnExtent::minimum, spacing) <= width)
        return columnBands(columns, spacing, std::numeric_limits<qreal>::max());
    return columnBands(columns, spacing, width);
}

} // namespace

PageRenderer::PageRenderer(const PageDocument& document) : m_document(document) {}

PageRenderer::~PageRenderer() = default;

// The paper itself is passed as turnable, so planning may switch it to landscape.
void PageRenderer::layOut(PagePaper& paper) {
    plan(paper, &paper);
}

// The tables are measured first: the one that needs most decides the paper's orientation
// and the scale of the whole document. `turnable`: the paper, when it may still turn.
void PageRenderer::plan(const PagePaper& paper, PagePaper* turnable) {
    // The shaper is rebuilt on every plan, so missingCharacters reports only what the latest
    // shaper met.
    const int dpi = paper.dpi();
    const qreal cssPixel = dpi / cssPixelsPerInch;
    m_shaper =
        std::make_unique<PageTextShaper>(pageFont(fontSize * cssPixel), paper.measuringDevice());
    const TableSpacing spacing = tableSpacing(cssPixel);
    const QPageLayout asItStands = paper.layout();
    QPageLayout turned = asItStands;
    // Without a turnable paper, turned equals asItStands and landscapeWidth equals portraitWidth.
    if (turnable)
        turned.setOrientation(QPageLayout::Landscape);
    const qreal body = 2 * bodyMargin * cssPixel;
    const qreal portraitWidth = contentArea(asItStands, dpi).width() - body;
    const qreal landscapeWidth = contentArea(turned, dpi).width() - body;

    std::vector<std::vector<ColumnExtent>> measured;
    std::vector<TablePlan> plans;
    bool landscape = false;
    // The scale starts at 1 and takes the smallest table's: plans at 1 and 0.8 give 0.8; any table
    // wanting landscape turns the whole document.
    m_scale = 1;
    for (const PageBlock& block : m_document.blocks)
        if (const auto* table = std::get_if<PageTable>(&block)) {
            measured.push_back(measureColumns(*table, *m_shaper, spacing,
                                              preferredColumnEms * fontSize * cssPixel));
            plans.push_back(
                planTable(measured.back(), spacing, portraitWidth, landscapeWidth, smallestScale));
            landscape = landscape || plans.back().landscape;
            m_scale = std::min(m_scale, plans.back().scale);
        }
    // The width in unscaled units: 1000 pixels at scale 0.8 give 1250.
    const qreal width = (landscape ? landscapeWidth : portraitWidth) / m_scale;
    m_tables.clear();
    for (std::size_t t = 0; t < measured.size(); ++t) {
        // A table keeps its own bands only if its plan matches the chosen orientation and scale;
        // the others are banded again at the document's width.
        const bool ownPlan = plans[t].landscape == landscape && plans[t].scale == m_scale;
        m_tables.push_back({std::move(measured[t]),
                            ownPlan ? plans[t].bands : std::vector<std::vector<std::size_t>>()});
        if (!ownPlan)
            m_tables.back().bands = bandsAt(m_tables.back().columns, spacing, width);
    }
    // The orientations differ only when turnable was given, so turnable is never null here.
    if (landscape && turned.orientation() != asItStands.orientation())
        turnable->setOrientation(QPageLayout::Landscape);
    m_planned = true;
}

int PageRenderer::paint(PageCanvas& canvas, const PagePaper& paper) {
    // Once planned, later paints reuse the plan and never turn the paper.
    if (!m_planned)
        plan(paper, nullptr);
    const QRectF content = contentArea(paper.layout(), paper.dpi());
    const qreal cssPixel = paper.dpi() / cssPixelsPerInch;

    // The pages are laid out once without painting, to know how many there are.
    PageBlockPainter counter(nullptr, *m_shaper, nullptr, content, m_scale, cssPixel);
    counter.paint(m_document, m_tables);
    const int pages = counter.finish();

    canvas.setScale(m_scale);
    PageImages pictures(picturePixels, picturesOf(m_document));
    PageBlockPainter blocks(&canvas, *m_shaper, &pictures, content, m_scale, cssPixel);
    // The page count from the first pass lets each finished page be numbered as "page / pages".
    if (pages > 1)
        blocks.flow().onPageFinished(
            [&](int page) { paintPageNumber(canvas, paper, page, pages); });
    blocks.paint(m_document, m_tables);
    const int painted = blocks.finish();
    // Refreshed on each paint, so it reflects only the last one.
    m_unreadablePictures = blocks.unreadablePictures();
    canvas.setScale(1);
    return painted;
}

std::set<char32_t> PageRenderer::missingCharacters() const {
    // Empty until a plan has made the shaper.
    return m_shaper ? m_shaper->missingCharacters() : std::set<char32_t>();
}

// "2 / 5", small, centred below the text in the bottom margin, at the paper's own scale.
void PageRenderer::paintPageNumber(PageCanvas& canvas, const PagePaper& paper, int page,
                                   int pages) {
    const int dpi = paper.dpi();
    // Made once, at the first paper's resolution: at 300 dpi each point is 300/72 ≈ 4.17 pixels.
    if (!m_numberShaper)
        m_numberShaper = std::make_unique<PageTextShaper>(pageFont(pageNumberPoints * dpi / 72.0),
                                                          paper.measuringDevice());
    const TextLine line =
        m_numberShaper->wrap(QStringLiteral("%1 / %2").arg(page).arg(pages), 1e9).front();
    const QPageLayout& layout = paper.layout();
    const QRectF paintable = layout.paintRectPixels(dpi);
    const QRectF content = contentArea(layout, dpi);
    // The page's bottom edge in paintable coordinates, capped at the paintable height.
    const qreal bottom =
        std::min<qreal>(layout.fullRectPixels(dpi).bottom() - paintable.top(), paintable.height());
    const qreal middle = (content.bottom() + bottom) / 2;
    // Centring the box from baseline−ascent to baseline+descent on middle: ascent 30 and descent 8
    // put the baseline 11 below middle.
    const QPointF baseline(content.center().x() - line.width / 2,
                           middle + (m_numberShaper->ascent() - m_numberShaper->descent()) / 2);
    canvas.setScale(1);
    canvas.beginArtifact();
    drawTextLine(canvas, baseline, line);
    canvas.endArtifact();
    // Restored because the number is drawn between two pages while the blocks are still painting.
    canvas.setScale(m_scale);
}

} // namespace cardpress
