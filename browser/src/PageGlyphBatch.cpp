#include "PageGlyphBatch.h"

#include <QPainter>

#include <algorithm>

namespace cardpress {

void PageGlyphBatch::add(const QPointF& baselineStart, const TextLine& line) {
    for (const QGlyphRun& run : line.runs) {
        if (run.flags() != QGlyphRun::GlyphRunFlags()) {
            m_separate.emplace_back(baselineStart, run);
            continue;
        }
        const QRawFont font = run.rawFont();
        auto batch = std::find_if(m_fonts.begin(), m_fonts.end(),
                                  [&](const FontGlyphs& glyphs) { return glyphs.font == font; });
        if (batch == m_fonts.end())
            batch = m_fonts.insert(m_fonts.end(), FontGlyphs{font, {}, {}});
        batch->indexes.append(run.glyphIndexes());
        for (const QPointF& position : run.positions())
            batch->positions.push_back(position + baselineStart);
    }
}

void PageGlyphBatch::paint(QPainter& painter) {
    for (FontGlyphs& glyphs : m_fonts) {
        if (glyphs.indexes.isEmpty())
            continue;
        QGlyphRun run;
        run.setRawFont(glyphs.font);
        run.setGlyphIndexes(glyphs.indexes);
        run.setPositions(glyphs.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
        glyphs.indexes.clear();
        glyphs.positions.clear();
    }
    for (const auto& [position, run] : m_separate)
        painter.drawGlyphRun(position, run);
    m_separate.clear();
}

} // namespace cardpress
