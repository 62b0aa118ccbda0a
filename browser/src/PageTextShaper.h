#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <vector>

class QPaintDevice;

namespace cardpress {

// One line of text ready to paint: glyph runs placed from the line's left end, on its
// baseline.
struct TextLine {
    QList<QGlyphRun> runs;
    qreal width = 0;
};

// How narrow a text can be set (its widest unbreakable piece) and how wide it is on one line.
struct TextExtent {
    qreal minimum = 0;
    qreal maximum = 0;
};

// Measures, breaks and paints single lines of text in one font. Text of the common alphabets
// is set straight from the font's glyph table, which is what makes long documents fast;
// anything else (other scripts, right-to-left text, characters the font lacks) goes through
// Qt's full text layout with its fallback fonts.
class PageTextShaper {
public:
    PageTextShaper(const QFont& font, QPaintDevice* device);

    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }
    qreal lineHeight() const { return m_lineHeight; }

    // The text broken into lines no wider than `width`: at blanks, and inside a word only
    // where the word alone is wider than a line. Empty text gives one empty line.
    std::vector<TextLine> wrap(const QString& text, qreal width);
    TextExtent measure(const QString& text);

private:
    struct Glyph {
        quint32 index = 0; // 0: the font has no glyph for the character
        qreal advance = 0;
        bool known = false;
    };

    // Fills m_glyphs for the text; false when the text needs the full layout.
    bool setGlyphs(const QString& text);
    const Glyph* glyphFor(char16_t c);
    TextLine simpleLine(const QString& text, qsizetype start, qsizetype end) const;
    std::vector<TextLine> wrapSimple(const QString& text, qreal width) const;
    std::vector<TextLine> wrapComplex(const QString& text, qreal width) const;
    TextExtent measureSimple(const QString& text) const;
    TextExtent measureComplex(const QString& text) const;

    QFont m_font;
    QPaintDevice* m_device;
    QRawFont m_rawFont;
    qreal m_ascent = 0;
    qreal m_descent = 0;
    qreal m_lineHeight = 0;
    std::vector<Glyph> m_glyphTable; // by UTF-16 code, looked up on first use
    std::vector<Glyph> m_glyphs;     // the current text's glyphs, one per character
};

} // namespace cardpress
