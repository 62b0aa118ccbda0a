#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace cardpress {

// What readers of a printed file should take the drawn glyphs for, page by page. For each
// glyph run in the order it was drawn: the text it shows when its glyphs alone do not say it
// (shaped scripts), nullopt when they do; empty text when the run adds no text.
using PageRunTexts = std::vector<std::optional<QString>>;
using PrintedText = std::vector<PageRunTexts>;

} // namespace cardpress
