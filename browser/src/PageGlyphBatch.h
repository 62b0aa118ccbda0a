#pragma once

#include "PageTextShaper.h"
#include "browser/PrintedText.h"

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <optional>
#include <vector>

class QPainter;

namespace cardpress {

// Gathers the text of a page and paints it. The PDF engine's cost is mostly per painted run,
// so plain text is painted as one glyph run per font, which writes a page much faster than
// painting it line by line; runs that carry their own text are painted one by one.
class PageGlyphBatch {
public:
    void add(const QPointF& baselineStart, const TextLine& line);
    // Paints what was gathered; called before a new page and at the end. Every run painted
    // is noted in `painted`, in order, with the text it stands for.
    void paint(QPainter& painter, PageRunTexts& painted);

private:
    struct FontGlyphs {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    struct SeparateRun {
        QPointF position;
        QGlyphRun run;
        std::optional<QString> text;
    };

    std::vector<FontGlyphs> m_fonts;
    std::vector<SeparateRun> m_separate; // runs with their own text or flags
};

} // namespace cardpress
