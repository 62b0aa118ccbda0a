#pragma once

#include "PageTextShaper.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <set>
#include <utility>
#include <vector>

class QTextLine;

namespace cardpress {

// The characters of shaped lines that no installed font has. Qt draws such a character with
// a stand-in font as a filled box; it is drawn as the main font's empty box instead, as a
// browser does, and noted.
class MissingGlyphs {
public:
    explicit MissingGlyphs(const QRawFont& mainFont) : m_mainFont(mainFont) {}

    // Whether the run draws a character that no font has.
    bool lacksGlyphs(const QGlyphRun& run);
    // The run as it is to be painted.
    QGlyphRun drawable(const QGlyphRun& run);
    // Notes the characters of the text a reader would miss.
    void note(QStringView text);

    const std::set<char32_t>& characters() const { return m_missing; }

private:
    bool isBoxFont(const QRawFont& font);

    QRawFont m_mainFont;
    std::vector<std::pair<QRawFont, bool>> m_boxFonts; // fonts seen: Qt's stand-in?
    std::set<char32_t> m_missing;
};

// One line of Qt's full text layout ready to paint, placed from its left end on its baseline.
// A word whose glyphs do not give back its characters (shaped scripts: one glyph for several
// characters, glyphs in another order than the characters, glyphs of other fonts) is painted
// as glyphs that add no text and, for each character, a run that draws nothing where the
// character stands and carries it, so that readers of the printed file get the text back as
// written in any script and direction. Words of the main font's plain glyphs are left to be
// painted with the rest.
TextLine shapedLine(const QTextLine& layoutLine, const QString& text, const QRawFont& mainFont,
                    MissingGlyphs& missing);

} // namespace cardpress
