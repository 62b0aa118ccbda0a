#pragma once

#include <QString>

#include <variant>
#include <vector>

namespace cardpress {

// A page written by the program, as the browser stand-in understands it: a column of blocks
// painted top to bottom.

// One line of running text, ended by a line break; empty text is a blank line. Whitespace is
// already collapsed as a browser shows it.
struct PageText {
    QString text;
};

// A picture 100 by 100 pixels on a line of its own; the path may name a missing or broken
// file (the page then shows an empty box).
struct PageImage {
    QString path;
};

// A horizontal rule.
struct PageRule {};

// A table without borders: rows of cells, a cell's lines separated by "\n".
struct PageTable {
    std::vector<std::vector<QString>> rows;
};

using PageBlock = std::variant<PageText, PageImage, PageRule, PageTable>;

struct PageDocument {
    std::vector<PageBlock> blocks;
};

} // namespace cardpress
