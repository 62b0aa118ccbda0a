/*
 * Tests the three conversion routines directly through ConversionHarness: one contact per PDF, all
 * listed files as one page of blocks, and all listed files as a table. Each test adds VCF fixtures
 * and calls a routine with the harness context. It then checks the HTML page handed to the
 * recorder, the PDF paths written, the photos extracted into the private folder and the dialogs
 * shown. Tick boxes on the harness view limit which field groups print. h.progress and
 * h.onProgress expose each file's share while a list or table is built. Expected pages are
 * assembled from the helpers below, so the markup must match byte for byte, including the "\r\n"
 * line ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ConversionHarness.h"
#include "RunTempPath.h"
#include "Sandbox.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"
#include "conversion/Page.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"
#include "platform/TempFolder.h"

using namespace cardpress;

namespace fs = std::filesystem;
using testing_support::ConversionHarness;
using testing_support::privatePath;
using testing_support::readFileBytes;

namespace {

const std::string AnnCard = "contact-ann-lee-2.1-jpeg-photo.vcf";
const std::string BoCard = "contact-bo-chen-3.0-grouped-photo.vcf";
const std::string MarkupCard = "contact-markup-in-values.vcf";
const std::string EmptyCard = "contact-empty-card.vcf";

// A page's opening, titled as the PDF will be.
std::string prologue(const std::string& title) {
    // The title is inserted as given, so a test whose name has markup passes an already escaped
    // title.
    return "<html><head><title>" + title + "</title></head><body>\r\n";
}

// A contact's block, marked to be kept on one page and named after the contact.
std::string keptBlock(const std::string& block, const std::string& name) {
    // aria-label carries the contact's name. A card without names gives aria-label=''.
    return "<div style='break-inside:avoid' aria-label='" + name + "'>" + block + "</div>";
}

std::string imageLine(const std::string& photoPath) {
    return "<img style='width:100px;height:100px' src='file://" + photoPath + "'><br>";
}

// Ann's full block, one line per field in print order, 28 lines in all. An empty field still
// prints its label ("Home Address 2: "), "&" becomes "&amp;", and several phones or emails become
// separate links joined by "; ".
const std::string AnnLines = "Display Name: Ann Lee<br>\r\n"
                             "Last Name: Lee<br>\r\n"
                             "First Name: Ann<br>\r\n"
                             "Nickname: Annie<br>\r\n"
                             "Birthday: 1985-04-12<br>\r\n"
                             "Organization: Lee &amp; Partners<br>\r\n"
                             "Role: Design<br>\r\n"
                             "Title: Chief Engineer<br>\r\n"
                             "Home Address 1: 12 Elm Street<br>\r\n"
                             "Home Address 2: <br>\r\n"
                             "Home State: IL<br>\r\n"
                             "Home City: Springfield<br>\r\n"
                             "Home Country: USA<br>\r\n"
                             "Home Postal: 62701<br>\r\n"
                             "Business Address 1: Suite 5<br>\r\n"
                             "Business Address 2: 1 Main St<br>\r\n"
                             "Business State: IL<br>\r\n"
                             "Business City: Chicago<br>\r\n"
                             "Business Country: USA<br>\r\n"
                             "Business Postal: 60601<br>\r\n"
                             "Home Phones: <a href='tel:+15550100'>+1 555 0100</a>; "
                             "<a href='tel:+15550101'>+1 555 0101</a><br>\r\n"
                             "Home Fax: <a href='tel:+15550300'>+1 555 0300</a><br>\r\n"
                             "Business Phones: <a href='tel:+15550200'>+1 555 0200</a><br>\r\n"
                             "Business Fax: <a href='tel:+15550300'>+1 555 0300</a><br>\r\n"
                             "Mobile No: <a href='tel:+15550400'>+1 555 0400</a><br>\r\n"
                             "Pager: <a href='tel:+15550500'>+1 555 0500</a><br>\r\n"
                             "Email(s): <a href='mailto:ann@example.com'>ann@example.com</a>; "
                             "<a href='mailto:ann.lee@work.example'>"
                             "ann.lee@work.example</a><br>\r\n"
                             "Website(s): <a href='https://lee.example:8443/ann'>"
                             "https://lee.example:8443/ann</a><br>\r\n";

std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    // The next search starts at at + 1, so overlapping matches count: "aa" in "aaa" gives 2.
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// ---- One VCF to one PDF ----

TEST(ConvertEachContact, WritesTheContactsPageWithPhotoAndPrintsItToANamedPdf) {
    ConversionHarness h;
    const std::string source = h.addFixture(AnnCard, "in", "a1.vcf");
    // The source is renamed a1.vcf. The extracted photo is named after the source file (a1.jpg),
    // while the PDF is named after the display name.
    conversion::convertEachContact(h.context, source);

    const std::string photo = privatePath("a1.jpg");
    EXPECT_EQ(h.recorder.lastPage(), prologue("Ann Lee") +
                                         keptBlock(imageLine(photo) + AnnLines, "Ann Lee") +
                                         "</body></html>\r\n");
    EXPECT_TRUE(fs::exists(photo));
    EXPECT_EQ(h.recorder.written(), (std::vector<std::string>{h.outDir + "/Ann Lee.pdf"}));
    EXPECT_TRUE(h.dialogs.records().empty());
}

// The page is written to the private folder, so a file of that name the user keeps beside
// the PDF is neither replaced nor deleted.
TEST(ConvertEachContact, PageGoesToThePrivateFolderAndTheUsersFileOfThatNameStays) {
    ConversionHarness h;
    // A file the user keeps beside the PDF, named like the page the routine builds.
    testing_support::writeFileBytes(h.outDir + "/Ann Lee.html", "the user's own page");
    conversion::convertEachContact(h.context, h.addFixture(AnnCard));

    ASSERT_EQ(h.recorder.navigations().size(), 1u);
    // The page is handed to the loader from the private folder and is gone afterwards, so it is
    // deleted once it has been printed.
    EXPECT_EQ(h.recorder.navigations()[0].htmlPath, privatePath("Ann Lee.html"));
    EXPECT_FALSE(fs::exists(privatePath("Ann Lee.html")));
    EXPECT_EQ(readFileBytes(h.outDir + "/Ann Lee.html"), "the user's own page");
}

TEST(ConvertEachContact, SavesBesideTheSourceWhenChosen) {
    ConversionHarness h;
    h.view.chooseOriginalFolders();
    // When saving beside the source, the folder text is ignored even if it is nonsense.
    h.view.folder = "nonsense";
    const std::string source = h.addFixture(BoCard, "cards");
    conversion::convertEachContact(h.context, source);
    EXPECT_EQ(h.recorder.written(), (std::vector<std::string>{h.dir + "/cards/Bo Chen.pdf"}));
}

TEST(ConvertEachContact, TypedFolderWithTrailingSeparatorGivesOneSeparator) {
    ConversionHarness h;
    // The typed folder ends with "/", and the output still joins as outDir + "/Bo Chen.pdf", not
    // "//".
    h.view.folder = h.outDir + "/";
    conversion::convertEachContact(h.context, h.addFixture(BoCard));
    EXPECT_EQ(h.recorder.navigations().at(0).outputFile, h.outDir + "/Bo Chen.pdf");
}

TEST(ConvertEachContact, ContactWithoutNamesIsNamedAfterItsFile) {
    ConversionHarness h;
    // The empty card has no names, so the PDF takes the source's base name with ".pdf".
    conversion::convertEachContact(h.context, h.addFixture(EmptyCard));
    EXPECT_EQ(h.recorder.written(),
              (std::vector<std::string>{h.outDir + "/contact-empty-card.pdf"}));
}

// A second contact of the same name in one run gets its own PDF; a later run replaces both.
TEST(ConvertEachContact, SameNameTwiceInARunGetsANumberedPdf) {
    ConversionHarness h;
    const std::string first = h.addFixture(AnnCard, "in", "a1.vcf");
    const std::string second = h.addFixture(AnnCard, "in", "a2.vcf");
    conversion::convertEachContact(h.context, first);
    conversion::convertEachContact(h.context, second);
    EXPECT_EQ(h.recorder.written(),
              (std::vector<std::string>{h.outDir + "/Ann Lee.pdf", h.outDir + "/Ann Lee (2).pdf"}));

    // The next run.
    h.context.producedPdfs.clear();
    // Clearing both lists stands for a new run. Name claims last only one run, so the same contact
    // maps back to "Ann Lee.pdf" and replaces the first PDF.
    h.context.claimedPdfs = conversion::PathClaims();
    conversion::convertEachContact(h.context, first);
    EXPECT_EQ(h.recorder.written().back(), h.outDir + "/Ann Lee.pdf");
}

TEST(ConvertEachContact, WithABoxTickedOnlyItsGroupsAndNoPhotoFile) {
    ConversionHarness h;
    // With only names ticked, the block is limited to the four name lines and the photo is
    // skipped, so no photo file is written.
    h.view.names = true;
    const std::string source = h.addFixture(AnnCard, "in", "names-only.vcf");
    conversion::convertEachContact(h.context, source);
    EXPECT_EQ(h.recorder.lastPage(), prologue("Ann Lee") +
                                         keptBlock("Display Name: Ann Lee<br>\r\n"
                                                   "Last Name: Lee<br>\r\n"
                                                   "First Name: Ann<br>\r\n"
                                                   "Nickname: Annie<br>\r\n",
                                                   "Ann Lee") +
                                         "</body></html>\r\n");
    EXPECT_FALSE(fs::exists(privatePath("names-only.jpg")));
}

// The undecodable photo is reported; the fields after it are kept and no broken image shows.
TEST(ConvertEachContact, UndecodablePhotoIsReportedAndLeavesNoImage) {
    ConversionHarness h;
    const std::string source = h.addFixture("broken-photo.vcf");
    conversion::convertEachContact(h.context, source);
    ASSERT_EQ(h.dialogs.texts().size(), 1u);
    const std::string report = h.dialogs.texts()[0];
    // The report must start with "Bad " and contain a location line naming the per-file routine.
    // The text in between is not pinned.
    EXPECT_EQ(report.rfind("Bad ", 0), 0u) << report;
    EXPECT_NE(report.find("\r\nin Cardpress2021/08/31.modVCF.ConvertVCFFileToPDF at line 102"),
              std::string::npos)
        << report;
    // No img tag is left, and the email line, which comes after the photo in the card, still
    // prints.
    EXPECT_EQ(h.recorder.lastPage().find("<img"), std::string::npos);
    EXPECT_NE(h.recorder.lastPage().find(
                  "Email(s): <a href='mailto:iris@example.org'>iris@example.org</a><br>"),
              std::string::npos);
    EXPECT_EQ(h.recorder.written(), (std::vector<std::string>{h.outDir + "/Iris Vance.pdf"}));
}

TEST(ConvertEachContact, MarkupInValuesIsEscapedInThePage) {
    ConversionHarness h;
    conversion::convertEachContact(h.context, h.addFixture(MarkupCard));
    const std::string page = h.recorder.lastPage();
    // The page opens with the escaped title: "<" and ">" become "&lt;" and "&gt;".
    EXPECT_EQ(page.rfind(prologue("Eve &lt;b&gt;Bold&lt;/b&gt;"), 0), 0u);
    EXPECT_NE(page.find("Display Name: Eve &lt;b&gt;Bold&lt;/b&gt;<br>"), std::string::npos);
    // A single quote becomes "&#39;" and a double quote becomes "&quot;", so values cannot close
    // an attribute.
    EXPECT_NE(page.find("Organization: Tom&#39;s &quot;Shop&quot; &amp; Co<br>"),
              std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    // The file name keeps what is printable and safe.
    EXPECT_EQ(h.recorder.written(), (std::vector<std::string>{h.outDir + "/Eve bBoldb.pdf"}));
}

// ---- Many VCFs to one PDF ----

TEST(ConvertToList, OneBlockPerFileEachFollowedByTheSeparator) {
    ConversionHarness h;
    h.list(h.addFixture(AnnCard, "in", "p1.vcf"));
    h.list(h.addFixture(EmptyCard));
    h.list(h.addFixture(MarkupCard));
    // The list and table routines get an empty path and read the harness's list instead.
    conversion::convertToList(h.context, "");

    const std::string page = h.recorder.lastPage();
    // The page opens with Ann's full block and a separator. Then comes the empty card's block,
    // with an empty label and a display name of a single space.
    EXPECT_EQ(page.rfind(prologue("Contacts") +
                             keptBlock(imageLine(privatePath("p1.jpg")) + AnnLines, "Ann Lee") +
                             "<hr><br><br>\r\n<div style='break-inside:avoid' aria-label=''>"
                             "Display Name:  <br>\r\n",
                         0),
              0u);
    // Three files give three separators, one after each block, the last block included.
    EXPECT_EQ(occurrences(page, "</div><hr><br><br>\r\n"), 3u);
    EXPECT_EQ(occurrences(page, "Display Name: "), 3u);
    // The page ends with the markup card's empty website line, its separator, then the closing
    // tags.
    EXPECT_TRUE(page.ends_with("Website(s): <br>\r\n</div><hr><br><br>\r\n</body></html>\r\n"));
    EXPECT_EQ(h.recorder.written(), (std::vector<std::string>{h.outDir + "/contacts.pdf"}));
    // One PDF, contacts.pdf, is built from contacts.html in the private folder.
    EXPECT_EQ(h.recorder.navigations().at(0).htmlPath, privatePath("contacts.html"));
}

TEST(ConvertToList, ProgressShowsEachFilesShareOfTheList) {
    ConversionHarness h;
    for (int i = 0; i < 4; ++i)
        h.list(h.addFixture(EmptyCard));
    conversion::convertToList(h.context, "");
    // With 4 files, file i reports i of 4: 25, 50, 75, 100.
    EXPECT_EQ(h.progress, (std::vector<double>{25, 50, 75, 100}));
}

// Two files of the same base name in different folders each show their own photo.
TEST(ConvertToList, SameBaseNameInTwoFoldersKeepsTwoPhotos) {
    ConversionHarness h;
    h.list(h.addFixture(AnnCard, "left", "card.vcf"));
    h.list(h.addFixture(BoCard, "right", "card.vcf"));
    conversion::convertToList(h.context, "");

    const std::string page = h.recorder.lastPage();
    EXPECT_NE(page.find(imageLine(privatePath("card.jpg")) + "Display Name: Ann Lee"),
              std::string::npos);
    // Both sources are named card.vcf. The second photo gets " (2)" so it does not overwrite the
    // first, and the differing bytes show each contact kept its own photo.
    EXPECT_NE(page.find(imageLine(privatePath("card (2).jpg")) + "Display Name: Bo Chen"),
              std::string::npos);
    EXPECT_NE(readFileBytes(privatePath("card.jpg")), readFileBytes(privatePath("card (2).jpg")));
}

// The run passes no source in this mode; the first listed file's folder takes the output.
TEST(ConvertToList, SaveBesideOriginalUsesTheFirstListedFilesFolder) {
    ConversionHarness h;
    h.view.chooseOriginalFolders();
    h.list(h.addFixture(BoCard, "first"));
    h.list(h.addFixture(AnnCard, "second"));
    conversion::convertToList(h.context, "");
    // The PDF goes to the first listed file's folder, "first", not "second".
    EXPECT_EQ(h.recorder.written(), (std::vector<std::string>{h.dir + "/first/contacts.pdf"}));
}

// A box is read for each contact; whether any box counts is fixed when the run starts.
TEST(ConvertToList, BoxTickedDuringTheRunChangesTheFollowingContactsOnly) {
    ConversionHarness h;
    h.view.emails = true;
    h.list(h.addFixture(AnnCard));
    h.list(h.addFixture(BoCard));
    // The hook runs on each progress report. At the second report (Bo's 100) names is ticked, and
    // the expected page shows this happens before Bo's block is built. Because emails was ticked
    // at the start, the run filters by boxes throughout: Ann gets emails only, and Bo gets name
    // lines plus emails.
    h.onProgress = [&] {
        if (h.progress.size() == 2)
            h.view.names = true;
    };
    conversion::convertToList(h.context, "");
    EXPECT_EQ(h.recorder.lastPage(),
              prologue("Contacts") +
                  keptBlock("Email(s): <a href='mailto:ann@example.com'>ann@example.com</a>; "
                            "<a href='mailto:ann.lee@work.example'>ann.lee@work.example</a>"
                            "<br>\r\n",
                            "Ann Lee") +
                  "<hr><br><br>\r\n" +
                  keptBlock("Display Name: Bo Chen<br>\r\n"
                            "Last Name: Chen<br>\r\n"
                            "First Name: Bo<br>\r\n"
                            "Nickname: <br>\r\n"
                            "Email(s): <a href='mailto:bo@chen.example'>bo@chen.example</a>"
                            "<br>\r\n",
                            "Bo Chen") +
                  "<hr><br><br>\r\n"
                  "</body></html>\r\n");
}

TEST(ConvertToList, AFileThatFailsCostsOnlyItsOwnLines) {
    ConversionHarness h;
    h.list(h.addFixture("broken-photo.vcf"));
    h.list(h.addFixture(BoCard, "in", "bo.vcf"));
    conversion::convertToList(h.context, "");
    ASSERT_EQ(h.dialogs.texts().size(), 1u);
    // The broken file's report names the list routine, not the per-file one.
    EXPECT_NE(h.dialogs.texts()[0].find("modVCF.ConvertVCFToOnePDF at line 110"),
              std::string::npos);
    const std::string page = h.recorder.lastPage();
    // Only Bo's photo appears. The broken file loses only its image, and the PDF is still written.
    EXPECT_EQ(occurrences(page, "<img"), 1u);
    EXPECT_NE(page.find(imageLine(privatePath("bo.jpg")) + "Display Name: Bo Chen"),
              std::string::npos);
    EXPECT_EQ(h.recorder.written().size(), 1u);
}

// ---- Table ----

TEST(ConvertToTable, OnlyEmailsGivesOneColumnAndOneRowPerFile) {
    ConversionHarness h;
    h.view.emails = true;
    h.list(h.addFixture(AnnCard));
    h.list(h.addFixture(BoCard));
    conversion::convertToTable(h.context, "");
    // With only emails ticked, the table has one header column. Each row is labelled with the
    // contact's name and holds the values without the field labels.
    EXPECT_EQ(h.recorder.lastPage(),
              prologue("Contacts") +
                  "<table>\r\n"
                  "<tr>\r\n<th>Email(s): </th>\r\n</tr>\r\n"
                  "<tr aria-label='Ann Lee'>\r\n<td>"
                  "<a href='mailto:ann@example.com'>ann@example.com</a>; "
                  "<a href='mailto:ann.lee@work.example'>ann.lee@work.example</a>"
                  "</td>\r\n</tr>\r\n"
                  "<tr aria-label='Bo Chen'>\r\n<td>"
                  "<a href='mailto:bo@chen.example'>bo@chen.example</a>"
                  "</td>\r\n</tr>\r\n"
                  "</table>\r\n</body></html>\r\n");
    // Two files report 1 of 2 and 2 of 2: 50 and 100.
    EXPECT_EQ(h.progress, (std::vector<double>{50, 100}));
    EXPECT_EQ(h.recorder.written(), (std::vector<std::string>{h.outDir + "/contacts.pdf"}));
}

TEST(ConvertToTable, NoBoxGives28ColumnsAndNeverWritesPhotos) {
    ConversionHarness h;
    h.list(h.addFixture(AnnCard, "in", "table-only.vcf"));
    h.list(h.addFixture(EmptyCard));
    conversion::convertToTable(h.context, "");
    const std::string page = h.recorder.lastPage();
    // With no box ticked, there is one column per field of AnnLines (28), so two files give 2 × 28
    // = 56 cells.
    EXPECT_EQ(occurrences(page, "<th>"), 28u);
    EXPECT_EQ(occurrences(page, "<td>"), 2u * 28u);
    EXPECT_NE(page.find("<tr>\r\n<th>Display Name: </th>\r\n<th>Last Name: </th>\r\n"),
              std::string::npos);
    // Cells keep the same escaping and links as the list blocks.
    EXPECT_NE(page.find("<td>Lee &amp; Partners</td>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<td><a href='tel:+15550100'>+1 555 0100</a>; "
                        "<a href='tel:+15550101'>+1 555 0101</a></td>\r\n"),
              std::string::npos);
    // The empty card's row has an empty label, its display name as one space, then an empty cell
    // for the last name.
    EXPECT_NE(page.find("<tr aria-label=''>\r\n<td> </td>\r\n<td></td>\r\n"), std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    // The table writes no photo even for a card that has one.
    EXPECT_FALSE(fs::exists(privatePath("table-only.jpg")));
}

TEST(ConvertToTable, SaveBesideOriginalUsesTheFirstListedFilesFolder) {
    ConversionHarness h;
    h.view.chooseOriginalFolders();
    h.list(h.addFixture(AnnCard, "first"));
    conversion::convertToTable(h.context, "");
    EXPECT_EQ(h.recorder.written(), (std::vector<std::string>{h.dir + "/first/contacts.pdf"}));
}

// ---- Both layouts of the page of all contacts ----

struct OnePageRoutineCase {
    const char* name;
    // The layout routine under test, the location its reports name, and the two line numbers
    // below.
    void (*convert)(conversion::ConversionContext&, const std::string&);
    const char* location;
    // The lines the error reports name: reading a file, and writing the printer's orders.
    int readFileLine;
    int handOffOrdersLine;
};

void PrintTo(const OnePageRoutineCase& c, std::ostream* os) {
    *os << c.name;
}

class OnePageRoutine : public ::testing::TestWithParam<OnePageRoutineCase> {};

// Users quote these lines to support: each routine keeps its own numbers.
TEST_P(OnePageRoutine, ErrorReportsNameTheRoutineAndItsLines) {
    const OnePageRoutineCase& c = GetParam();
    ConversionHarness h;
    h.list(h.addFixture("broken-photo.vcf"));
    h.list(h.addFixture(BoCard, "in", "bo.vcf"));
    // An earlier output file is stored under the PDF writer's key. The registry file is then made
    // read-only, so handing off the printer's orders fails and gives the second report.
    h.registry.setValue(cardpress::pdfWriterKey(), "OutputFile", h.dir + "/earlier.pdf");
    fs::permissions(h.registry.filePath(), fs::perms::owner_read);
    c.convert(h.context, "");
    // Two reports are expected: the broken photo at readFileLine, then the failed hand-off at
    // handOffOrdersLine. No PDF is written.
    ASSERT_EQ(h.dialogs.texts().size(), 2u);
    const std::string source = std::string("Cardpress2021/08/31.") + c.location + " at line ";
    EXPECT_NE(h.dialogs.texts()[0].find(source + std::to_string(c.readFileLine)), std::string::npos)
        << h.dialogs.texts()[0];
    EXPECT_NE(h.dialogs.texts()[1].find(source + std::to_string(c.handOffOrdersLine)),
              std::string::npos)
        << h.dialogs.texts()[1];
    EXPECT_TRUE(h.recorder.written().empty());
}

// The list and table layouts each carry their own location and line numbers.
INSTANTIATE_TEST_SUITE_P(
    Layouts, OnePageRoutine,
    ::testing::Values(OnePageRoutineCase{"List", conversion::convertToList,
                                         "modVCF.ConvertVCFToOnePDF", 110, 184},
                      OnePageRoutineCase{"Table", conversion::convertToTable,
                                         "modVCF.ConvertVCFToTable", 170, 236}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
