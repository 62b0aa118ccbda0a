/*
 * Paints a parsed page's blocks (text, pictures, rules and tables) from top to bottom through a
 * flow that breaks pages, within a margin and width derived from the content rectangle. Blocks
 * named by the document's keeps are measured first so that a group fitting on one page is not
 * split. A named keep also becomes a section, whose first line containing the name is tagged as
 * its heading. Tagged parts, artifacts and drawing reach the canvas only while the flow is
 * painting; otherwise the same calls only advance the position. Unreadable pictures are drawn as
 * grey boxes and their paths collected.
 */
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

// Lengths are in the content rectangle's units divided by scale, and the margins are bodyMargin
// CSS pixels of m_px each, on both sides.
PageBlockPainter::PageBlockPainter(PageCanvas* canvas, PageTextShaper& shaper, PageImages* pictures,
                                   const QRectF& content, qreal scale, qreal cssPixel)
    : m_px(cssPixel), m_left(content.left() / scale + bodyMargin * m_px),
      m_width(content.width() / scale - 2 * bodyMargin * m_px), m_shaper(shaper),
      m_pictures(pictures), m_flow(canvas, content.top() / scale, content.bottom() / scale,
                                   content.top() / scale + bodyMargin * m_px) {
    // The line's spare leading is split evenly above and below the text. With line height 20,
    // ascent 14 and descent 4, leading is 2 and the baseline sits 15 below the line's top.
    const qreal leading = m_shaper.lineHeight() - m_shaper.ascent() - m_shaper.descent();
    m_lineAscent = m_shaper.ascent() + leading / 2;
}

int PageBlockPainter::finish() {
    m_flow.finishPage();
    return m_flow.pages();
}

// Keeps are taken in order of first. The inner while passes over keeps that start before i,
// including any that lie inside an earlier keep. A keep {first 3, count 2} paints blocks 3 and 4
// together, and the loop continues at 5. Tables are taken from tables in order, one per table
// block, through tableIndex.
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
            paintKept(blocks, document.keeps[keep], tables, tableIndex);
            i = std::max(last, i + 1);
            continue;
        }
        paintBlock(blocks[i++], nullptr, tables, tableIndex);
    }
}

// The blocks' height is found first (their text wrapped once, for both); when they fit on a
// page but not on what is left of this one, they start the next.
void PageBlockPainter::paintKept(const PageBlocks& blocks, const PageKeep& keep,
                                 const std::vector<LaidOutTable>& tables, std::size_t& tableIndex) {
    const std::size_t first = keep.first;
    const std::size_t last = std::min(blocks.size(), keep.first + keep.count);
    std::vector<Lines> wrapped(last - first);
    qreal height = 0;
    // A table leaves the group unmeasured, so no room is made in advance and the blocks simply
    // flow.
    bool measured = true;
    for (std::size_t i = first; i < last; ++i) {
        if (const auto* text = std::get_if<PageText>(&blocks[i])) {
            // The wrapped lines are kept and handed to paintBlock, so each text is wrapped once
            // for both measuring and painting.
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
    // A group taller than a page is not moved, since a fresh page would not hold it either.
    if (measured && height <= m_flow.pageHeight())
        m_flow.makeRoom(height);
    const bool named = !keep.name.isEmpty();
    // A named keep opens a Section part around all its blocks with a bookmark at its top.
    // m_headingFound is reset so that textPart looks for this section's heading.
    if (named) {
        beginPart(PagePart::Section);
        if (m_flow.painting())
            m_flow.canvas().addBookmark(keep.name, m_flow.y());
        m_sectionName = keep.name;
        m_headingFound = false;
    }
    for (std::size_t i = first; i < last; ++i)
        paintBlock(blocks[i],
                   std::holds_alternative<PageText>(blocks[i]) ? &wrapped[i - first] : nullptr,
                   tables, tableIndex);
    if (named) {
        endPart();
        // Clearing the name stops textPart looking for a heading and paintImage naming photos
        // after this section once it ends.
        m_sectionName.clear();
    }
}

// The first line of a named section that shows its name is the section's heading.
PagePart PageBlockPainter::textPart(const PageText& text) {
    // Each section has at most one heading, so later lines containing the name stay paragraphs.
    // contains is a case-sensitive substring test.
    if (m_sectionName.isEmpty() || m_headingFound || !text.text().contains(m_sectionName))
        return PagePart::Paragraph;
    m_headingFound = true;
    return PagePart::Heading;
}

void PageBlockPainter::beginPart(PagePart part, const QString& description) {
    if (m_flow.painting())
        m_flow.canvas().beginPart(part, description);
}

void PageBlockPainter::endPart() {
    if (m_flow.painting())
        m_flow.canvas().endPart();
}

void PageBlockPainter::paintBlock(const PageBlock& block, const Lines* wrapped,
                                  const std::vector<LaidOutTable>& tables,
                                  std::size_t& tableIndex) {
    // Pre-wrapped lines from paintKept are used when given; otherwise the text is wrapped here.
    // textPart is consulted only while painting, so a pass that does not paint leaves
    // m_headingFound unchanged. A table block with no laid-out table left is passed over.
    std::visit(
        [&](const auto& item) {
            using Item = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<Item, PageText>)
                paintText(wrapped ? *wrapped : wrapText(m_shaper, item, m_width),
                          m_flow.painting() ? textPart(item) : PagePart::Paragraph);
            else if constexpr (std::is_same_v<Item, PageImage>)
                paintImage(item);
            else if constexpr (std::is_same_v<Item, PageRule>)
                paintRule();
            else if (tableIndex < tables.size())
                paintTable(item, tables[tableIndex++]);
        },
        block);
}

// A blank line is no paragraph.
void PageBlockPainter::paintText(const Lines& lines, PagePart part) {
    const bool empty = lines.size() == 1 && lines.front().runs.empty();
    // Each line makes room for itself, so a paragraph may break across pages between lines. The
    // part begins after the first line's makeRoom, so it opens on the page where the text starts.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m_flow.makeRoom(m_shaper.lineHeight());
        if (i == 0 && !empty)
            beginPart(part);
        m_flow.addText({m_left, m_flow.y() + m_lineAscent}, lines[i]);
        m_flow.advance(m_shaper.lineHeight());
    }
    if (!empty)
        endPart();
}

