#include "PageTextShaper.h"

#include "PageShapedLine.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace cardpress {

namespace {

// Characters that are set one glyph each, left to right, without shaping: Latin, Greek,
// Cyrillic and common punctuation and symbols. Combining marks, the soft hyphen and the
// controls of bidirectional text are left to the full layout.
bool isPlainCharacter(char16_t c) {
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < 0x300 && c != 0xAD) ||
           (c >= 0x370 && c < 0x483) || (c >= 0x48A && c < 0x530) || (c >= 0x1E00 && c < 0x2000) ||
           (c >= 0x2010 && c < 0x2028) || (c >= 0x2030 && c < 0x205F) ||
           (c >= 0x20A0 && c < 0x20D0) || (c >= 0x2100 && c < 0x2150);
}

constexpr char16_t plainCharacterLimit = 0x2150;

// A line width no text reaches.
constexpr qreal unboundedWidth = 1e9;

// Widths are compared with a little slack, so a column exactly as wide as its widest word
// still holds that word.
bool fits(qreal width, qreal available) {
    return width <= available + 1e-3;
}

QTextOption layoutOption(QTextOption::WrapMode wrap) {
    QTextOption option;
    option.setWrapMode(wrap);
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

bool isPhoneCharacter(QChar c) {
    return c.isDigit() || c == u'+' || c == u'-' || c == u'(' || c == u')' || c == u'.' ||
           c == u'/';
}

// E-mail and web addresses and phone numbers have natural places to break; other words not.
bool hasNaturalBreaks(QStringView word) {
    if (word.contains(u'@') || word.contains(u"://") ||
        word.startsWith(u"www.", Qt::CaseInsensitive))
        return true;
    return std::all_of(word.begin(), word.end(), isPhoneCharacter) &&
           std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

std::vector<qsizetype> naturalBreaks(const QString& text, qsizetype start, qsizetype end) {
    std::vector<qsizetype> breaks;
    if (!hasNaturalBreaks(QStringView(text).sliced(start, end - start)))
        return breaks;
    for (qsizetype k = start + 1; k < end; ++k) {
        const QChar before = text[k - 1];
        const QChar after = text[k];
        if (before.isDigit() && after.isDigit())
            continue;
        if (after == u'@' || after == u'.' || (before == u'/' && after != u'/') || before == u'-')
            breaks.push_back(k);
    }
    return breaks;
}

PageTextShaper::PageTextShaper(const QFont& font, QPaintDevice* device)
    : m_font(font), m_device(device), m_rawFont(QRawFont::fromFont(font)),
      m_glyphTable(plainCharacterLimit), m_missing(std::make_unique<MissingGlyphs>(m_rawFont)) {
    const QFontMetricsF metrics(m_font, m_device);
    m_ascent = metrics.ascent();
    m_descent = metrics.descent();
    m_lineHeight = std::max(metrics.lineSpacing(), m_ascent + m_descent);
}

const PageTextShaper::Glyph* PageTextShaper::glyphFor(char16_t c) {
    if (c >= plainCharacterLimit || !isPlainCharacter(c))
        return nullptr;
    Glyph& glyph = m_glyphTable[c];
    if (!glyph.known) {
        glyph.known = true;
        const QList<quint32> indexes = m_rawFont.glyphIndexesForString(QString(QChar(c)));
        if (indexes.size() == 1 && indexes.front() != 0) {
            glyph.index = indexes.front();
            glyph.advance =
                m_rawFont.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics).front().x();
        }
    }
    return glyph.index != 0 ? &glyph : nullptr;
}

bool PageTextShaper::setGlyphs(const QString& text) {
    if (!m_rawFont.isValid())
        return false;
    m_glyphs.resize(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Glyph* glyph = glyphFor(text[i].unicode());
        if (!glyph)
            return false;
        m_glyphs[static_cast<std::size_t>(i)] = *glyph;
    }
    return true;
}

std::vector<TextLine> PageTextShaper::wrap(const QString& text, qreal width) {
    if (text.isEmpty())
        return {TextLine{}};
    return setGlyphs(text) ? wrapSimple(text, width) : wrapComplex(text, width);
}

TextExtent PageTextShaper::measure(const QString& text) {
    if (text.isEmpty())
        return {};
    return setGlyphs(text) ? measureSimple(text) : measureComplex(text);
}

TextLine PageTextShaper::simpleLine(qsizetype start, qsizetype end) const {
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(end - start);
    positions.reserve(end - start);
    qreal x = 0;
    for (qsizetype i = start; i < end; ++i) {
        // Blanks are glyphs too: readers that follow the document's structure take the
        // words apart by them, not by the gaps.
        indexes.push_back(m_glyphs[static_cast<std::size_t>(i)].index);
        positions.push_back(QPointF(x, 0));
        x += advance(i);
    }
    TextLine line;
    line.width = x;
    line.start = start;
    line.end = end;
    if (!indexes.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(m_rawFont);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        line.runs.push_back({run, std::nullopt});
    }
    return line;
}

// Where the first line's piece of a word too wide for a line ends: at the last natural break
// point that fits, else where the line is full (at least one character, so that no text is
// lost however narrow the line).
qsizetype PageTextShaper::wordBreak(const QString& text, qsizetype start, qsizetype wordEnd,
                                    qreal width) const {
    qsizetype fullAt = start + 1;
    qreal pieceWidth = advance(start);
    while (fullAt < wordEnd && fits(pieceWidth + advance(fullAt), width))
        pieceWidth += advance(fullAt++);
    qsizetype wordStart = start;
    while (wordStart > 0 && text[wordStart - 1] != u' ')
        --wordStart;
    qsizetype natural = start;
    for (const qsizetype at : naturalBreaks(text, wordStart, wordEnd))
        if (at > start && at <= fullAt)
            natural = at;
    return natural > start ? natural : fullAt;
}

std::vector<TextLine> PageTextShaper::wrapSimple(const QString& text, qreal width) const {
    std::vector<TextLine> lines;
    const qsizetype size = text.size();
    const auto widthOf = [&](qsizetype from, qsizetype to) {
        qreal sum = 0;
        for (qsizetype k = from; k < to; ++k)
            sum += advance(k);
        return sum;
    };
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0; // end of the last word on the line
    qreal lineWidth = 0;
    qsizetype i = 0;
    while (i < size) {
        const bool lineEmpty = lineEnd == lineStart;
        if (lineEmpty && text[i] == u' ') {
            // A blank at the start of a line takes no room.
            lineStart = lineEnd = ++i;
            continue;
        }
        qsizetype wordEnd = i;
        while (wordEnd < size && text[wordEnd] != u' ')
            ++wordEnd;
        qreal wordWidth = widthOf(i, wordEnd);
        const qreal gap = lineEmpty ? 0 : advance(i - 1);
        if (!lineEmpty && !fits(lineWidth + gap + wordWidth, width)) {
            lines.push_back(simpleLine(lineStart, lineEnd));
            lineStart = lineEnd = i;
            lineWidth = 0;
            continue;
        }
        if (lineEmpty && !fits(wordWidth, width)) {
            // A word wider than a line is broken into lines of their own.
            while (!fits(wordWidth, width)) {
                const qsizetype pieceEnd = wordBreak(text, lineStart, wordEnd, width);
                lines.push_back(simpleLine(lineStart, pieceEnd));
                lineStart = pieceEnd;
                wordWidth = widthOf(lineStart, wordEnd);
            }
        }
        lineWidth += gap + wordWidth;
        lineEnd = wordEnd;
        i = wordEnd + 1;
    }
    if (lineEnd > lineStart || lines.empty())
        lines.push_back(simpleLine(lineStart, lineEnd));
    return lines;
}

TextExtent PageTextShaper::measureSimple(const QString& text) const {
    TextExtent extent;
    qreal word = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        extent.maximum += advance(i);
        if (text[i] == u' ') {
            extent.minimum = std::max(extent.minimum, word);
            word = 0;
        } else {
            word += advance(i);
        }
    }
    extent.minimum = std::max(extent.minimum, word);
    return extent;
}

