#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ConversionHarness.h"
#include "PdfInfo.h"
#include "PdfProbe.h"
#include "PdfWords.h"
#include "Sandbox.h"
#include "TextLines.h"
#include "browser/DocumentPageLoader.h"
#include "conversion/ContactFields.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"
#include "core/Version.h"

using namespace cardpress;

// The three conversions of the samples and of a generated set of 200 contacts, printed by the
// real page loader and PDF writer and read back with poppler as a reader would: legible
// tables, whole contacts and words, page numbers, titles, and names in every script.

namespace fs = std::filesystem;
using testing_support::ConversionHarness;
using testing_support::hasWord;
using testing_support::PdfPageWords;
using testing_support::pdfReaderText;
using testing_support::PdfWord;
using testing_support::wordsOf;

namespace {

// The box of the pages' serif text printed at 7 points, the smallest a table may use, is
// 7.75 points high; at the list's 12 points it is 13.3.
constexpr double smallestTextBox = 7.7;
constexpr double listTextBox = 12 * 1.107;

// The words of the page above its foot, where the page number stands.
std::vector<PdfWord> bodyWords(const PdfPageWords& page) {
    std::vector<PdfWord> words;
    for (const PdfWord& word : page.words)
        if (word.top < page.height - 36)
            words.push_back(word);
    return words;
}

// Every page of a document of several pages says "n / N" at its foot; a page alone says
// nothing there.
void expectPageNumbers(const std::vector<PdfPageWords>& pages) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::string foot = pages[p].foot();
        foot.erase(std::remove(foot.begin(), foot.end(), ' '), foot.end());
        EXPECT_EQ(foot, pages.size() > 1
                            ? std::to_string(p + 1) + "/" + std::to_string(pages.size())
                            : std::string())
            << "page " << p + 1;
    }
}

// Each e-mail address is one word of the text: none is broken or lost.
void expectWholeAddresses(const std::string& pdf, const std::vector<std::string>& emails) {
    const std::vector<std::string> words = wordsOf(pdfReaderText(pdf));
    for (const std::string& email : emails)
        EXPECT_TRUE(hasWord(words, email) || hasWord(words, email + ";")) << email;
}

void expectTitledByTheProgram(const std::string& pdf, const std::string& title) {
    const testing_support::PdfInfo info = testing_support::pdfInfo(pdf);
    EXPECT_EQ(info.title, title);
    EXPECT_EQ(info.author, cardpress::ProgramName);
    EXPECT_EQ(info.creator, cardpress::ProgramNameAndVersion);
}

// The words of the 28 labels.
std::set<std::string> labelWords() {
    std::set<std::string> words;
    for (const conversion::ContactField& field : conversion::contactFields())
        for (const std::string& word : wordsOf(field.label))
            words.insert(word);
    return words;
}

// A table of every column: on paper turned to landscape, text no smaller than 7 points,
// every label, and on every page the header at the top with "Display Name" leftmost, the
// first column of every band.
void expectLegibleTable(const std::string& pdf) {
    const std::vector<PdfPageWords> pages = testing_support::pdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    const std::set<std::string> labels = labelWords();
    std::set<std::string> labelsSeen;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_GT(pages[p].width, pages[p].height) << "page " << p + 1 << " is not turned";
        const std::vector<PdfWord> words = bodyWords(pages[p]);
        const auto display = std::find_if(
            words.begin(), words.end(), [](const PdfWord& word) { return word.text == "Display"; });
        ASSERT_NE(display, words.end()) << "page " << p + 1 << " has no header";
        for (const PdfWord& word : words) {
            EXPECT_GE(word.height(), smallestTextBox) << word.text << " on page " << p + 1;
            EXPECT_GE(word.left, display->left - 0.5) << word.text << " on page " << p + 1;
            if (labels.count(word.text))
                labelsSeen.insert(word.text);
            else
                EXPECT_GT(word.top, display->top)
                    << word.text << " above the header, page " << p + 1;
        }
    }
    EXPECT_EQ(labelsSeen, labels);
    expectPageNumbers(pages);
}

