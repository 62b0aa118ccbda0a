#pragma once

#include "browser/PrintedText.h"

#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace cardpress {

// What a printer prints: a document that names itself, sets up the paper and paints its pages.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    // The document's title; empty when it has none.
    virtual QString title() const { return {}; }
    // Sets up the device (the paper's orientation) before painting begins: a page once begun
    // keeps its paper.
    virtual void layOut(QPagedPaintDevice&) {}
    // Paints the pages with a painter active on the device. Returns what the glyph runs it
    // drew stand for, page by page (empty when it drew none that needs it).
    virtual PrintedText paint(QPainter& painter, QPagedPaintDevice& device) = 0;
};

} // namespace cardpress
