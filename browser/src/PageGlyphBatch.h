#pragma once

#include "PageTextShaper.h"

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <utility>
#include <vector>

class QPainter;

namespace cardpress {

// Gathers the text of a page and paints it as one glyph run per font. The PDF engine's cost
// is mostly per painted run, so a page painted in one run is written much faster than one
// painted line by line.
class PageGlyphBatch {
public:
    void add(const QPointF& baselineStart, const TextLine& line);
    // Paints what was gathered; called before a new page and at the end.
    void paint(QPainter& painter);

private:
    struct FontGlyphs {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };

    std::vector<FontGlyphs> m_fonts;
    std::vector<std::pair<QPointF, QGlyphRun>> m_separate; // runs whose flags need their own call
};

} // namespace cardpress
