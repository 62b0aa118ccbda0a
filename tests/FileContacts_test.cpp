/*
 * Runs vCard files through contact reading and the three conversions: one PDF per contact, all
 * contacts as a list in one PDF, and all contacts as a table. ConversionHarness supplies the
 * context, fake dialogs, a recorder of the pages navigated to and PDFs written, and the progress
 * values reported. Each test checks the produced HTML, the written paths and the messages. Files
 * without contacts, unknown character sets, undecodable photos, files that vanish after listing
 * and over-long values are each reported once and do not stop the run.
 */
#include "conversion/FileContacts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConversionHarness.h"
#include "FakeDialogs.h"
#include "PdfProbe.h"
#include "RunTempPath.h"
#include "Sandbox.h"
#include "conversion/ContactFields.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"
#include "platform/ErrorReport.h"

using namespace cardpress;

namespace fs = std::filesystem;
using testing_support::ConversionHarness;
using testing_support::privatePath;
using Paths = std::vector<std::string>;

// Files of several contacts, and files of none, through the three conversions with the
// recording browser control.

namespace {

// Exact markup a page is expected to put before a contact's text when the contact has a photo;
// tests search for it joined to the next line to prove the photo sits with the right contact.
std::string imageLine(const std::string& photoPath) {
    return "<img style='width:100px;height:100px' src='file://" + photoPath + "'><br>";
}

std::size_t occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    // The search restarts one character after each hit, so overlapping pieces count: "aa" in "aaa"
    // counts 2.
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

std::vector<std::string> pages(const ConversionHarness& h) {
    std::vector<std::string> texts;
    for (const auto& navigation : h.recorder.navigations())
        texts.push_back(navigation.page.value_or(""));
    return texts;
}

} // namespace

TEST(FileContacts, ReadsEveryContactAndNamesAFileWithoutOne) {
    ConversionHarness h;
    const testing_support::FakeDialogs& dialogs = h.dialogs;
    std::vector<std::string> names;
    const auto collect = [&](const Contact& contact) {
        names.push_back(contact.firstName());
    };
    // The callback gets each contact of the file in order; a file without contacts never calls it,
    // as the unchanged count of 3 below shows.
    conversion::forEachContact({}, h.bundle, testing_support::fixturePath("three-cards.vcf"),
                               collect);
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Ben", "Cy"}));
    EXPECT_TRUE(dialogs.records().empty());

    const std::string notes = testing_support::fixturePath("notes.txt");
    conversion::forEachContact({}, h.bundle, notes, collect);
    EXPECT_EQ(names.size(), 3u);
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text, notes + " holds no contact.");
    EXPECT_EQ(dialogs.records()[0].icon, cardpress::MsgIcon::Exclamation);
}

// A character set no decoder knows is named once for the file, quoted short however long.
// ASCII text reads the same in every set, so only a set that decodes bytes is named.
TEST(FileContacts, ACharacterSetNoDecoderKnowsIsNamedOncePerFile) {
    const std::string path = testing_support::makeTempDir("charset") + "/cards.vcf";
    // 2^20 = 1048576 characters, far beyond the 200 kept in the message.
    const std::string longName(1 << 20, 'Q');
    testing_support::writeFileBytes(
        path, "BEGIN:VCARD\r\nORG;CHARSET=X-MARTIAN;QUOTED-PRINTABLE:Ann\r\nEND:VCARD\r\n"
              "BEGIN:VCARD\r\nORG;CHARSET=X-MARTIAN;QUOTED-PRINTABLE:Ben\r\n"
              "TITLE;ENCODING=QUOTED-PRINTABLE;CHARSET=" +
                  longName + ":Boss\r\nEND:VCARD\r\n");
    ConversionHarness h;
    conversion::forEachContact({}, h.bundle, path, [](const Contact&) {});
    const std::string tail = ", which Cardpress cannot read; its text may show wrong letters.";
    // The first card names X-MARTIAN; the second repeats it and adds the long name, yet only the
    // long name gives a new message, so each unknown set is named once per file.
    EXPECT_EQ(h.dialogs.texts(),
              (std::vector<std::string>{path + " names the character set X-MARTIAN" + tail,
                                        path + " names the character set " +
                                            longName.substr(0, 200) + "\u2026" + tail}));
}

