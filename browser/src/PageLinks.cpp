/*
 * Wraps text into shaped lines and gives each line one box per link piece on it, measured from the
 * shaper's character edges relative to the baseline start. A cell's links are looked up in the
 * table's sorted link list.
 */
#include "PageLinks.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace cardpress {

namespace {

// The link's characters on the line, without the blanks at either end: the box covers text.
std::pair<qsizetype, qsizetype> linkPieceOn(const TextLine& line, const QString& text,
                                            const PageLink& link, qsizetype offset) {
    // `offset` shifts link ranges into this text; clipping to the line's [start, end) leaves from
    // >= to when the link misses the line.
    qsizetype from = std::max(link.from - offset, line.start);
    qsizetype to = std::min(link.to - offset, line.end);
    while (from < to && text[from].isSpace())
        ++from;
    while (to > from && text[to - 1].isSpace())
        --to;
    return {from, to};
}

} // namespace

std::vector<TextLine> wrapText(PageTextShaper& shaper, const PageText& text, qreal width) {
    const QString content = text.text();
    std::vector<TextLine> lines = shaper.wrap(content, width);
    if (!text.links().empty())
        addLinkBoxes(shaper, lines, content, text.links());
    return lines;
}

void addLinkBoxes(PageTextShaper& shaper, std::vector<TextLine>& lines, const QString& text,
                  const std::vector<PageLink>& links, qsizetype offset) {
    for (TextLine& line : lines) {
        std::vector<qreal> edges; // found when the line has a link
        for (const PageLink& link : links) {
            const auto [from, to] = linkPieceOn(line, text, link, offset);
            if (from >= to)
                continue;
            // Edges are measured once per line, and only for lines that hold a link. They are
            // indexed from the line's start and must include the end edge, since `to` may equal
            // line.end.
            if (edges.empty())
                edges = shaper.characterEdges(text.sliced(line.start, line.end - line.start));
            const qreal left = edges[static_cast<std::size_t>(from - line.start)];
            const qreal right = edges[static_cast<std::size_t>(to - line.start)];
            // min and abs keep the width positive when the right edge lies left of the left one;
            // the height spans ascent above the baseline to descent below.
            line.links.push_back(
                {QRectF(std::min(left, right), -shaper.ascent(), std::abs(right - left),
                        shaper.ascent() + shaper.descent()),
                 link.address});
        }
    }
}

std::vector<PageLink> cellLinks(const PageTable& table, std::size_t row, std::size_t column) {
    const std::vector<PageCellLink>& links = table.links();
    const auto cellOf = [](const PageCellLink& link) {
        return std::tie(link.row, link.column);
    };
    // This needs the links sorted by row and then column: lower_bound finds the cell's first link,
    // and the loop takes the ones that follow for the same cell.
    const auto first = std::lower_bound(
        links.begin(), links.end(), std::tie(row, column),
        [&](const PageCellLink& link, const auto& cell) { return cellOf(link) < cell; });
    std::vector<PageLink> found;
    for (auto it = first; it != links.end() && cellOf(*it) == std::tie(row, column); ++it)
        found.push_back(it->link);
    return found;
}

} // namespace cardpress
