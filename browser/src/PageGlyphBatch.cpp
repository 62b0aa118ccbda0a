#include "PageGlyphBatch.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace cardpress {

namespace {

// The PDF writer spells out every glyph's position, with up to nine decimals; in whole device
// pixels (a twelve-hundredth of an inch in a PDF) the page's content is a fifth shorter and
// compressed that much faster, and no reader can see the difference.
QPointF wholePixels(const QPointF& position) {
    return {std::round(position.x()), std::round(position.y())};
}

} // namespace

void PageGlyphBatch::add(const QPointF& baselineStart, const TextLine& line) {
    for (const TextRun& run : line.runs) {
        if (run.actualText || run.glyphs.flags() != QGlyphRun::GlyphRunFlags()) {
            m_separate.push_back({baselineStart, run.glyphs, run.actualText});
            continue;
        }
        const QRawFont font = run.glyphs.rawFont();
        auto batch = std::find_if(m_fonts.begin(), m_fonts.end(),
                                  [&](const FontGlyphs& glyphs) { return glyphs.font == font; });
        if (batch == m_fonts.end())
            batch = m_fonts.insert(m_fonts.end(), FontGlyphs{font, {}, {}});
        batch->indexes.append(run.glyphs.glyphIndexes());
        for (const QPointF& position : run.glyphs.positions())
            batch->positions.push_back(wholePixels(position + baselineStart));
    }
}

void PageGlyphBatch::paint(QPainter& painter, PageRunTexts& painted) {
    for (FontGlyphs& glyphs : m_fonts) {
        if (glyphs.indexes.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(glyphs.font);
        run.setGlyphIndexes(glyphs.indexes);
        run.setPositions(glyphs.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
        painted.emplace_back();
        glyphs.indexes.clear();
        glyphs.positions.clear();
    }
    for (const SeparateRun& separate : m_separate) {
        if (separate.run.glyphIndexes().isEmpty())
            continue;
        painter.drawGlyphRun(separate.position, separate.run);
        painted.push_back(separate.text);
    }
    m_separate.clear();
}

} // namespace cardpress
