#include "ContentStream.h"

#include "EmbeddedFont.h"
#include "PdfSyntax.h"

#include <cmath>

namespace cardpress::pdf {

namespace {

// How far (thousandths of an em) a glyph may stand from its place before the run moves it
// back: 0.024 pt at 12 pt. The font's own widths drift from the shaped advances by about a
// thousandth per glyph, and moving every glyph would double the stream.
constexpr double PositionTolerance = 2;

// Glyphs of one run whose baselines differ by less than this (points) share a line.
constexpr double SameBaseline = 0.0005;

void appendNumbers(std::string& out, std::initializer_list<double> values) {
    for (double value : values) {
        appendPdfNumber(out, value);
        out += ' ';
    }
}

} // namespace

void ContentStream::setFillColor(const Color& color) {
    setColor(m_fill, color, "rg\n");
}

void ContentStream::setStrokeColor(const Color& color) {
    setColor(m_stroke, color, "RG\n");
}

// Sets a colour only when it changes: the graphics state keeps it.
void ContentStream::setColor(Color& current, const Color& color, std::string_view operation) {
    if (color == current)
        return;
    current = color;
    appendNumbers(m_out, {color.red, color.green, color.blue});
    m_out += operation;
}

void ContentStream::fillRect(double x, double y, double width, double height) {
    endText();
    appendNumbers(m_out, {x, y, width, height});
    m_out += "re f\n";
}

void ContentStream::strokeRect(double x, double y, double width, double height, double lineWidth) {
    endText();
    if (lineWidth != m_lineWidth) {
        m_lineWidth = lineWidth;
        appendNumbers(m_out, {lineWidth});
        m_out += "w\n";
    }
    appendNumbers(m_out, {x, y, width, height});
    m_out += "re S\n";
}

void ContentStream::appendPoint(double x, double y) {
    appendNumbers(m_out, {x, y});
}

void ContentStream::moveTo(double x, double y) {
    endText();
    appendPoint(x, y);
    m_out += "m\n";
}

void ContentStream::lineTo(double x, double y) {
    appendPoint(x, y);
    m_out += "l\n";
}

void ContentStream::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    appendNumbers(m_out, {x1, y1, x2, y2, x3, y3});
    m_out += "c\n";
}

void ContentStream::fillPath() {
    m_out += "f\n";
}

void ContentStream::beginText() {
    if (m_inText)
        return;
    m_out += "BT\n";
    m_inText = true;
    m_lineX = 0;
    m_lineY = 0;
}

void ContentStream::endText() {
    if (!m_inText)
        return;
    m_out += "ET\n";
    m_inText = false;
}

void ContentStream::setFont(const EmbeddedFont& font, double size) {
    if (&font == m_font && size == m_fontSize)
        return;
    m_font = &font;
    m_fontSize = size;
    m_out += font.resourceName();
    m_out += ' ';
    appendNumbers(m_out, {size});
    m_out += "Tf\n";
}

void ContentStream::showGlyphs(EmbeddedFont& font, double size,
                               const std::vector<PlacedGlyph>& glyphs) {
    if (glyphs.empty())
        return;
    beginText();
    setFont(font, size);
    // A run whose glyphs leave the baseline (marks set above or below) goes out in pieces, each
    // on its own line.
    std::size_t start = 0;
    for (std::size_t i = 1; i <= glyphs.size(); ++i)
        if (i == glyphs.size() || std::abs(glyphs[i].y - glyphs[start].y) > SameBaseline) {
            appendSegment(font, size, glyphs.data() + start, i - start);
            start = i;
        }
}

void ContentStream::appendSegment(EmbeddedFont& font, double size, const PlacedGlyph* glyphs,
                                  std::size_t count) {
    appendNumbers(m_out, {glyphs[0].x - m_lineX, glyphs[0].y - m_lineY});
    m_out += "Td\n";
    m_lineX = glyphs[0].x;
    m_lineY = glyphs[0].y;
    std::string run = "[<";
    bool moved = false;
    // Where the reader's pen stands after each glyph, less where the next glyph was placed,
    // in thousandths of an em.
    double pen = glyphs[0].x;
    for (std::size_t i = 0; i < count; ++i) {
        appendGlyphHex(run, glyphs[i].glyph);
        pen += font.use(glyphs[i].glyph) * size / 1000;
        if (i + 1 == count)
            break;
        const double drift = (pen - glyphs[i + 1].x) * 1000 / size;
        if (std::abs(drift) >= PositionTolerance) {
            // A TJ number moves the pen back by that many thousandths.
            const double adjustment = std::round(drift);
            pen -= adjustment * size / 1000;
            run += '>';
            appendPdfNumber(run, adjustment);
            run += '<';
            moved = true;
        }
    }
    if (moved) {
        m_out += run;
        m_out += ">]TJ\n";
    } else {
        m_out.append(run, 1);
        m_out += ">Tj\n";
    }
}

void ContentStream::drawImage(std::string_view name, double x, double y, double width,
                              double height) {
    endText();
    m_out += "q ";
    appendNumbers(m_out, {width, 0, 0, height, x, y});
    m_out += "cm ";
    m_out += name;
    m_out += " Do Q\n";
}

void ContentStream::beginStructureContent(std::string_view tag, int mcid,
                                          const std::optional<std::u16string_view>& actualText) {
    endText();
    m_out += '/';
    m_out += tag;
    m_out += " <</MCID " + std::to_string(mcid);
    if (actualText) {
        m_out += " /ActualText ";
        appendTextString(m_out, *actualText);
    }
    m_out += ">> BDC\n";
    m_textSpans.push_back(false);
}

void ContentStream::beginArtifact() {
    endText();
    m_out += "/Artifact BMC\n";
    m_textSpans.push_back(false);
}

void ContentStream::beginActualText(std::u16string_view text) {
    beginText();
    m_out += "/Span <</ActualText ";
    appendTextString(m_out, text);
    m_out += ">> BDC\n";
    m_textSpans.push_back(true);
}

void ContentStream::endMarkedContent() {
    if (m_textSpans.empty())
        return;
    if (!m_textSpans.back())
        endText();
    m_textSpans.pop_back();
    m_out += "EMC\n";
}

std::string ContentStream::take() {
    while (!m_textSpans.empty())
        endMarkedContent();
    endText();
    std::string content = std::move(m_out);
    *this = ContentStream();
    return content;
}

} // namespace cardpress::pdf
