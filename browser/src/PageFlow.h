#pragma once

#include "PageGlyphBatch.h"
#include "browser/PrintedText.h"

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace cardpress {

// The vertical position on the page being printed; finishes pages and starts new ones,
// letting the window handle its events in between so a long document never freezes it.
// A flow that does not paint lays the same pages out only, to count them.
class PageFlow {
public:
    // Called as each page is finished, while painting, with the page's number from 1; glyph
    // runs it paints are noted in the page's text.
    using PageFinisher = std::function<void(int page, PageRunTexts& painted)>;

    PageFlow(QPainter& painter, QPagedPaintDevice& device, qreal top, qreal bottom,
             qreal firstPageStart, bool painting)
        : m_painter(painter), m_device(device), m_top(top), m_bottom(bottom), m_y(firstPageStart),
          m_painting(painting) {}

    qreal y() const { return m_y; }
    qreal roomLeft() const { return m_bottom - m_y; }
    qreal pageHeight() const { return m_bottom - m_top; }
    bool pageEmpty() const { return m_pageEmpty; }
    int pages() const { return m_pages; }
    bool painting() const { return m_painting; }
    // Adds a line to the page's text, painted when the page is finished (nothing while only
    // laying out).
    void addText(const QPointF& baselineStart, const TextLine& line);
    void onPageFinished(PageFinisher finisher) { m_finisher = std::move(finisher); }

    // Goes to a new page unless `height` fits on this one or nothing is on it yet.
    void makeRoom(qreal height);
    void advance(qreal height);
    void finishPage();
    void nextPage();

    // The glyph runs painted, page by page, with the text each stands for.
    PrintedText takePrintedText() { return std::move(m_printed); }

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    PageGlyphBatch m_text;
    qreal m_top;
    qreal m_bottom;
    qreal m_y;
    bool m_painting;
    bool m_pageEmpty = true;
    int m_pages = 1;
    PageFinisher m_finisher;
    PrintedText m_printed;
};

} // namespace cardpress
