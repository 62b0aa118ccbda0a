/*
 * Shapes text lines with a QRawFont and stacks them down A4 pages, in points from the page's top.
 * Each line's glyphs are the indexes the font maps its characters to, and its advances come from
 * unhinted design metrics. A new page starts whenever the next baseline would pass the bottom
 * limit.
 */
#include "ShapeLines.h"

#include <QRawFont>
#include <QString>
#include <stdexcept>

namespace cardpress::bench {

namespace {

// A4 in points: 210 by 297 mm at 72 points per inch; the 54 pt margin is 0.75 in.
constexpr double A4Width = 595.276;
constexpr double A4Height = 841.89;
constexpr double Margin = 54;
constexpr double LineSpacing = 1.15;

// Glyphs and advances of one line.
ShapedLine shapeLine(const QRawFont& font, const std::string& text) {
    const QString string = QString::fromStdString(text);
    const QList<quint32> glyphs = font.glyphIndexesForString(string);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(
        glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
    ShapedLine line;
    line.glyphs.assign(glyphs.begin(), glyphs.end());
    for (const QPointF& advance : advances)
        line.advances.push_back(advance.x());
    return line;
}

QRawFont openFont(const FontFile& file, double size) {
    // Qt reads a file's first face only; the comparison needs the very face it shapes with.
    if (file.index != 0)
        throw std::runtime_error("the font is face " + std::to_string(file.index) + " of " +
                                 file.path + "; only a file's first face is supported");
    QRawFont font(QString::fromStdString(file.path), size, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("Qt cannot read the font " + file.path);
    return font;
}

} // namespace

ShapedDocument shapeOnA4Pages(const std::vector<std::string>& lines, const FontFile& file,
                              double size) {
    const QRawFont font = openFont(file, size);
    ShapedDocument document;
    document.font = file;
    document.fontSize = size;
    document.pageWidth = A4Width;
    document.pageHeight = A4Height;
    // At 12 pt lines sit 13.8 pt apart.
    const double lineHeight = size * LineSpacing;
    // The first baseline leaves room for the ascent below the top margin; the last keeps the
    // descent above the bottom margin.
    const double firstBaseline = Margin + font.ascent();
    const double lastBaseline = A4Height - Margin - font.descent();
    // Starting one point past the limit makes the first line open the first page, so empty input
    // yields no pages.
    double baseline = lastBaseline + 1;
    for (const std::string& text : lines) {
        if (baseline > lastBaseline) {
            document.pages.emplace_back();
            baseline = firstBaseline;
        }
        if (!text.empty()) {
            ShapedLine line = shapeLine(font, text);
            line.x = Margin;
            line.baseline = baseline;
            document.pages.back().lines.push_back(std::move(line));
        }
        baseline += lineHeight;
    }
    return document;
}

} // namespace cardpress::bench