// A card's photo that cannot be decoded is reported at the reading statement; that contact
// still converts, and so do the others.
TEST(FileContacts, AContactsPhotoFaultIsReportedAndTheContactStillConverts) {
    const std::string path = testing_support::makeTempDir("fault") + "/cards.vcf";
    // The photo's value holds a character outside the Base64 alphabet, so decoding it fails.
    testing_support::writeFileBytes(
        path, "BEGIN:VCARD\r\nN:Lee;Ann\r\nPHOTO;ENCODING=b;TYPE=JPEG:T-E=\r\nEND:VCARD\r\n"
              "BEGIN:VCARD\r\nN:Roe;Ben\r\nEND:VCARD\r\n");
    ConversionHarness h;
    const testing_support::FakeDialogs& dialogs = h.dialogs;
    cardpress::Trap trap(
        h.dialogs, {.location = "modVCF.ConvertVCFToOnePDF", .form = cardpress::ReportForm::Short});
    std::vector<std::string> names;
    // Steps(trap, 110) runs the reading as step 110 of the trap, so the fault is reported in the
    // short form with that line number while reading carries on with the next contact.
    conversion::forEachContact(
        conversion::Steps(trap, 110), h.bundle, path,
        [&](const Contact& contact) { names.push_back(contact.firstName()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Ben"}));
    ASSERT_EQ(dialogs.texts().size(), 1u);
    // rfind with start 0 can only match at position 0, so this checks that the text begins with
    // the decoder's message.
    EXPECT_EQ(dialogs.texts()[0].rfind("Bad character In Base64 string.\r\n", 0), 0u);
    EXPECT_NE(dialogs.texts()[0].find("modVCF.ConvertVCFToOnePDF at line 110"), std::string::npos);
}

// ---- One VCF to one PDF ----

TEST(ConvertEachContact, EachCardOfAFileGetsItsOwnPageWithItsOwnPhoto) {
    ConversionHarness h;
    conversion::convertEachContact(h.context, h.addFixture("three-cards.vcf"));
    // Each contact's PDF is named after its display name and written to the output folder in card
    // order.
    EXPECT_EQ(h.recorder.written(), (Paths{h.outDir + "/Ann Lee.pdf", h.outDir + "/Ben Roe.pdf",
                                           h.outDir + "/Cy Sato.pdf"}));
    const std::vector<std::string> texts = pages(h);
    ASSERT_EQ(texts.size(), 3u);
    // Ann's photo is expected at privatePath("three-cards.jpg"), right before her display name;
    // Ben has no photo, and Cy's is a GIF.
    EXPECT_NE(texts[0].find(imageLine(privatePath("three-cards.jpg")) + "Display Name: Ann Lee"),
              std::string::npos);
    EXPECT_EQ(
        occurrences(texts[0], "Email(s): <a href='mailto:ann@example.com'>ann@example.com</a><br>"),
        1u);
    EXPECT_EQ(texts[1].find("<img"), std::string::npos);
    EXPECT_NE(texts[1].find("Home Phones: <a href='tel:222'>222</a><br>"), std::string::npos);
    EXPECT_EQ(texts[1].find("111"), std::string::npos);
    EXPECT_NE(texts[2].find(imageLine(privatePath("three-cards.gif")) + "Display Name: Cy Sato"),
              std::string::npos);
    EXPECT_TRUE(h.dialogs.records().empty());
}

// Nameless contacts take the name of their file; further ones of that file are numbered.
TEST(ConvertEachContact, NamelessCardsAreNamedAfterTheirFile) {
    ConversionHarness h;
    // The fixture is added as in/a1.vcf, so the nameless contacts take that name: a1.pdf, then a1
    // (2).pdf for the second.
    conversion::convertEachContact(h.context, h.addFixture("unnamed-cards.vcf", "in", "a1.vcf"));
    EXPECT_EQ(h.recorder.written(), (Paths{h.outDir + "/a1.pdf", h.outDir + "/a1 (2).pdf"}));
}

TEST(ConvertEachContact, AFileWithoutAContactWritesNothingAndIsNamed) {
    ConversionHarness h;
    const std::string notes = h.addFixture("notes.txt");
    const std::string empty = h.dir + "/in/empty.vcf";
    // A zero-byte file and a file of plain notes both give the same message and write no page or
    // PDF.
    testing_support::writeFileBytes(empty, "");
    conversion::convertEachContact(h.context, notes);
    conversion::convertEachContact(h.context, empty);
    EXPECT_TRUE(h.recorder.navigations().empty());
    EXPECT_TRUE(h.context.producedPdfs.empty());
    EXPECT_EQ(h.dialogs.texts(),
              (Paths{notes + " holds no contact.", empty + " holds no contact."}));
}

// A listed file that is gone, or became a folder, by the time its turn comes is named and gives
// nothing, in every conversion.
struct VanishedCase {
    const char* name;
    void (*change)(const std::string& path);
    std::string (*report)(const std::string& path);
};

void PrintTo(const VanishedCase& c, std::ostream* os) {
    *os << c.name;
}

class VanishedFile : public testing::TestWithParam<VanishedCase> {};

TEST_P(VanishedFile, IsNamedAndGivesNothing) {
    using Convert = void (*)(conversion::ConversionContext&, const std::string&);
    for (const Convert convert :
         {conversion::convertEachContact, conversion::convertToList, conversion::convertToTable}) {
        ConversionHarness h;
        const std::string path = h.addFixture("two-cards.vcf");
        // Listing first and changing afterwards makes the conversion meet a path that was valid
        // when added.
        h.list(path);
        GetParam().change(path);
        convert(h.context, path);
        // lastPage is read only if some page was shown; a conversion that shows none counts as an
        // empty page.
        const std::string page = h.recorder.navigations().empty() ? "" : h.recorder.lastPage();
        EXPECT_EQ(page.find("Ann"), std::string::npos) << page;
        ASSERT_EQ(h.dialogs.texts().size(), 1u);
        EXPECT_NE(h.dialogs.texts()[0].find(GetParam().report(path)), std::string::npos)
            << h.dialogs.texts()[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VanishedFile,
    testing::Values(VanishedCase{"Removed", [](const std::string& path) { fs::remove(path); },
                                 [](const std::string& path) {
                                     return path + " holds no contact.";
                                 }},
                    VanishedCase{"ReplacedByAFolder",
                                 [](const std::string& path) {
                                     fs::remove(path);
                                     fs::create_directory(path);
                                 },
                                 [](const std::string& path) {
                                     return "Path/File access error: " + path +
                                            " is a folder, not a file.";
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A value longer than a page can sensibly show is cut after its first characters, ending in
// "…", and the contact's file and field are named; a value right at the limit stays whole.
TEST(ShownValues, AValueTooLongToShowIsCutInEveryLayoutAndNamed) {
    std::string longName;
    // ShownValueLimit + 1 copies of é, two bytes each in UTF-8, so the value is one character over
    // the limit.
    for (std::size_t i = 0; i <= conversion::ShownValueLimit; ++i)
        longName += "\u00e9";
    const std::string atLimit(conversion::ShownValueLimit, 'x');
    // The first 2 * ShownValueLimit bytes are exactly ShownValueLimit characters of é, followed by
    // the ellipsis.
    const std::string shown = longName.substr(0, 2 * conversion::ShownValueLimit) + "\u2026";
    for (const bool table : {false, true}) {
        ConversionHarness h;
        const std::string path = h.dir + "/long.vcf";
        testing_support::writeFileBytes(
            path, "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann\r\nORG:" + longName +
                      "\r\nTITLE:" + atLimit + "\r\nEND:VCARD\r\n");
        h.list(path);
        if (table)
            conversion::convertToTable(h.context, "");
        else
            conversion::convertEachContact(h.context, path);
        const std::string page = h.recorder.lastPage();
        // The table layout puts each value in its own cell; the other layout writes label, value
        // and a line break.
        const auto valueIn = [&](const std::string& label, const std::string& value) {
            return page.find(table ? "<td>" + value + "</td>" : label + value + "<br>") !=
                   std::string::npos;
        };
        EXPECT_TRUE(valueIn("Organization: ", shown)) << "table: " << table;
        EXPECT_TRUE(valueIn("Title: ", atLimit)) << "table: " << table;
        // Only one message is expected, for the cut field; the title at exactly the limit raises
        // none.
        EXPECT_EQ(
            h.dialogs.texts(),
            Paths{path + ": the page shows only the first 100000 characters of Organization."});
        EXPECT_EQ(h.recorder.written().size(), 1u);
    }
}

// ---- Many VCFs to one PDF ----

TEST(ConvertToList, OneBlockPerCardAndProgressPerFile) {
    ConversionHarness h;
    h.list(h.addFixture("three-cards.vcf"));
    h.list(h.addFixture("notes.txt"));
    h.list(h.addFixture("two-cards.vcf"));
    conversion::convertToList(h.context, "");
    const std::string page = h.recorder.lastPage();
    // Three contacts come from the first file and two from the third, and each gets one display
    // name and one closing rule.
    EXPECT_EQ(occurrences(page, "Display Name: "), 5u);
    EXPECT_EQ(occurrences(page, "<hr><br><br>\r\n"), 5u);
    // The second file's Ben Roe carries the same photo as the first file's: the page shows
    // the file already written for it.
    EXPECT_TRUE(testing_support::appearInOrder(
        page,
        {imageLine(privatePath("three-cards.jpg")), "Display Name: Ann Lee",
         "Display Name: Ben Roe", imageLine(privatePath("three-cards.gif")),
         "Display Name: Cy Sato", imageLine(privatePath("two-cards.jpg")), "Display Name: Ann Lee",
         imageLine(privatePath("three-cards.gif")), "Display Name: Ben Roe"}))
        << page;
    EXPECT_EQ(occurrences(page, "two-cards.gif"), 0u);
    // Progress is reported after each listed file, the contactless notes file included: 100/3,
    // 200/3, then 100.
    EXPECT_EQ(h.progress, (std::vector<double>{100.0 / 3, 200.0 / 3, 100}));
    EXPECT_EQ(h.dialogs.texts(), Paths{h.dir + "/in/notes.txt holds no contact."});
    EXPECT_EQ(h.recorder.written(), Paths{h.outDir + "/contacts.pdf"});
}

// ---- Table ----

TEST(ConvertToTable, OneRowPerCard) {
    ConversionHarness h;
    h.view.names = true;
    h.list(h.addFixture("three-cards.vcf"));
    h.list(h.addFixture("unnamed-cards.vcf"));
    conversion::convertToTable(h.context, "");
    const std::string page = h.recorder.lastPage();
    // One header row plus one row per contact: three named and two nameless.
    EXPECT_EQ(occurrences(page, "<tr"), 1u + 5u);
    EXPECT_TRUE(
        testing_support::appearInOrder(page, {"<td>Ann Lee</td>", "<td>Ben Roe</td>",
                                              "<td>Cy Sato</td>", "<td> </td>", "<td> </td>"}))
        << page;
    // Two files, so progress goes 50 then 100.
    EXPECT_EQ(h.progress, (std::vector<double>{50, 100}));
    EXPECT_TRUE(h.dialogs.records().empty());
}
