#pragma once

#include "PageBlockPainter.h"
#include "PageDocument.h"
#include "PageTextShaper.h"
#include "browser/PrintedText.h"

#include <QString>

#include <memory>
#include <set>
#include <vector>

class QPainter;
class QPagedPaintDevice;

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

    // Lays the document out for the device's paper, turning the paper to landscape when a
    // table needs it. Called before painting begins, as a page once begun keeps its paper.
    void layOut(QPagedPaintDevice& device);

    // Paints on the painter, which is active on the device; returns the number of pages.
    // A picture that cannot be read is painted as an empty box, as a browser does.
    int paint(QPainter& painter, QPagedPaintDevice& device);

    // The pictures of the last paint that could not be read (missing or not decodable),
    // each once, in page order.
    const std::vector<QString>& unreadablePictures() const { return m_unreadablePictures; }
    // The characters of the document that no installed font has (printed as empty boxes).
    std::set<char32_t> missingCharacters() const;
    // The glyph runs the last paint drew, page by page, with the text each stands for.
    PrintedText takePrintedText() { return std::move(m_printedText); }

private:
    void plan(QPagedPaintDevice& device, bool mayTurnPaper);
    void paintPageNumber(QPainter& painter, QPagedPaintDevice& device, int page, int pages,
                         PageRunTexts& painted);

    const PageDocument& m_document;
    std::unique_ptr<PageTextShaper> m_shaper;
    std::unique_ptr<PageTextShaper> m_numberShaper;
    std::vector<LaidOutTable> m_tables;
    qreal m_scale = 1;
    bool m_planned = false;
    std::vector<QString> m_unreadablePictures;
    PrintedText m_printedText;
};

} // namespace cardpress
