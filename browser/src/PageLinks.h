#pragma once

#include "PageDocument.h"
#include "PageTextShaper.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace cardpress {

// The line of text wrapped to `width`, each wrapped line carrying the boxes of the links on it.
std::vector<TextLine> wrapText(PageTextShaper& shaper, const PageText& text, qreal width);

// Gives the lines wrapped from `text` the boxes of the links on them: one box per line a link's
// text lies on, from where its first character there starts to where its last ends, from the
// font's ascent above the baseline to its descent below. The links' ranges count from a text
// in which `text` starts at `offset` (a cell's line among the cell's lines).
void addLinkBoxes(PageTextShaper& shaper, std::vector<TextLine>& lines, const QString& text,
                  const std::vector<PageLink>& links, qsizetype offset = 0);

// The links in the table's cell, in order; none for most cells.
std::vector<PageLink> cellLinks(const PageTable& table, std::size_t row, std::size_t column);

} // namespace cardpress
