#include "PageRenderer.h"

#include "PageImages.h"
#include "PageStyle.h"
#include "PageTableLayout.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace cardpress {

using namespace pagestyle;

namespace {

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
    if (tableWidth(columns, &ColumnExtent::minimum, spacing) <= width)
        return columnBands(columns, spacing, std::numeric_limits<qreal>::max());
    return columnBands(columns, spacing, width);
}

} // namespace

PageRenderer::PageRenderer(const PageDocument& document) : m_document(document) {}

PageRenderer::~PageRenderer() = default;

void PageRenderer::layOut(QPagedPaintDevice& device) {
    plan(device, true);
}

// The tables are measured first: the one that needs most decides the paper's orientation
// and the scale of the whole document.
void PageRenderer::plan(QPagedPaintDevice& device, bool mayTurnPaper) {
    const int dpi = device.logicalDpiX();
    const qreal cssPixel = dpi / cssPixelsPerInch;
    m_shaper = std::make_unique<PageTextShaper>(pageFont(fontSize * cssPixel), &device);
    const TableSpacing spacing = tableSpacing(cssPixel);
    const QPageLayout asItStands = device.pageLayout();
    QPageLayout turned = asItStands;
    if (mayTurnPaper)
        turned.setOrientation(QPageLayout::Landscape);
    const qreal body = 2 * bodyMargin * cssPixel;
    const qreal portraitWidth = contentArea(asItStands, dpi).width() - body;
    const qreal landscapeWidth = contentArea(turned, dpi).width() - body;

    std::vector<std::vector<ColumnExtent>> measured;
    std::vector<TablePlan> plans;
    bool landscape = false;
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
    const qreal width = (landscape ? landscapeWidth : portraitWidth) / m_scale;
    m_tables.clear();
    for (std::size_t t = 0; t < measured.size(); ++t) {
        const bool ownPlan = plans[t].landscape == landscape && plans[t].scale == m_scale;
        m_tables.push_back({std::move(measured[t]),
                            ownPlan ? plans[t].bands : std::vector<std::vector<std::size_t>>()});
        if (!ownPlan)
            m_tables.back().bands = bandsAt(m_tables.back().columns, spacing, width);
    }
    if (landscape && turned.orientation() != asItStands.orientation())
        device.setPageOrientation(QPageLayout::Landscape);
    m_planned = true;
}

int PageRenderer::paint(QPainter& painter, QPagedPaintDevice& device) {
    if (!m_planned)
        plan(device, false);
    const QRectF content = contentArea(device.pageLayout(), device.logicalDpiX());
    const qreal cssPixel = device.logicalDpiX() / cssPixelsPerInch;

    // The pages are laid out once without painting, to know how many there are.
    PageBlockPainter counter(painter, device, *m_shaper, nullptr, content, m_scale, cssPixel);
    counter.paint(m_document, m_tables);
    const int pages = counter.finish();

    painter.save();
    painter.setPen(Qt::black);
    if (m_scale < 1)
        painter.scale(m_scale, m_scale);
    PageImages pictures(picturePixels, picturesOf(m_document));
    PageBlockPainter blocks(painter, device, *m_shaper, &pictures, content, m_scale, cssPixel);
    if (pages > 1)
        blocks.flow().onPageFinished([&](int page, PageRunTexts& painted) {
            paintPageNumber(painter, device, page, pages, painted);
        });
    blocks.paint(m_document, m_tables);
    const int painted = blocks.finish();
    m_unreadablePictures = blocks.unreadablePictures();
    m_printedText = blocks.flow().takePrintedText();
    painter.restore();
    return painted;
}

std::set<char32_t> PageRenderer::missingCharacters() const {
    return m_shaper ? m_shaper->missingCharacters() : std::set<char32_t>();
}

// "2 / 5", small, centred below the text in the bottom margin, at the paper's own scale.
void PageRenderer::paintPageNumber(QPainter& painter, QPagedPaintDevice& device, int page,
                                   int pages, PageRunTexts& painted) {
    const int dpi = device.logicalDpiX();
    if (!m_numberShaper)
        m_numberShaper =
            std::make_unique<PageTextShaper>(pageFont(pageNumberPoints * dpi / 72.0), &device);
    const TextLine line =
        m_numberShaper->wrap(QStringLiteral("%1 / %2").arg(page).arg(pages), 1e9).front();
    const QPageLayout layout = device.pageLayout();
    const QRectF paintable = layout.paintRectPixels(dpi);
    const QRectF content = contentArea(layout, dpi);
    const qreal bottom =
        std::min<qreal>(layout.fullRectPixels(dpi).bottom() - paintable.top(), paintable.height());
    const qreal middle = (content.bottom() + bottom) / 2;
    const QPointF baseline(content.center().x() - line.width / 2,
                           middle + (m_numberShaper->ascent() - m_numberShaper->descent()) / 2);
    painter.save();
    painter.resetTransform();
    PageGlyphBatch number;
    number.add(baseline, line);
    number.paint(painter, painted);
    painter.restore();
}

} // namespace cardpress