// The picture's bottom stands on the baseline, with the rest of the line below it. With line
// height 20, baseline 15 and a 48-unit picture, the height is 48 + 20 - 15 = 53.
qreal PageBlockPainter::imageHeight() const {
    const qreal above = std::max(m_lineAscent, pictureSize * m_px);
    return above + m_shaper.lineHeight() - m_lineAscent;
}

// The picture stands on the baseline of its own line.
void PageBlockPainter::paintImage(const PageImage& block) {
    const qreal box = pictureSize * m_px;
    const qreal height = imageHeight();
    m_flow.makeRoom(height);
    // Without a picture store, or when not painting, only the space is taken.
    if (m_pictures && m_flow.painting()) {
        const qreal above = std::max(m_lineAscent, box);
        const QRectF target(m_left, m_flow.y() + above - box, box, box);
        const PagePicture picture = m_pictures->picture(block.path);
        // Inside a named keep, the figure's description includes the section name; otherwise it is
        // just Photo.
        beginPart(PagePart::Figure, m_sectionName.isEmpty()
                                        ? QStringLiteral("Photo")
                                        : QStringLiteral("Photo of ") + m_sectionName);
        // An unreadable picture keeps its place as an outlined box, and its path is noted for
        // reporting.
        if (picture.image.isNull()) {
            paintEmptyBox(target);
            noteUnreadable(block.path);
        } else {
            m_flow.canvas().drawPicture(target, picture);
        }
        endPart();
    }
    m_flow.advance(height);
}

qreal PageBlockPainter::ruleHeight() const {
    // The height is ruleMargin above and below plus two one-pixel lines.
    return 2 * ruleMargin * m_px + 2 * m_px;
}

void PageBlockPainter::paintRule() {
    const qreal height = ruleHeight();
    m_flow.makeRoom(height);
    if (m_flow.painting()) {
        const qreal top = m_flow.y() + ruleMargin * m_px;
        // The rule is marked as an artifact so that readers following the structure skip it. It is
        // drawn as a darker line above a lighter one.
        m_flow.canvas().beginArtifact();
        m_flow.canvas().fillRect(QRectF(m_left, top, m_width, m_px), QColor(154, 154, 154));
        m_flow.canvas().fillRect(QRectF(m_left, top + m_px, m_width, m_px), QColor(238, 238, 238));
        m_flow.canvas().endArtifact();
    }
    m_flow.advance(height);
}

void PageBlockPainter::paintTable(const PageTable& table, const LaidOutTable& layout) {
    // Tables paint through the same flow, so they continue from the current position and break
    // pages by the table painter's own rules.
    PageTablePainter(m_flow, m_shaper, tableSpacing(m_px), m_lineAscent)
        .paint(table, layout.columns, layout.bands, m_left, m_width);
}

// A picture without an address was never asked for.
void PageBlockPainter::noteUnreadable(const QString& path) {
    // Each path is kept once, in the order it was first met.
    if (!path.isEmpty() &&
        std::find(m_unreadable.begin(), m_unreadable.end(), path) == m_unreadable.end())
        m_unreadable.push_back(path);
}

void PageBlockPainter::paintEmptyBox(const QRectF& target) {
    // The outline is inset by half its width so that the stroke stays within target.
    m_flow.canvas().strokeRect(target.adjusted(m_px / 2, m_px / 2, -m_px / 2, -m_px / 2),
                               QColor(192, 192, 192), m_px);
}

} // namespace cardpress
