#pragma once

#include "PageTextShaper.h"
#include "browser/PageCanvas.h"

#include <functional>

namespace cardpress {

// The vertical position on the page being printed; finishes pages and starts new ones,
// letting the window handle its events in between so a long document never freezes it.
// A flow without a canvas lays the same pages out only, to count them.
class PageFlow {
public:
    // Called as each page is finished, while painting, with the page's number from 1.
    using PageFinisher = std::function<void(int page)>;

    PageFlow(PageCanvas* canvas, qreal top, qreal bottom, qreal firstPageStart)
        : m_canvas(canvas), m_top(top), m_bottom(bottom), m_y(firstPageStart) {}

    qreal y() const { return m_y; }
    qreal roomLeft() const { return m_bottom - m_y; }
    qreal pageHeight() const { return m_bottom - m_top; }
    bool pageEmpty() const { return m_pageEmpty; }
    int pages() const { return m_pages; }
    bool painting() const { return m_canvas != nullptr; }
    // The canvas being painted on; only while painting().
    PageCanvas& canvas() { return *m_canvas; }
    // Draws a line of text from the start of its baseline, and marks its links (nothing while
    // only laying out).
    void addText(const QPointF& baselineStart, const TextLine& line);
    void onPageFinished(PageFinisher finisher) { m_finisher = std::move(finisher); }

    // Goes to a new page unless `height` fits on this one or nothing is on it yet.
    void makeRoom(qreal height);
    void advance(qreal height);
    void finishPage();
    void nextPage();

private:
    PageCanvas* m_canvas;
    qreal m_top;
    qreal m_bottom;
    qreal m_y;
    bool m_pageEmpty = true;
    int m_pages = 1;
    PageFinisher m_finisher;
};

// Draws the line's runs from the start of its baseline. Runs that carry their own text go
// first: they stand where the characters are, under the glyphs that show them.
void drawTextLine(PageCanvas& canvas, const QPointF& baselineStart, const TextLine& line);

} // namespace cardpress
