/*
 * Checks that the list, table and per-contact conversions produce PDFs that readers can navigate.
 * The fixture writes two vCards into the harness folder and lists them, Ann with a small JPEG
 * photo and Bo without one. Each test runs one conversion into the harness output folder and
 * checks the result with expectReadable. It then checks poppler's structure text, whose tags and
 * texts must appear in the order given. The harness is built with the document page loader
 * factory, so each conversion prints through that loader.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <string>
#include <vector>

#include "ConversionHarness.h"
#include "FileBytes.h"
#include "PdfInfo.h"
#include "PdfLinks.h"
#include "PdfProbe.h"
#include "PopplerTool.h"
#include "browser/DocumentPageLoader.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"

using namespace cardpress;

// Every PDF can be navigated and read aloud: a bookmark per contact, a structure that readers
// follow in reading order, the document's language and its metadata, described photos, and
// page numbers left out of the reading.

using testing_support::ConversionHarness;
using Texts = std::vector<std::string>;

namespace {

std::string card(const std::string& family, const std::string& given,
                 const std::string& extra = {}) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + family + ";" + given + "\r\nFN:" + given + " " +
           family + "\r\nEMAIL:" + given + "@example.com\r\n" + extra + "END:VCARD\r\n";
}

std::string photoLine() {
    // A 40x40 solid blue picture, saved as JPEG into memory and base64-encoded into one PHOTO line
    // that ends in CRLF, as card's `extra` needs.
    QImage photo(40, 40, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    return "PHOTO;ENCODING=b;TYPE=JPEG:" + jpeg.toBase64().toStdString() + "\r\n";
}

std::string structureText(const std::string& pdf) {
    // pdfinfo -struct-text prints the tagged structure tree together with its text, which is where
    // tag order and reading order are checked.
    return testing_support::popplerOutput("pdfinfo", {"-struct-text", QString::fromStdString(pdf)});
}

class NavigablePdf : public ::testing::Test {
protected:
    // Ann is listed before Bo, and tests that add more contacts list them after these two; the
    // expected outline order follows listing order.
    NavigablePdf() : h{cardpress::makeDocumentPageLoader} {
        add("ann.vcf", card("Lee", "Ann", photoLine()));
        add("bo.vcf", card("Chen", "Bo"));
    }

    // Each file is written into the harness folder and then listed, so calls to add fix the order
    // of the contacts in the run.
    void add(const std::string& name, const std::string& text) {
        const std::string path = h.dir + "/" + name;
        testing_support::writeFileBytes(path, text);
        h.list(path);
    }

    // What every PDF of the program has: sound, tagged, in English, its metadata naming it and
    // the program.
    void expectReadable(const std::string& pdf, const std::string& title) {
        // An empty report means qpdf found no problem in the file's structure.
        EXPECT_EQ(testing_support::qpdfProblems(pdf), "");
        const testing_support::PdfNavigation navigation = testing_support::pdfNavigation(pdf);
        EXPECT_TRUE(navigation.tagged);
        EXPECT_EQ(navigation.language, "en");
        // The title must appear as the x-default entry of the XMP metadata; the whole metadata is
        // printed on failure.
        EXPECT_NE(navigation.metadata.find("<rdf:li xml:lang=\"x-default\">" + title + "</rdf:li>"),
                  std::string::npos)
            << navigation.metadata;
        EXPECT_NE(navigation.metadata.find("<xmp:CreatorTool>cardpress "), std::string::npos)
            << navigation.metadata;
        // The document information title must agree with the XMP title.
        EXPECT_EQ(testing_support::pdfInfo(pdf).title, title);
    }

    ConversionHarness h;
};

} // namespace

TEST_F(NavigablePdf, TheListHasABookmarkAndASectionPerContactInReadingOrder) {
    add("cy.vcf", card("Sato", "Cy"));
    add("di.vcf", card("Mora", "Di"));
    // With four contacts listed, the outline holds one bookmark per contact in listing order. Only
    // Ann carries a photo, so exactly one figure description is expected.
    conversion::convertToList(h.context, "");
    const std::string pdf = h.outDir + "/contacts.pdf";
    expectReadable(pdf, "Contacts");
    const testing_support::PdfNavigation navigation = testing_support::pdfNavigation(pdf);
    EXPECT_EQ(navigation.outline, (Texts{"Ann Lee", "Bo Chen", "Cy Sato", "Di Mora"}));
    EXPECT_EQ(navigation.figureDescriptions, Texts{"Photo of Ann Lee"});
    const std::string reading = structureText(pdf);
    // Within Ann's section the photo's Figure comes before the H1 heading, and the labelled lines
    // follow. Bo's section then starts a new Sect. Only some later texts are sampled.
    EXPECT_TRUE(testing_support::appearInOrder(
        reading, {"Sect", "Figure", "H1", "Display Name: Ann Lee", "P", "Last Name: Lee",
                  "Email(s): Ann@example.com", "Sect", "H1", "Display Name: Bo Chen",
                  "Email(s): Bo@example.com", "Display Name: Di Mora"}))
        << reading;
    // The page numbers print, and are no part of the reading.
    const int pages = testing_support::pdfInfo(pdf).pages;
    ASSERT_GT(pages, 1);
    // The page number is expected in the form "1/N", where N is the page count, found in the page
    // text.
    const std::string firstPageNumber = "1/" + std::to_string(pages);
    EXPECT_NE(testing_support::pdfText(pdf).find(firstPageNumber), std::string::npos);
    std::string readingWithoutBlanks = reading;
    // Blanks are removed so that a spaced form such as "1 / N" in the structure text would also be
    // caught.
    std::erase(readingWithoutBlanks, ' ');
    EXPECT_EQ(readingWithoutBlanks.find(firstPageNumber), std::string::npos) << reading;
}

TEST_F(NavigablePdf, TheTableIsATableWhoseHeaderCellsHeadTheirColumns) {
    // Turning on the email column gives the table an "Email(s):" header cell. The header scopes
    // must be exactly one /Column entry.
    h.view.emails = true;
    conversion::convertToTable(h.context, "");
    const std::string pdf = h.outDir + "/contacts.pdf";
    expectReadable(pdf, "Contacts");
    const testing_support::PdfNavigation navigation = testing_support::pdfNavigation(pdf);
    EXPECT_EQ(navigation.outline, (Texts{"Ann Lee", "Bo Chen"}));
    EXPECT_EQ(navigation.headerScopes, Texts{"/Column"});
    const std::string reading = structureText(pdf);
    EXPECT_TRUE(
        testing_support::appearInOrder(reading, {"Table", "TR", "TH", "Email(s):", "TR", "TD",
                                                 "Ann@example.com", "TR", "TD", "Bo@example.com"}))
        << reading;
}

TEST_F(NavigablePdf, EachContactsPdfIsTitledWithItsNameAndDescribesItsPhoto) {
    // Only ann.vcf is converted, and its PDF is named and titled after the contact's display name.
    conversion::convertEachContact(h.context, h.dir + "/ann.vcf");
    const std::string pdf = h.outDir + "/Ann Lee.pdf";
    expectReadable(pdf, "Ann Lee");
    EXPECT_EQ(testing_support::pdfNavigation(pdf).figureDescriptions, Texts{"Photo of Ann Lee"});
    EXPECT_TRUE(testing_support::appearInOrder(structureText(pdf),
                                               {"Sect", "H1", "Display Name: Ann Lee"}));
}
