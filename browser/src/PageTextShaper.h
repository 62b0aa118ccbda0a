#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <vector>

class QPaintDevice;

namespace cardpress {

class MissingGlyphs;

// Glyphs of one font, placed from the line's left end on its baseline. When the glyphs alone
// do not say which text they show (shaped scripts, where one glyph may stand for several
// characters or the glyphs stand in another order), `actualText` gives it, so that readers of
// the printed file get the text back as written; empty text means the glyphs add none.
struct TextRun {
    QGlyphRun glyphs;
    std::optional<QString> actualText;
};

// Where a link's text lies on a painted line: its box from the start of the line's baseline.
struct LineLink {
    QRectF box;
    QString address;
};

// One line of text ready to paint: the characters [start, end) of the text it was wrapped from.
struct TextLine {
    std::vector<TextRun> runs;
    qreal width = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    // Only lines that carry links have any.
    std::vector<LineLink> links;
};

// How narrow a text can be set (its widest unbreakable piece) and how wide it is on one line.
struct TextExtent {
    qreal minimum = 0;
    qreal maximum = 0;
};

// Measures, breaks and paints single lines of text in one font. Text of the common alphabets
// is set straight from the font's glyph table, which is what makes long documents fast;
// anything else (other scripts, right-to-left text, characters the font lacks) goes through
// Qt's full text layout, which takes each character from a font the system's font matching
// finds for it. A character no installed font has shows as the font's empty box and is noted.
class PageTextShaper {
public:
    PageTextShaper(const QFont& font, QPaintDevice* device);
    ~PageTextShaper();

    PageTextShaper(const PageTextShaper&) = delete;
    PageTextShaper& operator=(const PageTextShaper&) = delete;

    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }
    qreal lineHeight() const { return m_lineHeight; }

    // The text broken into lines no wider than `width`: at blanks, and inside a word only
    // where the word alone is wider than a line: e-mail addresses, web addresses and phone
    // numbers at their natural break points when one fits, other words where the line is
    // full. Empty text gives one empty line.
    std::vector<TextLine> wrap(const QString& text, qreal width);
    TextExtent measure(const QString& text);
    // Where each character of a wrapped line's text starts, from the line's left end, and
    // where the last ends: text.size() + 1 positions. Asked only for lines with links, so
    // that other lines cost nothing more.
    std::vector<qreal> characterEdges(const QString& lineText);

    // The characters met so far that no installed font has, in code order.
    const std::set<char32_t>& missingCharacters() const;

private:
    struct Glyph {
        quint32 index = 0; // 0: the font has no glyph for the character
        qreal advance = 0;
        bool known = false;
    };

    // Fills m_glyphs for the text; false when the text needs the full layout.
    bool setGlyphs(const QString& text);
    const Glyph* glyphFor(char16_t c);
    qreal advance(qsizetype i) const { return m_glyphs[static_cast<std::size_t>(i)].advance; }
    TextLine simpleLine(qsizetype start, qsizetype end) const;
    std::vector<TextLine> wrapSimple(const QString& text, qreal width) const;
    qsizetype wordBreak(const QString& text, qsizetype start, qsizetype wordEnd, qreal width) const;
    std::vector<TextLine> wrapComplex(const QString& text, qreal width);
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
    std::unique_ptr<MissingGlyphs> m_missing;
};

// Where a word may be broken when it is wider than a line: an e-mail address, web address or
// phone number before "@" and "." and after "/" and "-" (never inside "//" or a group of
// digits); other words nowhere. Positions are indexes into `text` at which a new line may
// start, between `start` and `end` (the word), in order.
std::vector<qsizetype> naturalBreaks(const QString& text, qsizetype start, qsizetype end);

} // namespace cardpress
