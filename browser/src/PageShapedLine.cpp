#include "PageShapedLine.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <numeric>

namespace cardpress {

namespace {

// A character a reader would miss: not a blank, control or invisible formatting character.
bool isVisibleCharacter(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return !QChar::isSpace(c) && category != QChar::Other_Control &&
           category != QChar::Other_Format;
}

QList<QGlyphRun> glyphsOf(const QTextLine& line, qsizetype from, qsizetype to) {
    return line.glyphRuns(static_cast<int>(from), static_cast<int>(to - from));
}

// The run moved to the line's origin, its glyphs from left to right and painted in that order
// (a right-to-left run is otherwise painted from its right end).
QGlyphRun placed(const QGlyphRun& run, const QPointF& origin) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    std::vector<qsizetype> order(static_cast<std::size_t>(indexes.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return positions[a].x() < positions[b].x(); });
    QList<quint32> sortedIndexes;
    QList<QPointF> sortedPositions;
    for (const qsizetype i : order) {
        sortedIndexes.push_back(indexes[i]);
        sortedPositions.push_back(positions[i] - origin);
    }
    QGlyphRun moved = run;
    moved.setGlyphIndexes(sortedIndexes);
    moved.setPositions(sortedPositions);
    moved.setRightToLeft(false);
    return moved;
}

// Whether the glyphs give back the word by themselves: the main font's own glyph for each
// character, in order.
bool plainGlyphs(const QList<QGlyphRun>& runs, QStringView word, const QRawFont& mainFont) {
    return runs.size() == 1 && runs.front().rawFont() == mainFont &&
           runs.front().glyphIndexes() == mainFont.glyphIndexesForString(word.toString()) &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x300; });
}

// Calls `visit(start, end)` for each grapheme of text[from, to) (a letter with its marks, a
// syllable of a shaped script), in order; a boundary past `to` is cut at `to`.
template <typename Visit>
void forEachGrapheme(const QString& text, qsizetype from, qsizetype to, Visit visit) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(from);
    for (qsizetype start = from; start < to;) {
        qsizetype end = graphemes.toNextBoundary();
        if (end <= start || end > to)
            end = to;
        visit(start, end);
        start = end;
    }
}

// The characters of the word drawn by no font, grapheme by grapheme.
void noteMissing(const QTextLine& line, const QString& text, qsizetype from, qsizetype to,
                 MissingGlyphs& missing) {
    forEachGrapheme(text, from, to, [&](qsizetype start, qsizetype end) {
        const QList<QGlyphRun> runs = glyphsOf(line, start, end);
        if (std::any_of(runs.begin(), runs.end(),
                        [&](const QGlyphRun& run) { return missing.lacksGlyphs(run); }))
            missing.note(QStringView(text).sliced(start, end - start));
    });
}

// A glyph run that draws nothing over [left, right] of the baseline: blanks of the main font
// where the first starts at `left` and the last ends at `right`.
QGlyphRun blankAnchor(const QRawFont& mainFont, qreal left, qreal right) {
    const QList<quint32> blank = mainFont.glyphIndexesForString(QStringLiteral(" "));
    QGlyphRun anchor;
    if (blank.size() != 1 || blank.front() == 0)
        return anchor;
    const qreal advance =
        mainFont.advancesForGlyphIndexes(blank, QRawFont::UseDesignMetrics).front().x();
    QList<QPointF> positions{QPointF(left, 0)};
    if (right - advance > left)
        positions.push_back(QPointF(right - advance, 0));
    anchor.setRawFont(mainFont);
    anchor.setGlyphIndexes(QList<quint32>(positions.size(), blank.front()));
    anchor.setPositions(positions);
    return anchor;
}

// Whether the runs draw this glyph of this font at this place.
bool holdsGlyph(const QList<QGlyphRun>& runs, const QRawFont& font, quint32 index,
                const QPointF& position) {
    for (const QGlyphRun& run : runs)
        if (run.rawFont() == font)
            for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
                if (run.glyphIndexes()[i] == index && run.positions()[i] == position)
                    return true;
    return false;
}

// Whether two graphemes are drawn with a glyph in common (a ligature).
bool shareGlyphs(const QList<QGlyphRun>& a, const QList<QGlyphRun>& b) {
    for (const QGlyphRun& run : b)
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            if (holdsGlyph(a, run.rawFont(), run.glyphIndexes()[i], run.positions()[i]))
                return true;
    return false;
}

// Characters drawn together, and where their glyphs stand on the line.
struct GlyphCluster {
    qsizetype from = 0;
    qsizetype to = 0;
    qreal left = 0;
    qreal right = 0;
};

void extendOver(GlyphCluster& cluster, const QList<QGlyphRun>& runs) {
    for (const QGlyphRun& run : runs) {
        const QList<QPointF> advances =
            run.rawFont().advancesForGlyphIndexes(run.glyphIndexes(), QRawFont::UseDesignMetrics);
        for (qsizetype i = 0; i < run.positions().size(); ++i) {
            const qreal x = run.positions()[i].x();
            cluster.left = std::min(cluster.left, x);
            cluster.right =
                std::max(cluster.right, x + (i < advances.size() ? advances[i].x() : 0));
        }
    }
}