// A list whose contacts all fit on a page: no contact's lines on two pages. Every block has
// its "Display Name: " line first and its "Website(s): " line last.
void expectWholeBlocks(const std::string& pdf, std::size_t contacts) {
    const std::vector<PdfPageWords> pages = testing_support::pdfWords(pdf);
    std::size_t blocks = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::size_t starts = 0;
        std::size_t ends = 0;
        const std::vector<PdfWord>& words = pages[p].words;
        for (std::size_t w = 0; w + 1 < words.size(); ++w)
            starts += words[w].text == "Display" && words[w + 1].text == "Name:";
        for (const PdfWord& word : words)
            ends += word.text == "Website(s):";
        EXPECT_EQ(starts, ends) << "a contact is cut on page " << p + 1;
        blocks += starts;
    }
    EXPECT_EQ(blocks, contacts);
    expectPageNumbers(pages);
}

std::vector<std::string> sampleFiles() {
    const QDir samples(QCoreApplication::applicationDirPath() + QStringLiteral("/Samples"));
    std::vector<std::string> files;
    for (const QString& name :
         samples.entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name))
        files.push_back(samples.filePath(name).toStdString());
    return files;
}

// The samples' contacts (one file holds two) and their addresses.
constexpr std::size_t sampleContacts = 8;
const std::vector<std::string> sampleEmails = {"orders@northwind-bakery.example.se",
                                               "h.tanaka@kobe-precision.example.jp",
                                               "hiroshi.t@example.net",
                                               "jalvarez@clinica-sonrisa.example.es",
                                               "pepe.alvarez@example.com",
                                               "kwame.mensah@accrasolar.example.org",
                                               "m.oneil@harbourview-library.example.ie",
                                               "priya.raman@greenfield.example.com",
                                               "tom.becker@greenfield.example.com",
                                               "zoe.mueller@example.de",
                                               "zoe@kletterhalle-example.de"};

// Writes `count` contacts, one card a file, as address books export them: most fields filled
// for most contacts, some long addresses, a few contacts with a name alone. Returns their
// e-mail addresses.
std::vector<std::string> writeGeneratedContacts(const std::string& folder, int count) {
    fs::create_directories(folder);
    std::vector<std::string> emails;
    for (int i = 0; i < count; ++i) {
        const std::string given = "Given" + std::to_string(i);
        const std::string family =
            (i % 9 == 0 ? "Vandermeulen-Lindqvist" : "Family") + std::to_string(i);
        std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + family + ";" + given +
                           ";;;\r\nFN:" + given + " " + family + "\r\n";
        if (i % 25 != 7) {
            const std::string email =
                i % 7 == 0
                    ? "given.middle." + family + "@research-department.example-corporation.com"
                    : given + "." + family + "@example" + std::to_string(i % 5) + ".org";
            emails.push_back(email);
            card += "EMAIL;TYPE=INTERNET,PREF:" + email + "\r\n";
            if (i % 3 == 0) {
                emails.push_back(given + "@mail.example.net");
                card += "EMAIL;TYPE=INTERNET:" + emails.back() + "\r\n";
            }
            card += "ORG:Example & Partners " + std::to_string(i % 11) + "\r\nTITLE:Engineer\r\n" +
                    "TEL;TYPE=HOME:+46 8 555 " + std::to_string(100 + i) + " 49\r\n" +
                    "TEL;TYPE=WORK:+1 617-555-" + std::to_string(1000 + i) + "\r\n" +
                    "TEL;TYPE=CELL:+49 170 5550" + std::to_string(100 + i) + "\r\n" +
                    "ADR;TYPE=HOME:;;" + std::to_string(i + 1) +
                    " Long Meadow Road;Springfield;IL;62704;United States\r\n" +
                    "ADR;TYPE=WORK:;Building " + std::to_string(i % 4) +
                    ";1 Harbour Square;Cork;;T12 X5P8;Ireland\r\n" +
                    "URL:https://www.example.com/people/" + given + "\r\n" + "BDAY:1980-04-" +
                    std::to_string(10 + i % 19) + "\r\n";
        }
        card += "END:VCARD\r\n";
        std::ofstream(folder + "/contact-" + std::to_string(1000 + i) + ".vcf", std::ios::binary)
            << card;
    }
    return emails;
}

struct PrintedPages : ::testing::Test {
    ConversionHarness h{cardpress::makeDocumentPageLoader};

    std::string contactsPdf() const { return h.outDir + "/contacts.pdf"; }

