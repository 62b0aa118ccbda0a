#include "PageParser.h"
#include "PageRenderer.h"
#include "browser/PageCanvas.h"
#include "browser/PagePaper.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cardpress;

namespace {

// A canvas that notes the document's structure as the pages draw it: "Section", "/Section"
// and so on, bookmarks as "bookmark <title> page <n>", figures with their descriptions, and
// what is drawn outside the content as "artifact".
class StructureCanvas final : public PageCanvas {
public:
    void setScale(qreal) override {}
    void drawGlyphs(const QPointF&, const QGlyphRun&, const std::optional<QString>&) override {}
    void drawPicture(const QRectF&, const PagePicture&) override {}
    void fillRect(const QRectF&, const QColor&) override {}
    void strokeRect(const QRectF&, const QColor&, qreal) override {}
    void newPage() override { ++m_page; }
    void beginPart(PagePart part, const QString& description) override {
        m_open.push_back(part);
        note(nameOf(part) + (description.isEmpty() ? "" : " " + description.toStdString()));
    }
    void endPart() override {
        note("/" + nameOf(m_open.back()));
        m_open.pop_back();
    }
    void beginArtifact() override { note("artifact"); }
    void endArtifact() override {}
    void addBookmark(const QString& title, qreal) override {
        note("bookmark " + title.toStdString() + " page " + std::to_string(m_page));
    }

    std::vector<std::string> notes;

private:
    static std::string nameOf(PagePart part) {
        switch (part) {
        case PagePart::Section:
            return "Section";
        case PagePart::Heading:
            return "Heading";
        case PagePart::Paragraph:
            return "Paragraph";
        case PagePart::Figure:
            return "Figure";
        case PagePart::Table:
            return "Table";
        case PagePart::TableRow:
            return "Row";
        case PagePart::HeaderCell:
            return "HeaderCell";
        case PagePart::Cell:
            return "Cell";
        }
        return {};
    }
    void note(const std::string& what) { notes.push_back(what); }

    std::vector<PagePart> m_open;
    int m_page = 1;
};

std::vector<std::string> structureOf(const std::string& html) {
    const PageDocument document = parsePage(QString::fromStdString(html));
    PagePaper paper(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                    1200);
    PageRenderer renderer(document);
    renderer.layOut(paper);
    StructureCanvas canvas;
    renderer.paint(canvas, paper);
    return canvas.notes;
}

} // namespace

// A contact's named block is a section its bookmark leads to: the photo a figure described
// by the name, the line that shows the name its heading, the other lines paragraphs. A
// blank line is no paragraph, and the rule between contacts is no content.
TEST(PageStructure, ANamedBlockIsASectionWithItsNameLineAsHeading) {
    const std::vector<std::string> expected = {"Section",
                                               "bookmark Ann Lee page 1",
                                               "Figure Photo of Ann Lee",
                                               "/Figure",
                                               "Heading",
                                               "/Heading",
                                               "Paragraph",
                                               "/Paragraph",
                                               "/Section",
                                               "artifact",
                                               "Paragraph",
                                               "/Paragraph"};
    EXPECT_EQ(structureOf("<html><body><div style='break-inside:avoid' aria-label='Ann Lee'>"
                          "<img src='/missing.jpg'><br>Display Name: Ann Lee<br>"
                          "Email(s): ann@example.com<br><br></div><hr>after<br></body></html>"),
              expected);
}

// Without the name shown (its group left out), the section has no heading.
TEST(PageStructure, ASectionWhoseNameIsNotShownHasNoHeading) {
    const std::vector<std::string> expected = {"Section", "bookmark Bo Chen page 1", "Paragraph",
                                               "/Paragraph", "/Section"};
    EXPECT_EQ(structureOf("<div style='break-inside:avoid' aria-label='Bo Chen'>"
                          "Email(s): bo@chen.example<br></div>"),
              expected);
}

// The table's header row is of header cells, each named row a bookmark, every cell a cell
// (an empty one too).
TEST(PageStructure, ATableIsRowsOfCellsUnderItsHeaderRow) {
    const std::vector<std::string> expected = {
        "Table",      "Row",         "HeaderCell", "/HeaderCell",
        "HeaderCell", "/HeaderCell", "/Row",       "bookmark Ann Lee page 1",
        "Row",        "Cell",        "/Cell",      "Cell",
        "/Cell",      "/Row",        "Row",        "Cell",
        "/Cell",      "Cell",        "/Cell",      "/Row",
        "/Table"};
    EXPECT_EQ(structureOf("<table><tr><th>Display Name: </th><th>Email(s): </th></tr>"
                          "<tr aria-label='Ann Lee'><td>Ann Lee</td><td>ann@example.com</td></tr>"
                          "<tr><td>unnamed</td><td></td></tr></table>"),
              expected);
}

// Page numbers are no content, and each page's bookmark names its page.
TEST(PageStructure, PageNumbersAreArtifactsAndBookmarksNameTheirPages) {
    std::string html;
    for (int i = 0; i < 60; ++i)
        html += "<div style='break-inside:avoid' aria-label='C" + std::to_string(i) +
                "'>Display Name: C" + std::to_string(i) +
                "<br>a<br>b<br>c<br>d<br>e<br>f<br>g<br>h<br></div>";
    const std::vector<std::string> notes = structureOf(html);
    const auto count = [&](const std::string& what) {
        return std::count(notes.begin(), notes.end(), what);
    };
    EXPECT_GE(count("artifact"), 2);
    EXPECT_EQ(count("bookmark C0 page 1"), 1);
    EXPECT_EQ(count("bookmark C59 page 1"), 0);
    EXPECT_EQ(count("Section"), 60);
}
