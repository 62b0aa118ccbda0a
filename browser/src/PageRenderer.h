#pragma once

#include "PageDocument.h"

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
    int paint(QPainter& painter, QPagedPaintDevice& device) const;

private:
    const PageDocument& m_document;
};

} // namespace cardpress
