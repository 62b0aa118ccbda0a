#pragma once

#include <QByteArray>
#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

namespace cardpress {

// A picture as it is printed: its pixels, and the JPEG file they were read from when that
// file is to go into a PDF as it is (it prints no larger than its box needs).
struct PagePicture {
    QImage image;
    QByteArray jpeg;
};

// What a part of the pages is to readers that follow the document's structure (a screen
// reader): parts nest as a document's do, a contact's section holding its heading, its
// paragraphs and its photo, a table its rows and a row its cells.
enum class PagePart { Section, Heading, Paragraph, Figure, Table, TableRow, HeaderCell, Cell };

// Where a print job draws its pages: the PDF writer's file, or a system printer. Coordinates
// are the paper's pixels (PagePaper::dpi) from the top left of its paintable area, times the
// scale set last.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    // Drawing from now on is scaled by this factor (1 draws at the paper's own size).
    virtual void setScale(qreal scale) = 0;

    // Draws the glyph run with its glyphs placed from `origin`. `text` is what readers of the
    // printed file take the run for: nullopt when its glyphs say it themselves, empty text
    // when the run adds no text, else the text it stands for. A run that stands for text
    // and has glyphs that draw nothing is kept where it stands, so that readers still find
    // its text there.
    virtual void drawGlyphs(const QPointF& origin, const QGlyphRun& run,
                            const std::optional<QString>& text) = 0;
    virtual void drawPicture(const QRectF& target, const PagePicture& picture) = 0;
    virtual void fillRect(const QRectF& rect, const QColor& color) = 0;
    // The rectangle's outline, its line `width` wide centred on the edges.
    virtual void strokeRect(const QRectF& rect, const QColor& color, qreal width) = 0;

    // Ends the page and begins the next.
    virtual void newPage() = 0;

    // What is drawn from here to the matching endPart() is this part of the document; a
    // figure's `description` is what readers say in its place. Paper has no structure: a
    // printer's canvas ignores these, as it ignores links and bookmarks.
    virtual void beginPart(PagePart /*part*/, const QString& /*description*/ = {}) {}
    virtual void endPart() {}
    // What is drawn from here to endArtifact() is not part of the document's content (page
    // numbers, rules): readers pass over it. Parts open at the start go on after the end as
    // new parts of the same kinds, as a browser's printed table starts afresh on each page.
    virtual void beginArtifact() {}
    virtual void endArtifact() {}
    // The area (in the coordinates drawn in) opens the address when clicked.
    virtual void addLink(const QRectF& /*area*/, const QString& /*address*/) {}
    // A bookmark to the current page at the height `y`, in the document's outline.
    virtual void addBookmark(const QString& /*title*/, qreal /*y*/) {}
};

} // namespace cardpress
