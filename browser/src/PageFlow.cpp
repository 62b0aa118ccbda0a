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

void PageFlow::finishPage() {
    m_text.paint(m_painter);
}

void PageFlow::nextPage() {
    finishPage();
    m_device.newPage();
    ++m_pages;
    m_y = m_top;
    m_pageEmpty = true;
    pumpEvents();
}

} // namespace cardpress