// The word's graphemes (a letter with its marks, a syllable of a shaped script), those drawn
// with a glyph in common taken together, with the room their glyphs take on the line.
std::vector<GlyphCluster> glyphClusters(const QTextLine& layoutLine, const QString& text,
                                        qsizetype from, qsizetype to) {
    std::vector<GlyphCluster> clusters;
    QList<QGlyphRun> previous;
    forEachGrapheme(text, from, to, [&](qsizetype start, qsizetype end) {
        const QList<QGlyphRun> runs = glyphsOf(layoutLine, start, end);
        // Characters that draw nothing of their own go with those before them.
        if (!clusters.empty() && (runs.isEmpty() || shareGlyphs(previous, runs))) {
            clusters.back().to = end;
        } else {
            GlyphCluster cluster{start, end, std::numeric_limits<qreal>::max(),
                                 std::numeric_limits<qreal>::lowest()};
            clusters.push_back(cluster);
        }
        extendOver(clusters.back(), runs);
        if (!runs.isEmpty())
            previous = runs;
    });
    return clusters;
}

bool isRightToLeft(char32_t c) {
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL;
}

// Each character of the word as a run that draws nothing where the character stands, carrying
// the character: readers of the file put the characters in reading order from where they
// stand, whatever the script's direction. The characters of a cluster share its room in
// their direction.
void addCharacters(TextLine& line, const QTextLine& layoutLine, const QString& text, qsizetype from,
                   qsizetype to, const QRawFont& mainFont) {
    for (const GlyphCluster& cluster : glyphClusters(layoutLine, text, from, to)) {
        if (cluster.right < cluster.left)
            continue;
        const QList<uint> characters =
            QStringView(text).sliced(cluster.from, cluster.to - cluster.from).toUcs4();
        const bool backwards = isRightToLeft(characters.front());
        const qreal share = (cluster.right - cluster.left) / static_cast<qreal>(characters.size());
        for (qsizetype c = 0; c < characters.size(); ++c) {
            const qreal left = backwards ? cluster.right - share * static_cast<qreal>(c + 1)
                                         : cluster.left + share * static_cast<qreal>(c);
            const QGlyphRun anchor =
                blankAnchor(mainFont, left - layoutLine.x(), left + share - layoutLine.x());
            const char32_t character = characters[c];
            if (!anchor.glyphIndexes().isEmpty())
                line.runs.push_back({anchor, QString::fromUcs4(&character, 1)});
        }
    }
}

// The word's glyphs, and its characters unless the glyphs give them back by themselves.
void addWord(TextLine& line, const QTextLine& layoutLine, const QString& text, qsizetype from,
             qsizetype to, const QRawFont& mainFont, MissingGlyphs& missing) {
    const QPointF origin(layoutLine.x(), layoutLine.y() + layoutLine.ascent());
    QList<QGlyphRun> runs = glyphsOf(layoutLine, from, to);
    runs.removeIf([](const QGlyphRun& run) { return run.glyphIndexes().isEmpty(); });
    if (runs.isEmpty())
        return;
    if (std::any_of(runs.begin(), runs.end(),
                    [&](const QGlyphRun& run) { return missing.lacksGlyphs(run); }))
        noteMissing(layoutLine, text, from, to, missing);
    const QStringView word = QStringView(text).sliced(from, to - from);
    if (plainGlyphs(runs, word, mainFont)) {
        line.runs.push_back({placed(runs.front(), origin), std::nullopt});
        return;
    }
    for (const QGlyphRun& run : runs)
        line.runs.push_back({placed(missing.drawable(run), origin), QString()});
    addCharacters(line, layoutLine, text, from, to, mainFont);
}

// A blank between words is drawn as the glyph it is: readers that follow the document's
// structure take the words apart by it.
void addBlank(TextLine& line, const QTextLine& layoutLine, qsizetype at) {
    const QPointF origin(layoutLine.x(), layoutLine.y() + layoutLine.ascent());
    for (const QGlyphRun& run : glyphsOf(layoutLine, at, at + 1))
        if (!run.glyphIndexes().isEmpty())
            line.runs.push_back({placed(run, origin), std::nullopt});
}

} // namespace

bool MissingGlyphs::lacksGlyphs(const QGlyphRun& run) {
    return isBoxFont(run.rawFont()) || run.glyphIndexes().contains(0);
}

QGlyphRun MissingGlyphs::drawable(const QGlyphRun& run) {
    if (!isBoxFont(run.rawFont()))
        return run;
    QGlyphRun boxes = run;
    boxes.setRawFont(m_mainFont);
    boxes.setGlyphIndexes(QList<quint32>(run.glyphIndexes().size(), 0));
    return boxes;
}

void MissingGlyphs::note(QStringView text) {
    for (const char32_t c : text.toUcs4())
        if (isVisibleCharacter(c))
            m_missing.insert(c);
}

// The stand-in font Qt uses when no font has a character has no font tables.
bool MissingGlyphs::isBoxFont(const QRawFont& font) {
    for (const auto& [known, box] : m_boxFonts)
        if (known == font)
            return box;
    const bool box = !font.isValid() || font.fontTable("head").isEmpty();
    m_boxFonts.emplace_back(font, box);
    return box;
}

// Blanks draw nothing; readers find the word breaks from the gaps.
TextLine shapedLine(const QTextLine& layoutLine, const QString& text, const QRawFont& mainFont,
                    MissingGlyphs& missing) {
    TextLine line;
    line.width = layoutLine.naturalTextWidth();
    const qsizetype end = layoutLine.textStart() + layoutLine.textLength();
    for (qsizetype from = layoutLine.textStart(); from < end;) {
        if (text[from].isSpace()) {
            addBlank(line, layoutLine, from);
            ++from;
            continue;
        }
        qsizetype to = from;
        while (to < end && !text[to].isSpace())
            ++to;
        addWord(line, layoutLine, text, from, to, mainFont, missing);
        from = to;
    }
    return line;
}

} // namespace cardpress
