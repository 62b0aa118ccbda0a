#include "PageBlockPainter.h"

#include "PageImages.h"
#include "PageLinks.h"
#include "PageStyle.h"
#include "PageTablePainter.h"

#include <QColor>

#include <algorithm>
#include <type_traits>

namespace cardpress {

using namespace pagestyle;

PageBlockPainter::PageBlockPainter(PageCanvas* canvas, PageTextShaper& shaper, PageImages* pictures,
                                   const QRectF& content, qreal scale, qreal cssPixel)
    : m_px(cssPixel), m_left(content.left() / scale + bodyMargin * m_px),
      m_width(content.width() / scale - 2 * bodyMargin * m_px), m_shaper(shaper),
      m_pictures(pictures), m_flow(canvas, content.top() / scale, content.bottom() / scale,
                                   content.top() / scale + bodyMargin * m_px) {
    const qreal leading = m_shaper.lineHeight() - m_shaper.ascent() - m_shaper.descent();
    m_lineAscent = m_shaper.ascent() + leading / 2;
}

int PageBlockPainter::finish() {
    m_flow.finishPage();
    return m_flow.pages();
}

void PageBlockPainter::paint(const PageDocument& document,
                             const std::vector<LaidOutTable>& tables) {
    const PageBlocks& blocks = document.blocks;
    std::size_t tableIndex = 0;
    std::size_t keep = 0;
    for (std::size_t i = 0; i < blocks.size();) {
        while (keep < document.keeps.size() && document.keeps[keep].first < i)
            ++keep;
        if (keep < document.keeps.size() && document.keeps[keep].first == i) {
            const std::size_t last = std::min(blocks.size(), i + document.keeps[keep].count);
            paintKept(blocks, i, last, tables, tableIndex);
            i = std::max(last, i + 1);
            continue;
        }
        paintBlock(blocks[i++], nullptr, tables, tableIndex);
    }
}

// The blocks' height is found first (their text wrapped once, for both); when they fit on a
// page but not on what is left of this one, they start the next.
void PageBlockPainter::paintKept(const PageBlocks& blocks, std::size_t first, std::size_t last,
                                 const std::vector<LaidOutTable>& tables, std::size_t& tableIndex) {
    std::vector<Lines> wrapped(last - first);
    qreal height = 0;
    bool measured = true;
    for (std::size_t i = first; i < last; ++i) {
        if (const auto* text = std::get_if<PageText>(&blocks[i])) {
            wrapped[i - first] = wrapText(m_shaper, *text, m_width);
            height += static_cast<qreal>(wrapped[i - first].size()) * m_shaper.lineHeight();
        } else if (std::holds_alternative<PageImage>(blocks[i])) {
            height += imageHeight();
        } else if (std::holds_alternative<PageRule>(blocks[i])) {
            height += ruleHeight();
        } else {
            measured = false; // a table keeps its own rules for where pages break
        }
    }
    if (measured && height <= m_flow.pageHeight())
        m_flow.makeRoom(height);
    for (std::size_t i = first; i < last; ++i)
        paintBlock(blocks[i],
                   std::holds_alternative<PageText>(blocks[i]) ? &wrapped[i - first] : nullptr,
                   tables, tableIndex);
}

void PageBlockPainter::paintBlock(const PageBlock& block, const Lines* wrapped,
                                  const std::vector<LaidOutTable>& tables,
                                  std::size_t& tableIndex) {
    std::visit(
        [&](const auto& item) {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, PageText>)
                paintText(wrapped ? *wrapped : wrapText(m_shaper, item, m_width));
            else if constexpr (std::is_same_v<Item, PageImage>)
                paintImage(item);
            else if constexpr (std::is_same_v<Item, PageRule>)
                paintRule();
            else if (tableIndex < tables.size())
                paintTable(item, tables[tableIndex++]);
        },
        block);
}

void PageBlockPainter::paintText(const Lines& lines) {
    for (const TextLine& line : lines) {
        m_flow.makeRoom(m_shaper.lineHeight());
        m_flow.addText({m_left, m_flow.y() + m_lineAscent}, line);
        m_flow.advance(m_shaper.lineHeight());
    }
}

qreal PageBlockPainter::imageHeight() const {
    const qreal above = std::max(m_lineAscent, pictureSize * m_px);
    return above + m_shaper.lineHeight() - m_lineAscent;
}

// The picture stands on the baseline of its own line.
void PageBlockPainter::paintImage(const PageImage& block) {
    const qreal box = pictureSize * m_px;
    const qreal height = imageHeight();
    m_flow.makeRoom(height);
    if (m_pictures && m_flow.painting()) {
        const qreal above = std::max(m_lineAscent, box);
        const QRectF target(m_left, m_flow.y() + above - box, box, box);
        const PagePicture picture = m_pictures->picture(block.path);
        if (picture.image.isNull()) {
            paintEmptyBox(target);
            noteUnreadable(block.path);
        } else {
            m_flow.canvas().drawPicture(target, picture);
        }
    }
    m_flow.advance(height);
}

qreal PageBlockPainter::ruleHeight() const {
    return 2 * ruleMargin * m_px + 2 * m_px;
}

void PageBlockPainter::paintRule() {
    const qreal height = ruleHeight();
    m_flow.makeRoom(height);
    if (m_flow.painting()) {
        const qreal top = m_flow.y() + ruleMargin * m_px;
        m_flow.canvas().fillRect(QRectF(m_left, top, m_width, m_px), QColor(154, 154, 154));
        m_flow.canvas().fillRect(QRectF(m_left, top + m_px, m_width, m_px), QColor(238, 238, 238));
    }
    m_flow.advance(height);
}

void PageBlockPainter::paintTable(const PageTable& table, const LaidOutTable& layout) {
    PageTablePainter(m_flow, m_shaper, tableSpacing(m_px), m_lineAscent)
        .paint(table, layout.columns, layout.bands, m_left, m_width);
}

// A picture without an address was never asked for.
void PageBlockPainter::noteUnreadable(const QString& path) {
    if (!path.isEmpty() &&
        std::find(m_unreadable.begin(), m_unreadable.end(), path) == m_unreadable.end())
        m_unreadable.push_back(path);
}

void PageBlockPainter::paintEmptyBox(const QRectF& target) {
    m_flow.canvas().strokeRect(target.adjusted(m_px / 2, m_px / 2, -m_px / 2, -m_px / 2),
                               QColor(192, 192, 192), m_px);
}

} // namespace cardpress
