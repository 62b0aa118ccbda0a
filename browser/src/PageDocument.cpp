#include "PageDocument.h"

namespace cardpress {

PageText::PageText(QStringView text, std::vector<PageLink> links) : m_links(std::move(links)) {
    // Of its own size: the encoder leaves room for three bytes a character.
    const QByteArray utf8 = text.toUtf8();
    m_utf8 = QByteArray(utf8.constData(), utf8.size());
}

} // namespace cardpress
