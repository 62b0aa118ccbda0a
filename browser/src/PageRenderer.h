#pragma once

#include "PageBlockPainter.h"
#include "PageDocument.h"
#include "PageTextShaper.h"
#include "browser/PageCanvas.h"
#include "browser/PagePaper.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace cardpress {

// Prints a page document as a browser does: serif text of 16 pixels (96 to the inch, 12
// points) wrapped to the paper, pictures of 100 by 100 pixels, rules, and tables. A table
// wider than the paper turns it to landscape and shrinks the page, never below 7-point text;
// one wider still is printed in bands of columns. A document of more than one page has its
// page numbers ("2 / 5") in the bottom margin. Between pages the window handles its events,
// so a long document never freezes it.
class PageRenderer {
public:
    explicit PageRenderer(const PageDocument& document);
    ~PageRenderer();

    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    // Lays the document out for the paper, turning it to landscape when a table needs it.
    // Called before painting begins, as a page once begun keeps its paper.
    void layOut(PagePaper& paper);

    // Paints on the canvas, which holds the paper; returns the number of pages. A picture
    // that cannot be read is painted as an empty box, as a browser does.
    int paint(PageCanvas& canvas, const PagePaper& paper);

    // The pictures of the last paint that could not be read (missing or not decodable),
    // each once, in page order.
    const std::vector<QString>& unreadablePictures() const { return m_unreadablePictures; }
    // The characters of the document that no installed font has (printed as empty boxes).
    std::set<char32_t> missingCharacters() const;

private:
    void plan(const PagePaper& paper, PagePaper* turnable);
    void paintPageNumber(PageCanvas& canvas, const PagePaper& paper, int page, int pages);

    const PageDocument& m_document;
    std::unique_ptr<PageTextShaper> m_shaper;
    std::unique_ptr<PageTextShaper> m_numberShaper;
    std::vector<LaidOutTable> m_tables;
    qreal m_scale = 1;
    bool m_planned = false;
    std::vector<QString> m_unreadablePictures;
};

} // namespace cardpress