    void listSamples() {
        for (const std::string& file : sampleFiles())
            h.list(file);
        ASSERT_EQ(h.view.rows.size(), 7u);
    }

    std::vector<std::string> listGenerated() {
        const std::string folder = h.dir + "/generated";
        std::vector<std::string> emails = writeGeneratedContacts(folder, generatedContacts);
        for (int i = 0; i < generatedContacts; ++i)
            h.list(folder + "/contact-" + std::to_string(1000 + i) + ".vcf");
        return emails;
    }

    // The card of tests/data/scripts named after the script.
    std::string addScriptCard(const std::string& script) {
        const std::string name = script + "-name.vcf";
        return h.addFixture("scripts/" + name, "in", name);
    }

    static constexpr int generatedContacts = 200;
};

TEST_F(PrintedPages, TheSamplesAsATableAreLegibleAndWhole) {
    listSamples();
    h.view.mode = conversion::ConversionMode::Table;
    conversion::convertToTable(h.context, "");
    expectLegibleTable(contactsPdf());
    expectWholeAddresses(contactsPdf(), sampleEmails);
    expectTitledByTheProgram(contactsPdf(), "Contacts");
    EXPECT_TRUE(h.dialogs.records().empty());
}

TEST_F(PrintedPages, TwoHundredContactsAsATableAreLegibleAndWhole) {
    const std::vector<std::string> emails = listGenerated();
    h.view.mode = conversion::ConversionMode::Table;
    conversion::convertToTable(h.context, "");
    expectLegibleTable(contactsPdf());
    expectWholeAddresses(contactsPdf(), emails);
    const std::vector<PdfPageWords> pages = testing_support::pdfWords(contactsPdf());
    EXPECT_GT(pages.size(), 3u);
    // Every contact's row is printed once in each band, led by its name in the first column.
    std::map<std::string, int> rows;
    for (const PdfPageWords& page : pages) {
        const std::vector<PdfWord> words = bodyWords(page);
        const double firstColumn =
            std::min_element(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
                return a.left < b.left;
            })->left;
        for (const PdfWord& word : words)
            if (word.text.rfind("Given", 0) == 0 && word.left < firstColumn + 0.5)
                ++rows[word.text];
    }
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(generatedContacts));
    const int bands = rows.begin()->second;
    EXPECT_GE(bands, 2);
    for (const auto& [name, count] : rows)
        EXPECT_EQ(count, bands) << name;
}

// With a filter ticked the table has few columns: it stays on unturned paper at the list's
// size.
TEST_F(PrintedPages, AFilteredTableStaysAtTheListsSize) {
    listSamples();
    h.view.emails = true;
    h.view.mode = conversion::ConversionMode::Table;
    conversion::convertToTable(h.context, "");
    const std::vector<PdfPageWords> pages = testing_support::pdfWords(contactsPdf());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages[0].width, pages[0].height);
    for (const PdfWord& word : bodyWords(pages[0]))
        EXPECT_NEAR(word.height(), listTextBox, 0.2) << word.text;
    expectWholeAddresses(contactsPdf(), sampleEmails);
    expectPageNumbers(pages);
}

TEST_F(PrintedPages, TheSamplesAsAListKeepEachContactOnOnePage) {
    listSamples();
    h.view.mode = conversion::ConversionMode::List;
    conversion::convertToList(h.context, "");
    expectWholeBlocks(contactsPdf(), sampleContacts);
    expectWholeAddresses(contactsPdf(), sampleEmails);
    expectTitledByTheProgram(contactsPdf(), "Contacts");
    for (const PdfPageWords& page : testing_support::pdfWords(contactsPdf()))
        for (const PdfWord& word : bodyWords(page))
            EXPECT_NEAR(word.height(), listTextBox, 0.2) << word.text;
}

TEST_F(PrintedPages, TwoHundredContactsAsAListKeepEachContactOnOnePage) {
    const std::vector<std::string> emails = listGenerated();
    h.view.mode = conversion::ConversionMode::List;
    conversion::convertToList(h.context, "");
    expectWholeBlocks(contactsPdf(), generatedContacts);
    expectWholeAddresses(contactsPdf(), emails);
}

