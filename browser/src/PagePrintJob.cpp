/*
 * Passes each print-job call to a page renderer over the shared page, except the title, which is
 * read straight from the document.
 */
#include "PagePrintJob.h"

#include <utility>

namespace cardpress {

// The renderer is built from *m_document, so m_document must stay declared before m_renderer.
PagePrintJob::PagePrintJob(std::shared_ptr<const PageDocument> document)
    : m_document(std::move(document)), m_renderer(*m_document) {}

QString PagePrintJob::title() const {
    return m_document->title;
}

void PagePrintJob::layOut(PagePaper& paper) {
    m_renderer.layOut(paper);
}

void PagePrintJob::paint(PageCanvas& canvas, const PagePaper& paper) {
    m_renderer.paint(canvas, paper);
}

const std::vector<QString>& PagePrintJob::unreadablePictures() const {
    return m_renderer.unreadablePictures();
}

std::set<char32_t> PagePrintJob::missingCharacters() const {
    return m_renderer.missingCharacters();
}

} // namespace cardpress
