#pragma once

#include "browser/PrintedText.h"

#include <QByteArray>

#include <optional>

namespace cardpress {

// A page's content with every text object (BT ... ET) whose glyph run carries its own text
// wrapped in a span that gives that text (ActualText), so that readers of the file take the
// glyphs for the characters as written.
// `runs` are the page's glyph runs in the order they were drawn, one text object each.
// nullopt when the content holds another number of text objects than runs, or no run carries
// text: then nothing is to be changed.
std::optional<QByteArray> markActualText(const QByteArray& content, const PageRunTexts& runs);

// Whether any of a page's glyph runs carries its own text, so its content is to be marked.
bool carriesActualText(const PageRunTexts& runs);

} // namespace cardpress