// One contact's PDF is one page, so it has no page number, and it is titled with the name
// its page shows.
TEST_F(PrintedPages, EachSampleContactHasAPdfTitledWithItsName) {
    for (const std::string& file : sampleFiles())
        conversion::convertEachContact(h.context, file);
    std::size_t pdfs = 0;
    for (const auto& entry : fs::directory_iterator(h.outDir)) {
        const std::string pdf = entry.path().string();
        const std::string text = pdfReaderText(pdf);
        const std::size_t label = text.find("Display Name: ");
        ASSERT_NE(label, std::string::npos) << pdf;
        const std::size_t start = label + std::string("Display Name: ").size();
        const std::string name = text.substr(start, text.find('\n', start) - start);
        expectTitledByTheProgram(pdf, name);
        expectPageNumbers(testing_support::pdfWords(pdf));
        ++pdfs;
    }
    EXPECT_EQ(pdfs, sampleContacts);
    expectWholeAddresses(h.outDir + "/Zo\u00eb M\u00fcller.pdf",
                         {"zoe.mueller@example.de", "zoe@kletterhalle-example.de"});
}

struct ScriptCase {
    const char* script;
    const char* name; // as the page shows it: first name, blank, last name
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.script;
}

const ScriptCase scriptCases[] = {
    {"devanagari", "\u092a\u094d\u0930\u093f\u092f\u093e \u0936\u0930\u094d\u092e\u093e"},
    {"bengali", "\u09b0\u09ac\u09c0\u09a8\u09cd\u09a6\u09cd\u09b0\u09a8\u09be\u09a5 "
                "\u09a0\u09be\u0995\u09c1\u09b0"},
    {"tamil", "\u0b95\u0bbe\u0bb0\u0bcd\u0ba4\u0bcd\u0ba4\u0bbf\u0b95\u0bcd "
              "\u0b9a\u0bc1\u0baa\u0bcd\u0baa\u0bbf\u0bb0\u0bae\u0ba3\u0bbf\u0baf\u0ba9\u0bcd"},
    {"thai", "\u0e2a\u0e21\u0e0a\u0e32\u0e22 \u0e43\u0e08\u0e14\u0e35"},
    {"hebrew", "\u05d3\u05d5\u05d3 \u05db\u05d4\u05df"},
    {"arabic", "\u0645\u062d\u0645\u062f \u0627\u0644\u0639\u0644\u064a"},
    {"chinese", "\u5c0f\u660e \u738b"},
    {"japanese", "\u82b1\u5b50 \u5c71\u7530"},
    {"korean", "\ubbfc\uc900 \uae40"},
    {"cyrillic", "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432"},
    {"greek", "\u0393\u03b9\u03ce\u03c1\u03b3\u03bf\u03c2 "
              "\u03a0\u03b1\u03c0\u03b1\u03b4\u03cc\u03c0\u03bf\u03c5\u03bb\u03bf\u03c2"},
};

struct ACardInTheScript : PrintedPages, ::testing::WithParamInterface<ScriptCase> {};

// The name prints with real glyphs (no character is reported missing) and comes back from
// the PDF's text as written; the PDF is named and titled with it.
TEST_P(ACardInTheScript, ComesBackFromThePdfUnchanged) {
    const std::string name = GetParam().name;
    conversion::convertEachContact(h.context, addScriptCard(GetParam().script));
    const std::string pdf = h.outDir + "/" + name + ".pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = pdfReaderText(pdf);
    EXPECT_NE(text.find("Display Name: " + name), std::string::npos) << text;
    expectTitledByTheProgram(pdf, name);
    EXPECT_TRUE(h.dialogs.records().empty());
}

INSTANTIATE_TEST_SUITE_P(Scripts, ACardInTheScript, ::testing::ValuesIn(scriptCases));

TEST_F(PrintedPages, EveryScriptInOneTableComesBackUnchanged) {
    for (const ScriptCase& c : scriptCases)
        h.list(addScriptCard(c.script));
    h.view.mode = conversion::ConversionMode::Table;
    conversion::convertToTable(h.context, "");
    const std::string text = pdfReaderText(contactsPdf());
    for (const ScriptCase& c : scriptCases)
        EXPECT_NE(text.find(c.name), std::string::npos) << c.script << "\n" << text;
    EXPECT_TRUE(h.dialogs.records().empty());
}

} // namespace
