#include "PagePrintJob.h"

#include <utility>

namespace cardpress {

PagePrintJob::PagePrintJob(std::shared_ptr<const PageDocument> document)
    : m_document(std::move(document)), m_renderer(*m_document) {}

QString PagePrintJob::title() const {
    return m_document->title;
}

void PagePrintJob::layOut(QPagedPaintDevice& device) {
    m_renderer.layOut(device);
}

PrintedText PagePrintJob::paint(QPainter& painter, QPagedPaintDevice& device) {
    m_renderer.paint(painter, device);
    return m_renderer.takePrintedText();
}

const std::vector<QString>& PagePrintJob::unreadablePictures() const {
    return m_renderer.unreadablePictures();
}

std::set<char32_t> PagePrintJob::missingCharacters() const {
    return m_renderer.missingCharacters();
}

} // namespace cardpress
