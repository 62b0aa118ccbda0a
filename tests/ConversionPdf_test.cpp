/*
 * Runs the three conversions end to end, from fixture vCards to PDF files, and checks what each
 * PDF holds: text in order, the number of images and the colour at each image's centre. Each test
 * gets a fresh harness built with the real document page loader; fixtures are added to it, listed
 * for the list and table conversions, and the conversion writes into the harness output folder.
 * The context fields producedPdfs and claimedPdfs keep the file naming state between conversions,
 * and one test resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConversionHarness.h"
#include "PdfProbe.h"
#include "Sandbox.h"
#include "browser/DocumentPageLoader.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"

using namespace cardpress;

// From vCard files to PDF files through the real page loader and PDF writer, read back
// with poppler.

namespace fs = std::filesystem;
using testing_support::appearInOrder;
using testing_support::ConversionHarness;
using testing_support::pdfImageCentreColours;
using testing_support::pdfImages;
using testing_support::pdfText;

namespace {

const std::string AnnCard = "contact-ann-lee-2.1-jpeg-photo.vcf";
const std::string BoCard = "contact-bo-chen-3.0-grouped-photo.vcf";
const std::string MarkupCard = "contact-markup-in-values.vcf";
const std::string AccentCard = "contact-utf8-accented-name.vcf";

// Ann's labels and values in the order the block writes them; her two phones and two emails show
// as "; "-joined lists.
const std::vector<std::string> AnnInOrder = {"Display Name: Ann Lee",
                                             "Nickname: Annie",
                                             "Organization: Lee & Partners",
                                             "Home City: Springfield",
                                             "Business City: Chicago",
                                             "Home Phones: +1 555 0100; +1 555 0101",
                                             "Business Fax: +1 555 0300",
                                             "Email(s): ann@example.com; ann.lee@work.example",
                                             "Website(s): https://lee.example:8443/ann"};

// The fixtures' photos are plain blue (#1060d0) and plain red (#d03010).
bool isBlueish(const std::string& colour) {
    // colour is "#rrggbb": the two hex digits after "#" are red and the last two are blue, so
    // #1060d0 gives red 16 and blue 208 and counts as blue.
    const int red = std::stoi(colour.substr(1, 2), nullptr, 16);
    const int blue = std::stoi(colour.substr(5, 2), nullptr, 16);
    return blue > 150 && red < 80;
}

bool isReddish(const std::string& colour) {
    const int red = std::stoi(colour.substr(1, 2), nullptr, 16);
    const int blue = std::stoi(colour.substr(5, 2), nullptr, 16);
    // #d03010 gives red 208 and blue 16, which passes here and fails isBlueish, so the two photos
    // cannot be mistaken for each other.
    return red > 150 && blue < 80;
}

// Each test builds its own fixture, so output files and naming state do not carry over between
// tests.
struct EndToEnd : ::testing::Test {
    ConversionHarness h{cardpress::makeDocumentPageLoader};
};

} // namespace

TEST_F(EndToEnd, OneContactToItsOwnPdfWithPhoto) {
    conversion::convertEachContact(h.context, h.addFixture(AnnCard));
    // The PDF takes the contact's display name, not the source file's name.
    const std::string pdf = h.outDir + "/Ann Lee.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(appearInOrder(pdfText(pdf), AnnInOrder)) << pdfText(pdf);
    EXPECT_EQ(pdfImages(pdf).size(), 1u);
    EXPECT_TRUE(isBlueish(pdfImageCentreColours(pdf).at(0)));
    // A clean run shows no dialog.
    EXPECT_TRUE(h.dialogs.records().empty());
}

TEST_F(EndToEnd, ManyContactsOnOneListPdfEachWithItsOwnPhoto) {
    // Ann's and Bo's cards share the file name "card.vcf" and differ only in the second argument,
    // so each block must still pick up the photo of its own card.
    h.list(h.addFixture(AnnCard, "left", "card.vcf"));
    h.list(h.addFixture(MarkupCard));
    h.list(h.addFixture(BoCard, "right", "card.vcf"));
    conversion::convertToList(h.context, "");
    const std::string pdf = h.outDir + "/contacts.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = pdfText(pdf);
    // Markup in values must come out as literal text in the PDF, which shows it was escaped, not
    // rendered.
    EXPECT_TRUE(
        appearInOrder(text, {"Display Name: Ann Lee", "Email(s): ann@example.com",
                             "Display Name: Eve <b>Bold</b>", "Organization: Tom's \"Shop\" & Co",
                             "Display Name: Bo Chen", "Organization: Chen Logistics;Freight",
                             "Mobile No: +44 7700 900001"}))
        << text;
    // Ann's photo is blue, Bo's red: each block shows its own.
    ASSERT_EQ(pdfImages(pdf).size(), 2u);
    const auto colours = pdfImageCentreColours(pdf);
    EXPECT_TRUE(isBlueish(colours.at(0))) << colours.at(0);
    EXPECT_TRUE(isReddish(colours.at(1))) << colours.at(1);
}

TEST_F(EndToEnd, TableLayoutHasLabelsOnceAndNoImages) {
    // Only the names and emails boxes are ticked, so no organization column may appear.
    h.view.names = true;
    h.view.emails = true;
    h.list(h.addFixture(AnnCard));
    h.list(h.addFixture(BoCard));
    conversion::convertToTable(h.context, "");
    const std::string pdf = h.outDir + "/contacts.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = testing_support::pdfLayoutText(pdf);
    // The header labels must come first and only once, followed by each contact's values.
    EXPECT_TRUE(appearInOrder(text, {"Display Name:", "Email(s):", "Ann Lee", "Annie",
                                     "ann@example.com", "Bo Chen", "bo@chen.example"}))
        << text;
    EXPECT_EQ(text.find("Organization"), std::string::npos);
    EXPECT_TRUE(pdfImages(pdf).empty());
}

// A file of that name that Cardpress did not make stays; the PDF an earlier run made is
// replaced, and the wait for it ends at once, yet what is found is the new file.
TEST_F(EndToEnd, PdfLeftFromAnEarlierRunIsReplacedAndAUsersFileStays) {
    // This file holds no PDF content and no conversion produced it, so it must not be overwritten.
    testing_support::writeFileBytes(h.outDir + "/Bo Chen.pdf", "not a PDF, the user's");
    conversion::convertEachContact(h.context, h.addFixture(BoCard));
    // The clash with the user's file moves the output to the " (2)" name.
    const std::string written = h.outDir + "/Bo Chen (2).pdf";
    ASSERT_EQ(h.context.producedPdfs, std::vector<std::string>{written});

    // Clearing the claims and the produced list begins a fresh run, for which "Bo Chen (2).pdf" is
    // a file left by the earlier run; the fresh run must write to that same path.
    h.context.claimedPdfs = conversion::PathClaims();
    h.context.producedPdfs.clear();
    conversion::convertEachContact(h.context, h.addFixture(BoCard, "again"));
    EXPECT_EQ(h.context.producedPdfs, std::vector<std::string>{written});
    EXPECT_TRUE(appearInOrder(pdfText(written), {"Display Name: Bo Chen"}));
    EXPECT_EQ(testing_support::readFileBytes(h.outDir + "/Bo Chen.pdf"), "not a PDF, the user's");
}

TEST_F(EndToEnd, SameContactTwiceGivesTwoPdfs) {
    // Within one context the first PDF keeps its claim, so the second conversion of the same
    // contact must write the " (2)" file instead of overwriting it.
    conversion::convertEachContact(h.context, h.addFixture(BoCard, "a"));
    conversion::convertEachContact(h.context, h.addFixture(BoCard, "b"));
    EXPECT_TRUE(appearInOrder(pdfText(h.outDir + "/Bo Chen.pdf"), {"Bo Chen"}));
    EXPECT_TRUE(appearInOrder(pdfText(h.outDir + "/Bo Chen (2).pdf"), {"Bo Chen"}));
}

TEST_F(EndToEnd, AccentedNameShowsInFullAndNamesTheFile) {
    conversion::convertEachContact(h.context, h.addFixture(AccentCard));
    const std::string pdf = h.outDir + "/Zo\xC3\xAB M\xC3\xBCller.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    // Both the file name and the display name must keep the accented letters whole.
    EXPECT_TRUE(appearInOrder(pdfText(pdf), {"Display Name: Zo\xC3\xAB M\xC3\xBCller"}));
}

// A source whose name holds "#" still gets its photo onto the page.
TEST_F(EndToEnd, PhotoNamedWithAddressCharactersStillLoads) {
    // The source is copied under a name holding "#", "%" and "?"; the photo must still load, so
    // the PDF must hold exactly one image.
    conversion::convertEachContact(h.context, h.addFixture(AnnCard, "in", "Ann #1 100%?.vcf"));
    EXPECT_EQ(pdfImages(h.outDir + "/Ann Lee.pdf").size(), 1u);
}
