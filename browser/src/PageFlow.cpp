/*
 * Moves a vertical cursor down the page and starts a new page when a block would overflow it.
 * Drawing, links and page finishing happen only with a canvas, so a layout-only run counts the
 * same pages.
 */
#include "PageFlow.h"

#include "platform/EventPump.h"

namespace cardpress {

namespace {

bool carriesText(const TextRun& run) {
    return run.actualText && !run.actualText->isEmpty();
}

} // namespace

void drawTextLine(PageCanvas& canvas, const QPointF& baselineStart, const TextLine& line) {
    // Runs with no glyphs are skipped in both passes.
    for (const bool anchors : {true, false})
        for (const TextRun& run : line.runs)
            if (carriesText(run) == anchors && !run.glyphs.glyphIndexes().isEmpty())
                canvas.drawGlyphs(baselineStart, run.glyphs, run.actualText);
}

void PageFlow::makeRoom(qreal height) {
    // The 1e-6 slack keeps a block that ends exactly at the bottom on this page. An empty page
    // never breaks, so a block taller than a page is placed anyway rather than pushed on forever.
    if (m_y + height > m_bottom + 1e-6 && !m_pageEmpty)
        nextPage();
}

void PageFlow::advance(qreal height) {
    m_y += height;
    m_pageEmpty = false;
}

void PageFlow::addText(const QPointF& baselineStart, const TextLine& line) {
    if (!m_canvas)
        return;
    drawTextLine(*m_canvas, baselineStart, line);
    for (const LineLink& link : line.links)
        m_canvas->addLink(link.box.translated(baselineStart), link.address);
}

void PageFlow::finishPage() {
    if (m_canvas && m_finisher)
        m_finisher(m_pages);
}

void PageFlow::nextPage() {
    finishPage();
    if (m_canvas)
        m_canvas->newPage();
    ++m_pages;
    m_y = m_top;
    m_pageEmpty = true;
    pumpEvents();
}

} // namespace cardpress
