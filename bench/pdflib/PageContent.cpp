#include "PageContent.h"

#include "GlyphWidths.h"
#include "PdfNumbers.h"

#include <cmath>

namespace cardpress::bench {

namespace {

// How far (thousandths of an em) a glyph may sit from its shaped place before the line
// moves it back: 0.024 pt at 12 pt. Qt gives advances in 64ths of a pixel, so the font's own
// widths drift from them by about a thousandth per glyph, and correcting every glyph would
// double the stream.
constexpr double PositionTolerance = 2;

void appendLineText(std::string& out, const ShapedLine& line, double fontSize,
                    GlyphWidths& widths) {
    std::string run = "[<";
    bool adjusted = false;
    // Where the PDF's pen stands, less where the shaped line puts it.
    double drift = 0;
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        appendGlyphHex(run, line.glyphs[i]);
        drift += widths.widthOf(line.glyphs[i]) - line.advances[i] * 1000.0 / fontSize;
        if (std::abs(drift) >= PositionTolerance && i + 1 < line.glyphs.size()) {
            // A TJ number moves the pen back by that many thousandths.
            const double adjustment = std::round(drift);
            drift -= adjustment;
            run += '>';
            appendPdfNumber(run, adjustment);
            run += '<';
            adjusted = true;
        }
    }
    if (adjusted) {
        out += run;
        out += ">]TJ\n";
    } else {
        out.append(run, 1);
        out += ">Tj\n";
    }
}

} // namespace

std::string pageContent(const ShapedPage& page, const ShapedDocument& document,
                        GlyphWidths& widths) {
    std::string out = "BT\n/F1 ";
    appendPdfNumber(out, document.fontSize);
    out += " Tf\n";
    // Td moves from the previous line's start; the text object starts at the page's origin.
    double x = 0;
    double y = 0;
    for (const ShapedLine& line : page.lines) {
        const double lineY = document.pageHeight - line.baseline;
        appendPdfNumber(out, line.x - x);
        out += ' ';
        appendPdfNumber(out, lineY - y);
        out += " Td\n";
        x = line.x;
        y = lineY;
        appendLineText(out, line, document.fontSize, widths);
    }
    out += "ET\n";
    return out;
}

} // namespace cardpress::bench
