#pragma once

#include "browser/PageCanvas.h"
#include "browser/PagePaper.h"

#include <QString>

namespace cardpress {

// What a printer prints: a document that names itself, sets up the paper and draws its pages.
class PrintJob {
public:
    virtual ~PrintJob() = default;

    // The document's title; empty when it has none.
    virtual QString title() const { return {}; }
    // Sets up the paper (its orientation) before drawing begins: a page once begun keeps its
    // paper.
    virtual void layOut(PagePaper&) {}
    // Draws the pages on the canvas, which holds the paper as layOut left it.
    virtual void paint(PageCanvas& canvas, const PagePaper& paper) = 0;
};

} // namespace cardpress
