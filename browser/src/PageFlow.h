#pragma once

#include "PageGlyphBatch.h"

class QPainter;
class QPagedPaintDevice;

namespace cardpress {

// The vertical position on the page being printed; finishes pages and starts new ones,
// letting the window handle its events in between so a long document never freezes it.
class PageFlow {
public:
    PageFlow(QPainter& painter, QPagedPaintDevice& device, qreal top, qreal bottom,
             qreal firstPageStart)
        : m_painter(painter), m_device(device), m_top(top), m_bottom(bottom), m_y(firstPageStart) {}

    qreal y() const { return m_y; }
    qreal roomLeft() const { return m_bottom - m_y; }
    qreal pageHeight() const { return m_bottom - m_top; }
    bool pageEmpty() const { return m_pageEmpty; }
    int pages() const { return m_pages; }
    // The page's text, painted when the page is finished.
    PageGlyphBatch& text() { return m_text; }

    // Goes to a new page unless `height` fits on this one or nothing is on it yet.
    void makeRoom(qreal height);
    void advance(qreal height);
    void finishPage();
    void nextPage();

private:
    QPainter& m_painter;
    QPagedPaintDevice& m_device;
    PageGlyphBatch m_text;
    qreal m_top;
    qreal m_bottom;
    qreal m_y;
    bool m_pageEmpty = true;
    int m_pages = 1;
};

} // namespace cardpress
