/*
 * Writes the shaped document with the program's pdf::Document, streaming its bytes straight into a
 * binary file. The font is embedded once; then each page's lines are added to one ContentStream as
 * positioned glyph runs, the page is added with the taken content, and finish completes the file.
 */
#include "ProgramPdf.h"

#include "pdf/ContentStream.h"
#include "pdf/Document.h"

#include <fstream>
#include <stdexcept>

namespace cardpress::bench {

namespace {

// The line's glyphs placed from its start by their advances, in points from the page's bottom.
std::vector<pdf::PlacedGlyph> placedGlyphs(const ShapedLine& line, double pageHeight) {
    std::vector<pdf::PlacedGlyph> glyphs;
    glyphs.reserve(line.glyphs.size());
    double x = line.x;
    for (std::size_t i = 0; i < line.glyphs.size(); ++i) {
        // x starts at the line's left edge and grows by each advance; y flips the top-down
        // baseline, so baseline 100 on an 841.89 pt page gives 741.89.
        glyphs.push_back({line.glyphs[i], x, pageHeight - line.baseline});
        x += line.advances[i];
    }
    return glyphs;
}

} // namespace

void writeWithProgram(const ShapedDocument& document, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    pdf::Document pdf({"Contacts", {}, "bench", "en", {}}, document.pageWidth, document.pageHeight,
                      [&file](std::string_view bytes) {
                          // The sink reports whether the stream write succeeded, so a failed write
                          // reaches the writer.
                          return static_cast<bool>(
                              file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
                      });
    pdf::EmbeddedFont* font =
        pdf.font(document.font.path, static_cast<unsigned>(document.font.index));
    // A null font means the file could not be read.
    if (!font)
        throw std::runtime_error("the writer cannot read " + document.font.path);
    pdf::ContentStream content;
    for (const ShapedPage& page : document.pages) {
        for (const ShapedLine& line : page.lines)
            content.showGlyphs(*font, document.fontSize, placedGlyphs(line, document.pageHeight));
        pdf.addPage(content.take(), {});
    }
    pdf.finish();
}

} // namespace cardpress::bench