std::vector<TextLine> PageTextShaper::wrapComplex(const QString& text, qreal width) {
    QTextLayout layout(text, m_font, m_device);
    layout.setTextOption(layoutOption(QTextOption::WrapAtWordBoundaryOrAnywhere));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    std::vector<TextLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine layoutLine = layout.lineAt(i);
        lines.push_back(shapedLine(layoutLine, text, m_rawFont, *m_missing));
        lines.back().start = layoutLine.textStart();
        lines.back().end = layoutLine.textStart() + layoutLine.textLength();
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

TextExtent PageTextShaper::measureComplex(const QString& text) const {
    TextExtent extent;
    QTextLayout oneLine(text, m_font, m_device);
    oneLine.setTextOption(layoutOption(QTextOption::NoWrap));
    oneLine.beginLayout();
    for (QTextLine line = oneLine.createLine(); line.isValid(); line = oneLine.createLine()) {
        line.setLineWidth(unboundedWidth);
        extent.maximum = std::max(extent.maximum, line.naturalTextWidth());
    }
    oneLine.endLayout();
    // Set as narrow as possible, every line holds one unbreakable piece.
    QTextLayout narrow(text, m_font, m_device);
    narrow.setTextOption(layoutOption(QTextOption::WordWrap));
    narrow.beginLayout();
    for (QTextLine line = narrow.createLine(); line.isValid(); line = narrow.createLine()) {
        line.setLineWidth(0);
        extent.minimum = std::max(extent.minimum, line.naturalTextWidth());
    }
    narrow.endLayout();
    extent.maximum = std::max(extent.maximum, extent.minimum);
    return extent;
}

// The plain glyphs stand one after another; other text is laid out on its own line as the
// full layout set it in the wrapped text.
std::vector<qreal> PageTextShaper::characterEdges(const QString& lineText) {
    std::vector<qreal> edges(static_cast<std::size_t>(lineText.size()) + 1, 0);
    if (setGlyphs(lineText)) {
        for (qsizetype i = 0; i < lineText.size(); ++i)
            edges[static_cast<std::size_t>(i) + 1] =
                edges[static_cast<std::size_t>(i)] + advance(i);
        return edges;
    }
    QTextLayout layout(lineText, m_font, m_device);
    layout.setTextOption(layoutOption(QTextOption::NoWrap));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(unboundedWidth);
    layout.endLayout();
    if (line.isValid())
        for (qsizetype i = 0; i <= lineText.size(); ++i)
            edges[static_cast<std::size_t>(i)] = line.cursorToX(static_cast<int>(i));
    return edges;
}

PageTextShaper::~PageTextShaper() = default;

const std::set<char32_t>& PageTextShaper::missingCharacters() const {
    return m_missing->characters();
}

} // namespace cardpress
