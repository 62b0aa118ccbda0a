#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cardpress::pdf {

class EmbeddedFont;

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const Color& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

// A glyph and where its origin stands, in points.
struct PlacedGlyph {
    std::uint32_t glyph = 0;
    double x = 0;
    double y = 0;
};

// What a page draws, as the operators of its content stream, in points from the page's bottom
// left. Text goes out by runs: glyphs are moved only where the font's own widths drift from
// where they were placed, and text objects and settings carry on for as long as they can.
class ContentStream {
public:
    void setFillColor(const Color& color);
    void setStrokeColor(const Color& color);
    void fillRect(double x, double y, double width, double height);
    void strokeRect(double x, double y, double width, double height, double lineWidth);

    // An outline filled with the non-zero winding rule.
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void fillPath();

    void showGlyphs(EmbeddedFont& font, double size, const std::vector<PlacedGlyph>& glyphs);
    // The named image stretched over the box.
    void drawImage(std::string_view name, double x, double y, double width, double height);

    // A part of the document's structure, numbered `mcid` on this page; `actualText` is what
    // its glyphs stand for when they do not say it themselves (empty when they stand for
    // none). Readers that follow the structure take its glyphs' text from here: one
    // sequence nested in another loses the rest of the outer one's text in some of them.
    void beginStructureContent(std::string_view tag, int mcid,
                               const std::optional<std::u16string_view>& actualText = {});
    // What follows is no content of the document (page numbers, rules).
    void beginArtifact();
    // The glyphs that follow stand for `text`; empty text when they stand for none. Only
    // outside the document's structure (in an artifact).
    void beginActualText(std::u16string_view text);
    // Ends what the last begin began.
    void endMarkedContent();

    // The operators so far; the stream starts afresh for the next page.
    std::string take();

private:
    void beginText();
    void endText();
    void setFont(const EmbeddedFont& font, double size);
    void setColor(Color& current, const Color& color, std::string_view operation);
    void appendPoint(double x, double y);
    void appendSegment(EmbeddedFont& font, double size, const PlacedGlyph* glyphs,
                       std::size_t count);

    std::string m_out;
    bool m_inText = false;
    // Where the current text line starts: Td moves from there.
    double m_lineX = 0;
    double m_lineY = 0;
    const EmbeddedFont* m_font = nullptr;
    double m_fontSize = 0;
    std::vector<bool> m_textSpans;
    Color m_fill;
    Color m_stroke;
    double m_lineWidth = 1;
};

} // namespace cardpress::pdf
