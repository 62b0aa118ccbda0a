/*
 * Feeds each fixture export file through all three conversions: one PDF per contact, a list of all
 * contacts in one PDF, and a table in one PDF. The runs go through a ConversionHarness built with
 * the document page loader. The PDFs are then read back: expected strings must appear in order in
 * the text, images are reduced to colour names through pdfImageCentreColours, titles come from the
 * PDF info, and dialog texts must match exactly. The ContactExports fixture holds the steps the
 * three tests share. These are adding the fixture, building the expected messages, and, for a file
 * without contacts, placing a user's own contacts.pdf that must survive unchanged. Each ExportCase
 * in Exports describes one fixture, and the parameterised suite runs all three tests on every one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ConversionHarness.h"
#include "PdfInfo.h"
#include "PdfProbe.h"
#include "Sandbox.h"
#include "TestName.h"
#include "browser/DocumentPageLoader.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"

using namespace cardpress;

// Exports as phones, mail clients and web services write them, from the file to the PDFs of
// every conversion, read back with poppler: the text in order and the photos by colour.

namespace fs = std::filesystem;
using testing_support::appearInOrder;
using testing_support::ConversionHarness;
using testing_support::pdfImageCentreColours;
using testing_support::pdfText;
using Texts = std::vector<std::string>;

namespace {

// The fixtures' photos are plain red, green, blue and purple.
std::string colourName(const std::string& hex) {
    // Expects "#rrggbb", so substr(1, 2) skips the leading character. For example, "#d01010" gives
    // red 208, green 16 and blue 16; the purple test fails on blue and the red test matches, so it
    // returns "red".
    const int red = std::stoi(hex.substr(1, 2), nullptr, 16);
    const int green = std::stoi(hex.substr(3, 2), nullptr, 16);
    const int blue = std::stoi(hex.substr(5, 2), nullptr, 16);
    // The four ranges do not overlap: purple needs red above 100, while blue needs red below 100
    // and red needs blue below 100. For example, "#8020c0" gives red 128, green 32 and blue 192,
    // which is purple.
    if (red > 100 && blue > 150 && green < 100)
        return "purple";
    if (red > 150 && green < 100 && blue < 100)
        return "red";
    if (green > 100 && red < 100 && blue < 100)
        return "green";
    if (blue > 150 && red < 100)
        return "blue";
    // An unmatched colour is returned as its hex, so a failing comparison shows the actual value
    // rather than a guess.
    return hex;
}

// One name per image, in the order pdfImageCentreColours reports them, so the expected photo lists
// are ordered too.
Texts photoColours(const std::string& pdf) {
    Texts names;
    for (const std::string& colour : pdfImageCentreColours(pdf))
        names.push_back(colourName(colour));
    return names;
}

// text lists fragments that must appear in this order, not the whole page. An empty photos list
// means the PDF must hold no image at all, since it is compared with EXPECT_EQ. An empty title
// means the expected title is the file name without its extension.
struct ContactPdf {
    std::string file; // in the output folder, and the PDF's title without ".pdf"
    Texts text;       // in this order
    Texts photos = {};
    std::string title = {}; // when it is not the file's name
};

// Which table columns the harness view ticks before a table conversion; all start unticked.
struct Boxes {
    bool names = false, addresses = false, phones = false, emails = false;
};

// Every field has a default, so each entry in Exports names only what applies. The notes.txt entry
// sets just fixture and holdsNone, leaving eachContact empty, which makes the per-contact test
// expect no PDF produced.
struct ExportCase {
    const char* fixture = "";
    // One VCF to one PDF: each contact's PDF, in the order written.
    std::vector<ContactPdf> eachContact = {};
    // Many VCFs to one PDF as a list.
    Texts list = {};
    // Photo colours expected in the list PDF, in order; contacts without a photo add nothing.
    Texts listPhotos = {};
    // The same as a table, with these boxes ticked so that its cells stay readable.
    Boxes tableBoxes = {};
    // Fragments expected in order in the table's layout text, often single words or pieces of a
    // value such as "211" or "5550".
    Texts table = {};
    // The file holds no contact and is named in the one message of each run.
    bool holdsNone = false;
    // The contacts have no name; their PDFs take the file's.
    bool namedAfterTheFile = false;
    // A character set the file names that no decoder knows, named once in each run.
    const char* unreadableCharset = nullptr;
};

// Prints only the fixture's file name, keeping gtest's report of a failing parameter short.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.fixture;
}

class ContactExports : public ::testing::TestWithParam<ExportCase> {
protected:
    // The path the harness gives the copied fixture; it is both what gets converted and the name
    // the expected messages use.
    std::string addSource(ConversionHarness& h) const { return h.addFixture(GetParam().fixture); }

    // Builds the exact dialog texts in order: the no-contact message first, then the
    // unreadable-charset message. A case that sets neither expects no dialog at all, so any extra
    // message fails.
    void expectMessages(const ConversionHarness& h, const std::string& source) const {
        Texts expected;
        if (GetParam().holdsNone)
            expected.push_back(source + " holds no contact.");
        if (GetParam().unreadableCharset)
            expected.push_back(source + " names the character set " + GetParam().unreadableCharset +
                               ", which Cardpress cannot read; its text may show wrong letters.");
        EXPECT_EQ(h.dialogs.texts(), expected);
    }

    // Where the file holds no contact, a contacts.pdf the user has, to be left as it is.
    std::string placeUsersList(const ConversionHarness& h) const {
        // For a file with contacts nothing is placed, and the empty string returned is never read.
        if (!GetParam().holdsNone)
            return {};
        const std::string bytes = "%PDF-1.4 the user's own list";
        // Written into the output folder before converting, so a conversion that wrongly wrote
        // contacts.pdf would overwrite these bytes and fail the later comparison.
        testing_support::writeFileBytes(h.outDir + "/contacts.pdf", bytes);
        return bytes;
    }

    // A run that finds no contact writes no contacts.pdf: the one the user has stays.
    bool expectNoListWhenNoContact(const ConversionHarness& h, const std::string& earlier) const {
        if (!GetParam().holdsNone)
            return false;
        EXPECT_TRUE(h.context.producedPdfs.empty());
        EXPECT_EQ(testing_support::readFileBytes(h.outDir + "/contacts.pdf"), earlier);
        return true;
    }

    // Converts the file with a routine of many VCFs to one PDF; the path of the contacts.pdf it
    // wrote, or none where the file holds no contact.
    std::optional<std::string> convertToOnePdf(ConversionHarness& h,
                                               void (*convert)(conversion::ConversionContext&,
                                                               const std::string&)) const {
        // The order matters: the fixture is added and given to the harness's list before the
        // user's file is placed and the conversion runs. The messages are checked before deciding
        // whether a PDF was written. The list and table routines get an empty second argument,
        // while convertEachContact gets the source path.
        const std::string source = addSource(h);
        h.list(source);
        const std::string earlier = placeUsersList(h);
        convert(h.context, "");
        expectMessages(h, source);
        if (expectNoListWhenNoContact(h, earlier))
            return std::nullopt;
        return h.outDir + "/contacts.pdf";
    }
};

// Each contact's expected PDF lives in the harness's output folder under the name given in the
// case.
TEST_P(ContactExports, OneVcfToOnePdfGivesEachContactItsOwnPdf) {
    const ExportCase& c = GetParam();
    ConversionHarness h{cardpress::makeDocumentPageLoader};
    const std::string source = addSource(h);
    conversion::convertEachContact(h.context, source);
    expectMessages(h, source);

    Texts expectedPdfs;
    for (const ContactPdf& contact : c.eachContact)
        expectedPdfs.push_back(h.outDir + "/" + contact.file);
    // producedPdfs must equal the expected paths exactly and in order. For a no-contact file the
    // expected list is empty, and the ASSERT stops the test before it reads files that should not
    // exist.
    ASSERT_EQ(h.context.producedPdfs, expectedPdfs);
    for (const ContactPdf& contact : c.eachContact) {
        const std::string pdf = h.outDir + "/" + contact.file;
        ASSERT_TRUE(fs::exists(pdf)) << pdf;
        const std::string text = pdfText(pdf);
        EXPECT_TRUE(appearInOrder(text, contact.text)) << contact.file << ":\n" << text;
        EXPECT_EQ(photoColours(pdf), contact.photos) << contact.file;
        // For contacts named after their file, the title is not checked.
        if (!c.namedAfterTheFile) {
            // An explicit title is needed where the file name was cut to fit but the title keeps
            // the whole name, as in the long-names case.
            EXPECT_EQ(testing_support::pdfInfo(pdf).title,
                      contact.title.empty() ? fs::path(contact.file).stem().string()
                                            : contact.title);
        }
    }
}

TEST_P(ContactExports, ManyVcfsToOnePdfShowsEveryContactInAList) {
    const ExportCase& c = GetParam();
    ConversionHarness h{cardpress::makeDocumentPageLoader};
    const std::optional<std::string> written = convertToOnePdf(h, conversion::convertToList);
    // No contacts.pdf was written for a file without contacts; convertToOnePdf has already checked
    // that.
    if (!written)
        return;
    const std::string& pdf = *written;
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = pdfText(pdf);
    EXPECT_TRUE(appearInOrder(text, c.list)) << text;
    EXPECT_EQ(photoColours(pdf), c.listPhotos);
}

// The boxes are copied into the harness view before converting, because the table routine decides
// its columns from them.
TEST_P(ContactExports, ManyVcfsToOnePdfShowsEveryContactInATable) {
    const ExportCase& c = GetParam();
    ConversionHarness h{cardpress::makeDocumentPageLoader};
    h.view.names = c.tableBoxes.names;
    h.view.addresses = c.tableBoxes.addresses;
    h.view.phones = c.tableBoxes.phones;
    h.view.emails = c.tableBoxes.emails;
    const std::optional<std::string> written = convertToOnePdf(h, conversion::convertToTable);
    if (!written)
        return;
    const std::string& pdf = *written;
    ASSERT_TRUE(fs::exists(pdf));
    // Kept in its physical layout, a table's rows come out as lines in order.
    const std::string text = testing_support::pdfLayoutText(pdf);
    EXPECT_TRUE(appearInOrder(text, c.table)) << text;
    // The table holds no photo even when the same contacts' list shows some.
    EXPECT_TRUE(testing_support::pdfImages(pdf).empty());
}

// Contacts in eachContact are listed in the order the conversion writes them, which is also the
// order of producedPdfs. Two contacts that would share a file name get " (2)" added to the second,
// as the unnamed-cards entry shows. The phone-charsets entry expects its unknown character set to
// be named in a dialog while the other contacts still convert.
const ExportCase Exports[] = {
    // Quoted-printable in UTF-8 and ISO-8859-1, soft line breaks, an indented photo.
    {.fixture = "android-2.1-quoted-printable.vcf",
     .eachContact =
         {{"\u00c9milie Dupont.pdf",
           {"Display Name: \u00c9milie Dupont", "Home Address 1: 12 rue de la R\u00e9publique",
            "Home City: Saint-\u00c9tienne", "Home Country: France", "Home Postal: 42000",
            "Home Phones: +33 1 55 50 04 56", "Mobile No: +33 6 55 50 01 23",
            "Email(s): emilie.dupont@example.fr"},
           {"red"}},
          {"J\u00fcrgen M\u00fcller.pdf",
           {"Display Name: J\u00fcrgen M\u00fcller", "Business Phones: +49 30 5550 1234"}}},
     .list = {"Display Name: \u00c9milie Dupont", "Home City: Saint-\u00c9tienne",
              "Display Name: J\u00fcrgen M\u00fcller"},
     .listPhotos = {"red"},
     .tableBoxes = {.names = true},
     .table = {"\u00c9milie", "Dupont", "J\u00fcrgen", "M\u00fcller"}},
    // A photo header with its parameters in another order, an escaped comma.
    {.fixture = "ios-3.0-photo.vcf",
     .eachContact = {{"Adaeze Okonkwo.pdf",
                      {"Display Name: Adaeze Okonkwo", "Title: Paediatrician",
                       "Business Address 1: 14 Marina Road, Block C", "Business City: Lagos",
                       "Mobile No: +234 803 555 0142", "Email(s): adaeze@harbour-clinic.example"},
                      {"green"}}},
     .list = {"Display Name: Adaeze Okonkwo", "Business Address 1: 14 Marina Road, Block C"},
     .listPhotos = {"green"},
     .tableBoxes = {.names = true, .addresses = true},
     .table = {"Adaeze", "Okonkwo", "Marina", "Lagos", "Nigeria"}},
    // tel: numbers and data: photos in JPEG and PNG.
    {.fixture = "vcard-4.0-tel-and-data-photos.vcf",
     .eachContact = {{"Lena Fischer.pdf",
                      {"Display Name: Lena Fischer", "Business Phones: +49-30-555-0100",
                       "Mobile No: +49-170-555-0199"},
                      {"red"}},
                     {"Omar Haddad.pdf",
                      {"Display Name: Omar Haddad", "Home Phones: +961-1-555-010"},
                      {"purple"}}},
     .list = {"Display Name: Lena Fischer", "Mobile No: +49-170-555-0199",
              "Display Name: Omar Haddad", "Home Phones: +961-1-555-010"},
     .listPhotos = {"red", "purple"},
     .tableBoxes = {.phones = true},
     .table = {"+961-1-555-010"}},
    {.fixture = "folded-escaped-address.vcf",
     .eachContact = {{"Karin Lindqvist.pdf",
                      {"Display Name: Karin Lindqvist", "Organization: Lindqvist, Berg & Partners",
                       "Business Address 1: Building 4, floor 2",
                       "Business Address 2: Storgatan 12 Backyard entrance",
                       "Business State: Sk\u00e5ne", "Business City: Malm\u00f6",
                       "Business Country: Sweden", "Business Postal: 211 34"}}},
     .list = {"Business Address 1: Building 4, floor 2", "Business City: Malm\u00f6",
              "Business Country: Sweden"},
     .tableBoxes = {.addresses = true},
     .table = {"Backyard", "Sk\u00e5ne", "Malm\u00f6", "Sweden", "211"}},
    {.fixture = "three-cards.vcf",
     .eachContact = {{"Ann Lee.pdf", {"Display Name: Ann Lee", "Home Phones: 111"}, {"red"}},
                     {"Ben Roe.pdf", {"Display Name: Ben Roe", "Home Phones: 222"}},
                     {"Cy Sato.pdf",
                      {"Display Name: Cy Sato", "Email(s): cy@example.com"},
                      {"blue"}}},
     .list = {"Display Name: Ann Lee", "Email(s): ann@example.com", "Display Name: Ben Roe",
              "Email(s): ben@example.com", "Display Name: Cy Sato", "Email(s): cy@example.com"},
     .listPhotos = {"red", "blue"},
     .tableBoxes = {.names = true, .emails = true},
     .table = {"Ann", "ann@example.com", "Ben", "ben@example.com", "Cy", "cy@example.com"}},
    // Photos given by address, and properties with parameters.
    {.fixture = "web-export-photo-address.vcf",
     .eachContact = {{"Sof\u00eda Romero.pdf",
                      {"Display Name: Sof\u00eda Romero", "Nickname: Sofi", "Birthday: 1988-06-21",
                       "Role: Direcci\u00f3n de obra", "Title: Ingeniera de Caminos",
                       "Email(s): sofia.romero@example.es"}},
                     {"Tom\u00e1s Ruiz.pdf",
                      {"Display Name: Tom\u00e1s Ruiz", "Email(s): tomas@example.es"}}},
     .list = {"Display Name: Sof\u00eda Romero", "Display Name: Tom\u00e1s Ruiz"},
     .tableBoxes = {.names = true},
     .table = {"Sof\u00eda", "Sofi", "Tom\u00e1s"}},
    {.fixture = "japanese-name.vcf",
     .eachContact = {{"\u5c71\u7530 \u592a\u90ce.pdf",
                      {"Display Name: \u5c71\u7530 \u592a\u90ce",
                       "Organization: \u682a\u5f0f\u4f1a\u793e\u30b5\u30f3\u30d7\u30eb",
                       "Mobile No: 090-5555-0123"}}},
     .list = {"Display Name: \u5c71\u7530 \u592a\u90ce"},
     .tableBoxes = {.names = true},
     .table = {"\u592a\u90ce", "\u5c71\u7530"}},
    {.fixture = "notes.txt", .holdsNone = true},
    // The name as written, family first or with a family-only N.
    {.fixture = "names-as-written.vcf",
     .eachContact = {{"John Doe.pdf",
                      {"Display Name: John Doe", "Last Name: Doe", "Mobile No: 555-0101"}},
                     {"Nagy \u00c9va.pdf",
                      {"Display Name: Nagy \u00c9va", "Last Name: Nagy", "First Name: \u00c9va",
                       "Email(s): eva.nagy@example.hu"}},
                     {"\u7530\u4e2d \u512a\u5e0c.pdf",
                      {"Display Name: \u7530\u4e2d \u512a\u5e0c"}}},
     .list = {"Display Name: John Doe", "Display Name: Nagy \u00c9va",
              "Display Name: \u7530\u4e2d \u512a\u5e0c"},
     .tableBoxes = {.names = true},
     .table = {"John", "Nagy", "\u00c9va", "\u7530\u4e2d"}},
    // A value's own colons, Google's escaped colons, a soft line break before the card's end.
    {.fixture = "google-3.0-colons.vcf",
     .eachContact =
         {{"Priya Natarajan.pdf",
           {"Display Name: Priya Natarajan", "Birthday: 1980-01-01T10:00",
            "Organization: Time: 10:30 Corp", "Title: Lead: Ops", "Email(s): priya@example.org",
            "Website(s): https://priya.example.org/about"}},
          {"Emeka Okoro.pdf", {"Display Name: Emeka Okoro", "Email(s): emeka@example.org"}},
          {"Sara Ali.pdf", {"Display Name: Sara Ali", "Mobile No: +20 100 555 0123"}}},
     .list = {"Organization: Time: 10:30 Corp", "Display Name: Emeka Okoro",
              "Display Name: Sara Ali"},
     .tableBoxes = {.emails = true},
     .table = {"priya@example.org", "emeka@example.org"}},
    // Characters cut by a fold and by a soft line break, and one line in Windows-1252.
    {.fixture = "split-characters.vcf",
     .eachContact =
         {{"\u0410\u043b\u0435\u043a\u0441\u0435\u0439 \u041f\u0435\u0442\u0440\u043e\u0432.pdf",
           {"Display Name: \u0410\u043b\u0435\u043a\u0441\u0435\u0439 "
            "\u041f\u0435\u0442\u0440\u043e\u0432",
            "Last Name: \u041f\u0435\u0442\u0440\u043e\u0432",
            "First Name: \u0410\u043b\u0435\u043a\u0441\u0435\u0439",
            "Organization: \u0420\u043e\u043c\u0430\u0448\u043a\u0430"}},
          {"Tomasz Ko\u0142odziej.pdf",
           {"Display Name: Tomasz Ko\u0142odziej", "Organization: Stra\u00dfe 5"}}},
     .list = {"Display Name: \u0410\u043b\u0435\u043a\u0441\u0435\u0439 "
              "\u041f\u0435\u0442\u0440\u043e\u0432",
              "Display Name: Tomasz Ko\u0142odziej"},
     .tableBoxes = {.names = true},
     .table = {"\u0410\u043b\u0435\u043a\u0441\u0435\u0439", "Ko\u0142odziej"}},
    // Phones writing windows-1251, KOI8-R and Shift_JIS, and a set nobody knows.
    {.fixture = "phone-charsets.vcf",
     .eachContact =
         {{"\u041c\u0430\u0440\u0438\u044f \u0418\u0432\u0430\u043d\u043e\u0432\u0430.pdf",
           {"Display Name: \u041c\u0430\u0440\u0438\u044f "
            "\u0418\u0432\u0430\u043d\u043e\u0432\u0430",
            "Organization: \u0420\u043e\u043c\u0430\u0448\u043a\u0430",
            "Mobile No: +7 916 555 0142"}},
          {"\u82b1\u5b50 \u4f50\u85e4.pdf",
           {"Display Name: \u82b1\u5b50 \u4f50\u85e4", "Title: Chief"}}},
     .list =
         {"Display Name: \u041c\u0430\u0440\u0438\u044f \u0418\u0432\u0430\u043d\u043e\u0432\u0430",
          "Display Name: \u82b1\u5b50 \u4f50\u85e4"},
     .tableBoxes = {.names = true},
     .table = {"\u041c\u0430\u0440\u0438\u044f", "\u82b1\u5b50"},
     .unreadableCharset = "X-MARTIAN"},
    // An iPhone's photo without padding, and a 2.1 photo on lines of its own.
    {.fixture = "iphone-unpadded-photo.vcf",
     .eachContact = {{"Mia Brandt.pdf",
                      {"Display Name: Mia Brandt", "Mobile No: +49 151 5550 1234",
                       "Email(s): mia@example.de"},
                      {"red"}},
                     {"Lili Varga.pdf",
                      {"Display Name: Lili Varga", "Mobile No: +36 20 555 0199"},
                      {"purple"}}},
     .list = {"Display Name: Mia Brandt", "Display Name: Lili Varga"},
     .listPhotos = {"red", "purple"},
     .tableBoxes = {.phones = true},
     .table = {"5550", "0199"}},
    // Names longer than a file name may be: cut to fit, the title whole.
    {.fixture = "long-names.vcf",
     .eachContact =
         {{"\u0424\u0435\u0434\u0435\u0440\u0430\u043b\u044c\u043d\u043e\u0435 "
           "\u0433\u043e\u0441\u0443\u0434\u0430\u0440\u0441\u0442\u0432\u0435\u043d\u043d\u043e"
           "\u0435 \u0431\u044e\u0434\u0436\u0435\u0442\u043d\u043e\u0435 "
           "\u043e\u0431\u0440\u0430\u0437\u043e\u0432\u0430\u0442\u0435\u043b\u044c\u043d\u043e"
           "\u0435 \u0443\u0447\u0440\u0435\u0436\u0434\u0435\u043d\u0438\u0435 "
           "\u0432\u044b\u0441\u0448\u0435\u0433\u043e "
           "\u043e\u0431\u0440\u0430\u0437\u043e\u0432\u0430\u043d\u0438\u044f "
           "\u041c\u043e\u0441\u043a\u043e\u0432\u0441\u043a\u0438\u0439 "
           "\u0433\u043e\u0441\u0443\u0434\u0430\u0440\u0441\u0442\u0432\u0435\u043d\u043d\u044b"
           "\u0439 \u0443\u043d\u0438\u0432\u0435\u0440\u0441\u0438\u0442\u0435\u0442 "
           "\u0438\u043c.pdf",
           {"Display Name: \u0424\u0435\u0434\u0435\u0440\u0430\u043b\u044c\u043d\u043e\u0435"},
           {},
           "\u0424\u0435\u0434\u0435\u0440\u0430\u043b\u044c\u043d\u043e\u0435 "
           "\u0433\u043e\u0441\u0443\u0434\u0430\u0440\u0441\u0442\u0432\u0435\u043d\u043d\u043e"
           "\u0435 \u0431\u044e\u0434\u0436\u0435\u0442\u043d\u043e\u0435 "
           "\u043e\u0431\u0440\u0430\u0437\u043e\u0432\u0430\u0442\u0435\u043b\u044c\u043d\u043e"
           "\u0435 \u0443\u0447\u0440\u0435\u0436\u0434\u0435\u043d\u0438\u0435 "
           "\u0432\u044b\u0441\u0448\u0435\u0433\u043e "
           "\u043e\u0431\u0440\u0430\u0437\u043e\u0432\u0430\u043d\u0438\u044f "
           "\u041c\u043e\u0441\u043a\u043e\u0432\u0441\u043a\u0438\u0439 "
           "\u0433\u043e\u0441\u0443\u0434\u0430\u0440\u0441\u0442\u0432\u0435\u043d\u043d\u044b"
           "\u0439 \u0443\u043d\u0438\u0432\u0435\u0440\u0441\u0438\u0442\u0435\u0442 "
           "\u0438\u043c\u0435\u043d\u0438 \u041c \u0412 "
           "\u041b\u043e\u043c\u043e\u043d\u043e\u0441\u043e\u0432\u0430"},
          {"\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76"
           "\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a"
           "\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76"
           "\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a"
           "\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76"
           "\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a.pdf",
           {"Home Phones: 03-5555-0100"},
           {},
           "\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76"
           "\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a"
           "\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76"
           "\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a"
           "\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76"
           "\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a\u7814\u7a76\u958b\u767a"
           "\u7814\u7a76\u958b\u767a\u7814\u7a76"}},
     .list = {"Display Name: \u0424\u0435\u0434\u0435\u0440\u0430\u043b\u044c\u043d\u043e\u0435",
              "Home Phones: 03-5555-0100"},
     .tableBoxes = {.phones = true},
     .table = {"03-5555-0100"}},
    // Quoted parameter values holding ":", ";" and ",".
    {.fixture = "vcard-4.0-quoted-parameters.vcf",
     .eachContact = {{"Sherlock Holmes.pdf",
                      {"Display Name: Sherlock Holmes", "Home Address 1: 221B Baker Street",
                       "Home City: London", "Home Country: United Kingdom", "Home Postal: NW1",
                       "Mobile No: +44-555-555-6666"}}},
     .list = {"Home Address 1: 221B Baker Street", "Mobile No: +44-555-555-6666"},
     .tableBoxes = {.addresses = true},
     .table = {"221B", "London", "Kingdom", "NW1"}},
    // Contacts without a name take the name of their file.
    {.fixture = "unnamed-cards.vcf",
     .eachContact = {{"unnamed-cards.pdf", {"Email(s): first@example.com"}},
                     {"unnamed-cards (2).pdf", {"Email(s): second@example.com"}}},
     .list = {"Email(s): first@example.com", "Email(s): second@example.com"},
     .tableBoxes = {.emails = true},
     .table = {"first@example.com", "second@example.com"},
     .namedAfterTheFile = true},
};

// testing_support::testName turns each fixture's file name into a test name, so every fixture must
// map to a different name.
INSTANTIATE_TEST_SUITE_P(Files, ContactExports, ::testing::ValuesIn(Exports), [](const auto& info) {
    return testing_support::testName(info.param.fixture);
});

} // namespace
