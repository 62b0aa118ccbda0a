#pragma once

#include "PageDocument.h"

#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace cardpress {

// Prints a page document as a browser does: serif text of 16 pixels (96 to the inch) wrapped
// to the paper, pictures of 100 by 100 pixels, rules, and tables as wide as their text
// allows; a table wider than the paper scales the whole page down so that no column is lost
// and no word is broken. Between pages the window handles its events, so a long document
// never freezes it.
class PageRenderer {
public:
    explicit PageRenderer(const PageDocument& document) : m_document(document) {}

    // Paints on the painter, which is active on the device; returns the number of pages.
    // A picture that cannot be read is painted as an empty box, as a browser does.
    int paint(QPainter& painter, QPagedPaintDevice& device);

    // The pictures of the last paint that could not be read (missing or not decodable),
    // each once, in page order.
    const std::vector<QString>& unreadablePictures() const { return m_unreadablePictures; }

private:
    const PageDocument& m_document;
    std::vector<QString> m_unreadablePictures;
};

} // namespace cardpress
