#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <deque>
#include <memory>
#include <variant>
#include <vector>

namespace cardpress {

// A page written by the program, as the browser stand-in understands it: a column of blocks
// painted top to bottom.

// Text that opens an address when clicked: the characters [from, to) of a line's (or a cell's)
// text, as text() gives it.
struct PageLink {
    qsizetype from = 0;
    qsizetype to = 0;
    QString address;
};

// A short list that costs one pointer while empty: most lines and tables have no links, and a
// page of every contact holds millions of lines.
template <typename Item> class SparseList {
public:
    SparseList() = default;
    explicit SparseList(std::vector<Item> items)
        : m_items(items.empty() ? nullptr : std::make_unique<std::vector<Item>>(std::move(items))) {
    }
    SparseList(const SparseList& other) : SparseList(other.items()) {}
    SparseList(SparseList&&) noexcept = default;
    SparseList& operator=(const SparseList& other) {
        if (this != &other)
            *this = SparseList(other);
        return *this;
    }
    SparseList& operator=(SparseList&&) noexcept = default;
    ~SparseList() = default;

    bool empty() const { return !m_items; }
    const std::vector<Item>& items() const {
        static const std::vector<Item> none;
        return m_items ? *m_items : none;
    }
    void push_back(Item item) {
        if (!m_items)
            m_items = std::make_unique<std::vector<Item>>();
        m_items->push_back(std::move(item));
    }

private:
    std::unique_ptr<std::vector<Item>> m_items;
};

// One line of running text, ended by a line break; empty text is a blank line. Whitespace is
// already collapsed as a browser shows it.
// The text is kept as UTF-8: a page of every contact holds millions of lines, and most of
// their characters take one byte so instead of two.
class PageText {
public:
    explicit PageText(QStringView text, std::vector<PageLink> links = {});
    QString text() const { return QString::fromUtf8(m_utf8); }
    // In the order of their text.
    const std::vector<PageLink>& links() const { return m_links.items(); }

private:
    QByteArray m_utf8;
    SparseList<PageLink> m_links;
};

// A picture 100 by 100 pixels on a line of its own; the path may name a missing or broken
// file (the page then shows an empty box).
struct PageImage {
    QString path;
};

// A horizontal rule.
struct PageRule {};

// A link in a table's cell; its range is in the cell's text, "\n" included.
struct PageCellLink {
    std::size_t row = 0;
    std::size_t column = 0;
    PageLink link;
};

// A table without borders: rows of cells, a cell's lines separated by "\n". The first
// `headerRows` rows are made of header cells: printed again at the top of every page. A row
// may be named (its accessible name, "aria-label"): the PDF's outline then leads to it.
struct PageTableDetails {
    std::size_t headerRows = 0;
    std::vector<QString> rowNames;   // one for each row; empty when it has none
    std::vector<PageCellLink> links; // by row, then column, then place in the cell
};

// A page has few tables and millions of lines: what a table holds beside its cells is kept
// apart, so that every block of the page stays as small as a line.
class PageTable {
public:
    PageTable() = default;
    PageTable(const PageTable& other)
        : rows(other.rows),
          m_details(other.m_details ? std::make_unique<PageTableDetails>(*other.m_details)
                                    : nullptr) {}
    PageTable(PageTable&&) noexcept = default;
    PageTable& operator=(const PageTable& other) {
        if (this != &other)
            *this = PageTable(other);
        return *this;
    }
    PageTable& operator=(PageTable&&) noexcept = default;
    ~PageTable() = default;

    std::size_t headerRows() const { return m_details ? m_details->headerRows : 0; }
    const std::vector<QString>& rowNames() const { return orNone().rowNames; }
    const std::vector<PageCellLink>& links() const { return orNone().links; }
    // For the table's reader: made on first use.
    PageTableDetails& details() {
        if (!m_details)
            m_details = std::make_unique<PageTableDetails>();
        return *m_details;
    }

    std::vector<std::vector<QString>> rows;

private:
    const PageTableDetails& orNone() const {
        static const PageTableDetails none;
        return m_details ? *m_details : none;
    }

    std::unique_ptr<PageTableDetails> m_details;
};

using PageBlock = std::variant<PageText, PageImage, PageRule, PageTable>;

// A page of every contact holds millions of lines: a deque grows without moving them, so it
// never holds them twice while it grows.
using PageBlocks = std::deque<PageBlock>;

// Blocks that are printed on one page whenever they fit on one: `count` blocks from `first`.
// A named one (its accessible name, "aria-label") is a section of the document, which the
// PDF's outline leads to; a line of it that shows the name is its heading.
struct PageKeep {
    std::size_t first = 0;
    std::size_t count = 0;
    QString name;
};

struct PageDocument {
    // The page's title, white space collapsed; empty when it has none.
    QString title;
    PageBlocks blocks;
    // In page order, none inside another.
    std::vector<PageKeep> keeps;
};

} // namespace cardpress
