#include "PageFlow.h"

#include "platform/EventPump.h"

#include <QPagedPaintDevice>

namespace cardpress {

void PageFlow::makeRoom(qreal height) {
    if (m_y + height > m_bottom + 1e-6 && !m_pageEmpty)
        nextPage();
}

void PageFlow::advance(qreal height) {
    m_y += height;
    m_pageEmpty = false;
}

void PageFlow::addText(const QPointF& baselineStart, const TextLine& line) {
    if (m_painting)
        m_text.add(baselineStart, line);
}

void PageFlow::finishPage() {
    if (!m_painting)
        return;
    PageRunTexts& painted = m_printed.emplace_back();
    m_text.paint(m_painter, painted);
    if (m_finisher)
        m_finisher(m_pages, painted);
}

void PageFlow::nextPage() {
    finishPage();
    if (m_painting)
        m_device.newPage();
    ++m_pages;
    m_y = m_top;
    m_pageEmpty = true;
    pumpEvents();
}

} // namespace cardpress
