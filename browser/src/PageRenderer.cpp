#include "PageRenderer.h"

#include "PageFlow.h"
#include "PageImages.h"
#include "PageTableLayout.h"
#include "PageTablePainter.h"
#include "PageTextShaper.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace cardpress {

namespace {

// The page as a browser sets it, in CSS pixels (96 to the inch).
constexpr qreal cssPixelsPerInch = 96;
constexpr qreal fontSize = 16;
constexpr qreal bodyMargin = 8;
constexpr qreal pictureSize = 100;
constexpr qreal ruleMargin = 8;
constexpr qreal cellSpacing = 2;
constexpr qreal cellPadding = 2;
// The margin a browser leaves around the printed page.
constexpr qreal paperMarginInches = 0.5;
// A page is not shrunk below this: a table wider still has its longest words broken.
constexpr qreal smallestScale = 0.05;
// 100 CSS pixels printed at 300 dots to the inch.
constexpr int picturePixels = 313;

QFont pageFont(qreal pixels) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(1, qRound(pixels)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The printable part of the paper less the browser's margin, in the painter's coordinates
// (which start at the device's paintable area).
QRectF contentArea(const QPagedPaintDevice& device) {
    const int dpi = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    const QRectF paintable = layout.paintRectPixels(dpi);
    const qreal margin = paperMarginInches * dpi;
    const QRectF paper =
        QRectF(layout.fullRectPixels(dpi)).adjusted(margin, margin, -margin, -margin);
    QRectF content = paper.intersected(paintable);
    if (content.isEmpty())
        content = paintable;
    return content.translated(-paintable.topLeft());
}

// Paints the blocks one after another. Coordinates are the device's pixels divided by the
// page's scale, so a scaled-down page is laid out exactly as a wider one.
class BlockPainter {
public:
    BlockPainter(QPainter& painter, QPagedPaintDevice& device, PageTextShaper& shaper,
                 std::vector<QString> pictures, const QRectF& content, qreal scale, qreal cssPixel)
        : m_painter(painter), m_px(cssPixel), m_left(content.left() / scale + bodyMargin * m_px),
          m_width(content.width() / scale - 2 * bodyMargin * m_px), m_shaper(shaper),
          m_images(picturePixels, std::move(pictures)),
          m_flow(painter, device, content.top() / scale, content.bottom() / scale,
                 content.top() / scale + bodyMargin * m_px) {
        const qreal leading = m_shaper.lineHeight() - m_shaper.ascent() - m_shaper.descent();
        m_lineAscent = m_shaper.ascent() + leading / 2;
    }

    TableSpacing tableSpacing() const { return {cellSpacing * m_px, cellPadding * m_px}; }

    const std::vector<QString>& unreadablePictures() const { return m_unreadable; }

    // Paints what is still waiting for the last page; returns the number of pages.
    int finish() {
        m_flow.finishPage();
        return m_flow.pages();
    }

    void paintText(const PageText& block) {
        for (const TextLine& line : m_shaper.wrap(block.text, m_width)) {
            m_flow.makeRoom(m_shaper.lineHeight());
            m_flow.text().add({m_left, m_flow.y() + m_lineAscent}, line);
            m_flow.advance(m_shaper.lineHeight());
        }
    }

    // The picture stands on the baseline of its own line.
    void paintImage(const PageImage& block) {
        const qreal box = pictureSize * m_px;
        const qreal above = std::max(m_lineAscent, box);
        const qreal height = above + m_shaper.lineHeight() - m_lineAscent;
        m_flow.makeRoom(height);
        const QRectF target(m_left, m_flow.y() + above - box, box, box);
        const QImage picture = m_images.image(block.path);
        if (picture.isNull()) {
            paintEmptyBox(target);
            noteUnreadable(block.path);
        } else
            m_painter.drawImage(target, picture);
        m_flow.advance(height);
    }

    void paintRule() {
        const qreal height = 2 * ruleMargin * m_px + 2 * m_px;
        m_flow.makeRoom(height);
        const qreal top = m_flow.y() + ruleMargin * m_px;
        m_painter.fillRect(QRectF(m_left, top, m_width, m_px), QColor(154, 154, 154));
        m_painter.fillRect(QRectF(m_left, top + m_px, m_width, m_px), QColor(238, 238, 238));
        m_flow.advance(height);
    }

    void paintTable(const PageTable& table, const std::vector<TextExtent>& columns) {
        PageTablePainter(m_flow, m_shaper, tableSpacing(), m_lineAscent)
            .paint(table, columns, m_left, m_width);
    }

private:
    // A picture without an address was never asked for.
    void noteUnreadable(const QString& path) {
        if (!path.isEmpty() &&
            std::find(m_unreadable.begin(), m_unreadable.end(), path) == m_unreadable.end())
            m_unreadable.push_back(path);
    }

    void paintEmptyBox(const QRectF& target) {
        m_painter.save();
        m_painter.setPen(QPen(QColor(192, 192, 192), m_px));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(target.adjusted(m_px / 2, m_px / 2, -m_px / 2, -m_px / 2));
        m_painter.restore();
    }

    QPainter& m_painter;
    qreal m_px;
    qreal m_left;
    qreal m_width;
    PageTextShaper& m_shaper;
    PageImages m_images;
    PageFlow m_flow;
    qreal m_lineAscent = 0;
    std::vector<QString> m_unreadable;
};

// How much the page must shrink so that its widest table fits the paper.
qreal pageScale(const std::vector<std::vector<TextExtent>>& tables, const TableSpacing& spacing,
                qreal contentWidth, qreal cssPixel) {
    qreal needed = 0;
    for (const std::vector<TextExtent>& columns : tables)
        needed = std::max(needed, minimumTableWidth(columns, spacing) + 2 * bodyMargin * cssPixel);
    if (needed <= contentWidth || contentWidth <= 0)
        return 1;
    return std::max(contentWidth / needed, smallestScale);
}

std::vector<QString> picturesOf(const PageDocument& document) {
    std::vector<QString> pictures;
    for (const PageBlock& block : document.blocks)
        if (const auto* picture = std::get_if<PageImage>(&block))
            pictures.push_back(picture->path);
    return pictures;
}

} // namespace

int PageRenderer::paint(QPainter& painter, QPagedPaintDevice& device) {
    const QRectF content = contentArea(device);
    const qreal cssPixel = device.logicalDpiX() / cssPixelsPerInch;

    // Tables are measured first: the widest decides the scale of the whole page.
    PageTextShaper shaper(pageFont(fontSize * cssPixel), &device);
    std::vector<std::vector<TextExtent>> tableColumns;
    const TableSpacing spacing{cellSpacing * cssPixel, cellPadding * cssPixel};
    for (const PageBlock& block : m_document.blocks)
        if (const auto* table = std::get_if<PageTable>(&block))
            tableColumns.push_back(measureColumns(*table, shaper, spacing));
    const qreal scale = pageScale(tableColumns, spacing, content.width(), cssPixel);

    painter.save();
    painter.setPen(Qt::black);
    if (scale < 1)
        painter.scale(scale, scale);
    BlockPainter blocks(painter, device, shaper, picturesOf(m_document), content, scale, cssPixel);
    std::size_t tableIndex = 0;
    for (const PageBlock& block : m_document.blocks) {
        std::visit(
            [&](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, PageText>)
                    blocks.paintText(item);
                else if constexpr (std::is_same_v<Item, PageImage>)
                    blocks.paintImage(item);
                else if constexpr (std::is_same_v<Item, PageRule>)
                    blocks.paintRule();
                else
                    blocks.paintTable(item, tableColumns[tableIndex++]);
            },
            block);
    }
    const int pages = blocks.finish();
    m_unreadablePictures = blocks.unreadablePictures();
    painter.restore();
    return pages;
}

} // namespace cardpress
