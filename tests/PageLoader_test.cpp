/*
 * Tests the document page loader printing local HTML pages through the PDF writer printer, and the
 * reports it raises through the dialog fakes. The fixture makes a temporary folder holding a
 * registry file and presets the PDF writer as the fake default printer. printPage writes a page,
 * sets the writer's output file and BypassSaveAs in the registry, and makes a loader. It then
 * calls navigate followed by printWithoutDialog. The results are read back with poppler-based
 * helpers for text, positioned words, images and page counts. tablePage and listPage build pages
 * shaped like the program's table and list pages.
 */
#include "browser/DocumentPageLoader.h"

#include "browser/PdfWriterPrinter.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "PageLineLabels.h"
#include "PdfInfo.h"
#include "PdfProbe.h"
#include "PdfWords.h"
#include "Sandbox.h"
#include "TextLines.h"

using namespace cardpress;

using testing_support::FakeDialogs;
using testing_support::FakePrinters;
using testing_support::hasWord;
using testing_support::PageLineLabels;
using testing_support::wordsOf;

namespace fs = std::filesystem;

namespace {

// Separates the elements of the test pages; HTML treats it as white space.
const std::string crlf = "\r\n";

// The browser stand-in printing to the PDF writer, as a conversion uses it.
class PageLoaderTest : public ::testing::Test {
protected:
    // The registry lives in the test folder, so it can only be made once that folder exists, which
    // is why it sits in an optional. Making the PDF writer the default printer sends each print to
    // the writer.
    void SetUp() override {
        m_folder = testing_support::makeTempDir("loader");
        m_registry.emplace(m_folder + "/registry.ini");
        m_printers.presetDefault(cardpress::PdfPrinterName);
    }

    // Writes the page, loads and prints it to `name`.pdf in the test folder; returns its path.
    std::string printPage(const std::string& html, const std::string& name = "out") {
        // Both files take `name`, so calls with different names keep their outputs apart.
        const std::string htmlPath = m_folder + "/" + name + ".html";
        const std::string pdfPath = m_folder + "/" + name + ".pdf";
        testing_support::writeFileBytes(htmlPath, html);
        // OutputFile tells the PDF writer where to write, and BypassSaveAs is set to "1" beside
        // it. Several tests then expect no dialog record at all.
        m_registry->setValue(cardpress::pdfWriterKey(), "OutputFile", pdfPath);
        m_registry->setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
        auto loader = cardpress::makeDocumentPageLoader(m_printers, *m_registry, m_dialogs);
        loader->navigate(htmlPath);
        // After navigate returns, the page is already loaded, with ready state 4; before any page
        // the state is 0, as IsNotReadyBeforeItLoadsAPage checks.
        EXPECT_EQ(loader->readyState(), 4);
        loader->printWithoutDialog();
        return pdfPath;
    }

    std::string writePicture(const std::string& name, const QColor& colour) {
        // A 64x48 solid picture, smaller than the 100x100 box that pictureLine gives it.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        const std::string path = m_folder + "/" + name;
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "JPEG"));
        return path;
    }

    static std::string pictureLine(const std::string& path) {
        return "<img style='width:100px;height:100px' src='file://" + path + "'><br>";
    }

    std::string m_folder;
    // Empty until SetUp, because its file path depends on m_folder.
    std::optional<cardpress::RegistryStore> m_registry;
    FakePrinters m_printers;
    FakeDialogs m_dialogs;
};

TEST_F(PageLoaderTest, IsNotReadyBeforeItLoadsAPage) {
    auto loader = cardpress::makeDocumentPageLoader(m_printers, *m_registry, m_dialogs);
    EXPECT_EQ(loader->readyState(), 0);
}

TEST_F(PageLoaderTest, PrintsAListPageInOrderWithEscapedCharactersAndThePicture) {
    const std::string photo = writePicture("Ann Lee.jpg", QColor(200, 30, 40));
    // Covers entity decoding: &amp;, &lt;, &gt;, &quot; and &#39; must come back as the characters
    // themselves. The empty Nickname value must still leave its label.
    const std::string html =
        "<html><body>" + crlf + pictureLine(photo) + "Display Name: Ann Lee<br>" + crlf +
        "Organization: Tom &amp; Jerry "
        "&lt;Ltd&gt; &quot;Q&quot; O&#39;Neil<br>" +
        crlf + "Nickname: <br>" + crlf + "Email(s): ann@example.org<br>" + crlf + "</body></html>";
    const std::string pdf = printPage(html);
    const std::string text = testing_support::pdfText(pdf);
    EXPECT_TRUE(testing_support::appearInOrder(
        text, {"Display Name: Ann Lee", "Organization: Tom & Jerry <Ltd> \"Q\" O'Neil",
               "Nickname:", "Email(s): ann@example.org"}))
        << text;
    const auto images = testing_support::pdfImages(pdf);
    // Exactly one image, kept at its own 64x48 pixels rather than resampled to the 100x100 box.
    ASSERT_EQ(images.size(), 1u);
    // A JPEG smaller than its box goes into the PDF as its own file, stretched by the page.
    EXPECT_EQ(images.front().width, 64);
    EXPECT_EQ(images.front().height, 48);
    EXPECT_EQ(testing_support::pdfInfo(pdf).pages, 1);
    // A page whose pictures all read raises no dialog.
    EXPECT_TRUE(m_dialogs.records().empty());
}

TEST_F(PageLoaderTest, APictureShownForManyContactsIsStoredOnce) {
    // All five contacts show the same file.
    const std::string photo = writePicture("shared.jpg", Qt::blue);
    std::string html = "<html><body>" + crlf;
    for (int i = 0; i < 5; ++i)
        html += pictureLine(photo) + "Display Name: Contact " + std::to_string(i) + "<br>" + crlf +
                "<hr><br><br>" + crlf;
    const std::string pdf = printPage(html + "</body></html>");
    EXPECT_TRUE(testing_support::appearInOrder(testing_support::pdfText(pdf),
                                               {"Contact 0", "Contact 1", "Contact 4"}));
    // pdfimages lists every use; the uses share one stored object.
    const std::vector<int> objects = testing_support::pdfImageObjects(pdf);
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(std::count(objects.begin(), objects.end(), objects.front()), 5);
}

TEST_F(PageLoaderTest, MissingAndBrokenPicturesLeaveAnEmptyBox) {
    testing_support::writeFileBytes(m_folder + "/broken.jpg", "\xFF\xD8\xFF garbage");
    // Three cases in order: a file that does not exist, a .jpg file whose content cannot be read
    // as a picture, and an img with an empty src.
    const std::string html = "<html><body>" + crlf + pictureLine(m_folder + "/missing.jpg") +
                             "Display Name: First<br>" + crlf + "<hr><br><br>" + crlf +
                             pictureLine(m_folder + "/broken.jpg") + "Display Name: Second<br>" +
                             crlf + "<img style='width:100px;height:100px' src=''><br>" +
                             "</body></html>";
    const std::string pdf = printPage(html);
    EXPECT_TRUE(testing_support::appearInOrder(testing_support::pdfText(pdf),
                                               {"Display Name: First", "Display Name: Second"}));
    // None of the three puts an image in the PDF.
    EXPECT_TRUE(testing_support::pdfImages(pdf).empty());
    // One report for the page, naming each photo that was asked for and could not be read;
    // a picture without an address names nothing to report.
    EXPECT_EQ(m_dialogs.texts(),
              std::vector<std::string>{"These photos could not be read as pictures, so " + pdf +
                                       " shows empty boxes in their place:\r\n" + m_folder +
                                       "/missing.jpg\r\n" + m_folder + "/broken.jpg"});
}

TEST_F(PageLoaderTest, ABrokenPhotoIsOneReportNamingItAndThePdf) {
    // A .png file whose content is not a picture.
    testing_support::writeFileBytes(m_folder + "/broken.png", "\x89PNG\r\n\x1A\n not a picture");
    const std::string pdf =
        printPage("<html><body>" + crlf + pictureLine(m_folder + "/broken.png") +
                  "Display Name: Ann<br>" + crlf + "</body></html>");
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    // With one unreadable photo the report uses the singular wording and shows the Exclamation
    // icon.
    EXPECT_EQ(m_dialogs.lastMessage().text, "The photo " + m_folder +
                                                "/broken.png could not be read as a picture, so " +
                                                pdf + " shows an empty box in its place.");
    EXPECT_EQ(m_dialogs.lastMessage().icon, cardpress::MsgIcon::Exclamation);
}

// PNG photos are read with libpng's checked reading: a whole one is printed, a damaged one is
// reported like any picture that cannot be read.
TEST_F(PageLoaderTest, APngPhotoIsPrintedAndADamagedOneReported) {
    // The damaged copy holds only the first half of the fixture's bytes, so it is a truncated PNG.
    const std::string png = testing_support::fixturePath("photo-purple-8x8.png");
    const std::string whole = testing_support::readFileBytes(png);
    testing_support::writeFileBytes(m_folder + "/damaged.png", whole.substr(0, whole.size() / 2));
    const std::string pdf = printPage(
        "<html><body>" + crlf + pictureLine(png) + "Display Name: Ann<br>" + crlf +
        pictureLine(m_folder + "/damaged.png") + "Display Name: Bo<br>" + crlf + "</body></html>");
    // Only the whole PNG becomes an image, and only the truncated one is reported.
    ASSERT_EQ(testing_support::pdfImages(pdf).size(), 1u);
    EXPECT_EQ(m_dialogs.texts(),
              std::vector<std::string>{"The photo " + m_folder +
                                       "/damaged.png could not be read as a picture, so " + pdf +
                                       " shows an empty box in its place."});
}

TEST_F(PageLoaderTest, WrapsLongLinesAtBlanksAndBreaksOnlyWordsWiderThanALine) {
    std::string words;
    for (int i = 0; i < 150; ++i)
        words += "word" + std::to_string(i) + " ";
    // A 300-character address has no blank in it, so it is wider than a line and has to be broken.
    const std::string url = "https://example.com/" + std::string(300, 'x');
    const std::string pdf = printPage("<html><body>" + crlf + "Notes: " + words + "<br>" + crlf +
                                      "Website(s): " + url + "<br>" + crlf + "</body></html>");
    const std::string text = testing_support::pdfPageText(pdf);
    const auto found = wordsOf(text);
    for (int i = 0; i < 150; ++i)
        EXPECT_TRUE(hasWord(found, "word" + std::to_string(i))) << i;
    // The address is broken where a line is full, and every character is still printed.
    std::string joined;
    for (const std::string& word : found)
        if (word != "Website(s):" &&
            (word.rfind("https://", 0) == 0 || word.find_first_not_of('x') == std::string::npos))
            joined += word;
    EXPECT_EQ(joined, url);
}

struct ScriptCase {
    const char* script;
    const char* name;
};

// Lets gtest show a parameter by its script name.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.script;
}

class PrintsTheScript : public PageLoaderTest, public ::testing::WithParamInterface<ScriptCase> {};

// Shaped scripts draw glyphs that stand for several characters, or in another order than the
// characters; the PDF still gives back the name as written.
TEST_P(PrintsTheScript, WithRealGlyphsAndGivesItsTextBack) {
    // The name is printed twice: once as a list line and once in a table cell under header cells.
    const std::string name = GetParam().name;
    const std::string pdf =
        printPage("<html><body>" + crlf + "Display Name: " + name + "<br>" + crlf +
                  "<table><tr><th>Display Name: </th><th>Email(s): </th></tr><tr><td>" + name +
                  "</td><td>a@example.org</td></tr></table></body></html>");
    // The text is extracted as a reader would give it. It must hold the list line and then the
    // bare table cell. No dialog record means no character was reported as missing from every
    // font.
    const std::string text = testing_support::pdfReaderText(pdf);
    EXPECT_TRUE(testing_support::appearInOrder(text, {"Display Name: " + name, name})) << text;
    EXPECT_TRUE(m_dialogs.records().empty());
}

const ScriptCase scriptCases[] = {
    {"Devanagari", "\u092a\u094d\u0930\u093f\u092f\u093e \u0936\u0930\u094d\u092e\u093e"},
    {"Bengali", "\u09b0\u09ac\u09c0\u09a8\u09cd\u09a6\u09cd\u09b0\u09a8\u09be\u09a5 "
                "\u09a0\u09be\u0995\u09c1\u09b0"},
    {"Tamil", "\u0b9a\u0bc1\u0baa\u0bcd\u0baa\u0bbf\u0bb0\u0bae\u0ba3\u0bbf\u0baf\u0ba9\u0bcd"},
    {"Thai", "\u0e2a\u0e21\u0e0a\u0e32\u0e22 \u0e43\u0e08\u0e14\u0e35"},
    {"Hebrew", "\u05d3\u05d5\u05d3 \u05db\u05d4\u05df"},
    {"Arabic", "\u0645\u062d\u0645\u062f \u0627\u0644\u0639\u0644\u064a"},
    {"Chinese", "\u738b\u5c0f\u660e"},
    {"Japanese", "\u5c71\u7530 \u82b1\u5b50 \u3084\u307e\u3060"},
    {"Korean", "\uae40\ubbfc\uc900"},
    {"Cyrillic", "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432"},
    {"Greek", "\u0393\u03b9\u03ce\u03c1\u03b3\u03bf\u03c2 "
              "\u03a0\u03b1\u03c0\u03b1\u03b4\u03cc\u03c0\u03bf\u03c5\u03bb\u03bf\u03c2"},
    {"Latin with a combining accent and a star the main font lacks", "Rene\u0301 \u2605 Zo\u00eb"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, PrintsTheScript, ::testing::ValuesIn(scriptCases));

// A character no installed font has (one of no script at all) is an empty box, as a browser
// draws it, and the user hears of it once however many pages show it.
TEST_F(PageLoaderTest, ACharacterNoFontHasIsAnEmptyBoxReportedOnce) {
    // U+E000 appears three times in a row, so the three boxes form one word.
    const std::string html =
        "<html><body>" + crlf + "Name: \ue000\ue000\ue000 end<br>" + crlf + "</body></html>";
    const std::string htmlPath = m_folder + "/box.html";
    testing_support::writeFileBytes(htmlPath, html);
    m_registry->setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
    auto loader = cardpress::makeDocumentPageLoader(m_printers, *m_registry, m_dialogs);
    // One loader prints the same page twice into two files. The report names only first.pdf, so a
    // character already reported is not reported again on later prints by that loader.
    for (const char* name : {"/first.pdf", "/second.pdf"}) {
        m_registry->setValue(cardpress::pdfWriterKey(), "OutputFile", m_folder + name);
        loader->navigate(htmlPath);
        loader->printWithoutDialog();
    }
    EXPECT_EQ(m_dialogs.texts(),
              std::vector<std::string>{"No installed font has the character U+E000 (\ue000), so " +
                                       m_folder + "/first.pdf shows an empty box in its place."});
    EXPECT_EQ(m_dialogs.lastMessage().icon, cardpress::MsgIcon::Exclamation);
    // second.pdf is used to check the drawing: the word of boxes must exist on its one page.
    const auto pages = testing_support::pdfWords(m_folder + "/second.pdf");
    ASSERT_EQ(pages.size(), 1u);
    const auto boxes =
        std::find_if(pages[0].words.begin(), pages[0].words.end(),
                     [](const auto& word) { return word.text == "\ue000\ue000\ue000"; });
    ASSERT_NE(boxes, pages[0].words.end());
    // The share of dark pixels in the word's box must lie between 0.02 and 0.3. Below that nothing
    // was drawn; above it the boxes would be filled rather than outlined.
    const double dark = testing_support::darkShare(m_folder + "/second.pdf", 1, *boxes);
    EXPECT_GT(dark, 0.02) << "nothing is drawn";
    EXPECT_LT(dark, 0.3) << "the boxes are filled";
}

// Suites named ...AtScale hold the tests of sizes that take minutes without optimisation.
using PageLoaderAtScale = PageLoaderTest;

// Long documents must not lose pages or their text: every page is painted and numbered lines
// run on from page to page up to the last one.
TEST_F(PageLoaderAtScale, ALongDocumentKeepsEveryPage) {
    constexpr int lineCount = 180'000;
    std::string html = "<html><body>" + crlf;
    html.reserve(static_cast<std::size_t>(lineCount) * 18);
    for (int i = 1; i <= lineCount; ++i)
        html += "Line " + std::to_string(i) + "<br>" + crlf;
    const std::string pdf = printPage(html + "</body></html>");

    const int pages = testing_support::pdfInfo(pdf).pages;
    // The page's words less its number, the last line of its text ("7 / 3478"; readers may
    // take the narrow blanks of its small size for none).
    const auto linesOn = [&](int page) {
        std::string text = testing_support::pdfPageText(pdf, page, page);
        text.erase(text.find_last_not_of("\n\f ") + 1);
        const std::size_t lastLine = text.rfind('\n');
        std::string number = text.substr(lastLine == std::string::npos ? 0 : lastLine);
        number.erase(std::remove_if(number.begin(), number.end(), ::isspace), number.end());
        EXPECT_EQ(number, std::to_string(page) + "/" + std::to_string(pages)) << "page " << page;
        return wordsOf(text.substr(0, lastLine == std::string::npos ? 0 : lastLine));
    };
    const auto first = linesOn(1);
    const auto second = linesOn(2);
    ASSERT_GE(first.size(), 4u);
    // Every body line gives two words, "Line" and its number, so half the word count is the number
    // of lines on the page. The first page is measured on its own.
    const std::size_t perPage = second.size() / 2; // "Line" and its number
    const std::size_t onFirst = first.size() / 2;
    // The expected count is the first page plus enough full pages for the remaining lines, rounded
    // up. For example, with 59 lines on the first page and 60 on each later page, (180000 - 59 +
    // 59) / 60 = 3000 further pages, giving 3001 pages in all.
    const int expectedPages = 1 + static_cast<int>((lineCount - onFirst + perPage - 1) / perPage);
    EXPECT_GE(pages, 3000);
    EXPECT_EQ(pages, expectedPages);
    // On each sampled page, words[0] is "Line" and words[1] is the number of its first line. That
    // number must continue the count from the pages before: onFirst + perPage * (page - 2) + 1.
    for (const int page : {2600, 2700, pages}) {
        const auto words = linesOn(page);
        ASSERT_FALSE(words.empty()) << "page " << page << " is blank";
        const int firstLine = std::stoi(words[1]);
        EXPECT_EQ(firstLine,
                  static_cast<int>(onFirst + perPage * static_cast<std::size_t>(page - 2) + 1))
            << "page " << page;
    }
    // The last page must end with the document's final line number, so no line was lost.
    EXPECT_EQ(linesOn(pages).back(), std::to_string(lineCount));
}

// A contact table has a column for each of a contact's lines, some labels of two or three words.
const int ColumnCount = static_cast<int>(PageLineLabels.size());

// A table page with every column, its labels in header cells as the program writes them;
// the values are "Value<column>x<row>", with addresses in the last two columns.
std::string tablePage(int rows) {
    // A header row of th cells, one per label, followed by `rows` rows. Columns 26 and 27 also get
    // an email pair and a web address after their value, so those words appear only when there are
    // at least 28 labels.
    std::string html = "<html><body>" + crlf + "<table>" + crlf + "<tr>" + crlf;
    for (const std::string& label : PageLineLabels)
        html += "<th>" + label + "</th>" + crlf;
    html += "</tr>" + crlf;
    for (int r = 0; r < rows; ++r) {
        html += "<tr>" + crlf;
        for (int c = 0; c < ColumnCount; ++c)
            html += "<td>Value" + std::to_string(c) + "x" + std::to_string(r) +
                    (c == 26 ? " anna.lee@example-corporation.org; b@y.org" : "") +
                    (c == 27 ? " https://www.example.com/people/anna-lee" : "") + "</td>" + crlf;
        html += "</tr>" + crlf;
    }
    return html + "</table>" + crlf + "</body></html>";
}

// The column and row of a value of tablePage.
std::optional<std::pair<int, int>> cellOf(const std::string& word) {
    // sscanf returns 2 only when the word is exactly Value<column>x<row>. Any trailing character
    // fills `end` and makes the count 3, so a word like "Value3x4;" is rejected, as is any word
    // that is not a value.
    int column = 0;
    int row = 0;
    char end = 0;
    if (std::sscanf(word.c_str(), "Value%dx%d%c", &column, &row, &end) != 2)
        return std::nullopt;
    return std::pair(column, row);
}

// The words of the page's text, its number at the foot left out.
std::vector<testing_support::PdfWord> bodyWords(const testing_support::PdfPageWords& page) {
    // Words whose top lies within 36 points of the page's bottom edge are dropped, since that band
    // holds the page number, the same band that the PageNumbers test reads.
    std::vector<testing_support::PdfWord> words;
    for (const auto& word : page.words)
        if (word.top < page.height - 36)
            words.push_back(word);
    return words;
}

// The box of the page's text printed at 7 points (the smallest the table may use) is 7.75
// points high.
constexpr double smallestTextBox = 7.7;

TEST_F(PageLoaderTest, ATableWiderThanThePaperIsTurnedAndPrintedInBandsOfLegibleText) {
    // 40 rows with every column are wider than the paper. Each page must be landscape, and every
    // body word must be at least as tall as 7-point text.
    const std::string pdf = printPage(tablePage(40));
    const auto pages = testing_support::pdfWords(pdf);
    ASSERT_GE(pages.size(), 2u);
    std::map<std::pair<int, int>, int> seen;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_GT(pages[p].width, pages[p].height) << "page " << p + 1 << " is not turned";
        const auto words = bodyWords(pages[p]);
        ASSERT_FALSE(words.empty());
        for (const auto& word : words)
            EXPECT_GE(word.height(), smallestTextBox) << word.text << " on page " << p + 1;
        // Each band's pages are led by the first column, its label leftmost on the top line.
        const auto leftmost = std::min_element(words.begin(), words.end(), [](auto& a, auto& b) {
            return std::pair(a.left, a.top) < std::pair(b.left, b.top);
        });
        EXPECT_EQ(leftmost->text, "Display") << "page " << p + 1;
        for (const auto& word : words)
            if (const auto cell = cellOf(word.text))
                ++seen[*cell];
    }
    // The first column's values are printed again in every band, so the number of times Value0x0
    // is seen gives the band count. Every other column's values must appear exactly once.
    const int bands = seen[std::pair(0, 0)];
    EXPECT_GE(bands, 2);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < ColumnCount; ++c)
            EXPECT_EQ((seen[{c, r}]), c == 0 ? bands : 1) << "Value" << c << "x" << r;
    // Only the first word of each label is looked for, because a label of two or three words may
    // wrap across lines.
    for (const std::string& label : PageLineLabels) {
        const std::string firstWord = label.substr(0, label.find(' '));
        EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const auto& page) {
            return page.has(firstWord);
        })) << label;
    }
    const auto words = wordsOf(testing_support::pdfText(pdf));
    // The email keeps its trailing semicolon within one word, and the address stays whole.
    EXPECT_TRUE(hasWord(words, "anna.lee@example-corporation.org;"));
    EXPECT_TRUE(hasWord(words, "https://www.example.com/people/anna-lee"));
}

// On every page the header comes first and each row is whole: no value is on another page
// than its row's first value. A band's pages follow each other.
TEST_F(PageLoaderTest, ATableKeepsItsRowsWholeAndItsHeaderOnEveryPage) {
    constexpr int rows = 400;
    // 400 rows give at least four pages. On each page the topmost word, by top then left, must be
    // header text rather than a value. Every page must also carry the "Display Name:" label.
    const auto pages = testing_support::pdfWords(printPage(tablePage(rows)));
    ASSERT_GE(pages.size(), 4u);
    std::set<std::pair<int, int>> seen;
    int band = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const auto words = bodyWords(pages[p]);
        const auto top = std::min_element(words.begin(), words.end(), [](auto& a, auto& b) {
            return std::pair(a.top, a.left) < std::pair(b.top, b.left);
        });
        ASSERT_NE(top, words.end());
        EXPECT_TRUE(pages[p].has("Display") && pages[p].has("Name:")) << "page " << p + 1;
        EXPECT_FALSE(cellOf(top->text)) << "page " << p + 1 << " starts with a value";
        std::set<int> rowsHere;
        // rowsHere holds the rows whose first-column value is on this page. Every value of a later
        // column must belong to one of those rows and must be seen only once in the whole
        // document.
        for (const auto& word : words)
            if (const auto cell = cellOf(word.text); cell && cell->first == 0)
                rowsHere.insert(cell->second);
        int firstColumn = ColumnCount;
        for (const auto& word : words)
            if (const auto cell = cellOf(word.text); cell && cell->first > 0) {
                EXPECT_TRUE(rowsHere.count(cell->second)) << word.text << " on page " << p + 1;
                EXPECT_TRUE(seen.insert(*cell).second) << word.text << " twice";
                firstColumn = std::min(firstColumn, cell->first);
            }
        // firstColumn is the smallest later column on the page. It must never drop below the
        // previous page's, so all pages of one band come before the next band.
        EXPECT_GE(firstColumn, band) << "page " << p + 1 << " goes back to an earlier band";
        band = firstColumn;
    }
    // Every value outside the first column is seen exactly once; the first column is left out
    // because it repeats in each band.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(rows * (ColumnCount - 1)));
}

// With only two columns the page stays portrait. Each word's box must match 12-point text, and 12
// × 1.107 ≈ 13.3 points follows the same ratio as 7 points to 7.75.
TEST_F(PageLoaderTest, ATableOfFewColumnsStaysAtTheListsSizeOnUnturnedPaper) {
    std::string html = "<html><body>" + crlf + "<table>" + crlf + "<tr>" + crlf +
                       "<th>Display Name: </th>" + crlf + "<th>Email(s): </th>" + crlf + "</tr>" +
                       crlf;
    for (int r = 0; r < 5; ++r)
        html += "<tr>" + crlf + "<td>Ann Lee" + std::to_string(r) + "</td>" + crlf + "<td>ann" +
                std::to_string(r) + "@example.org; lee@work.example.com</td>" + crlf + "</tr>" +
                crlf;
    const auto pages =
        testing_support::pdfWords(printPage(html + "</table>" + crlf + "</body></html>"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_LT(pages[0].width, pages[0].height);
    for (const auto& word : pages[0].words)
        EXPECT_NEAR(word.height(), 12 * 1.107, 0.2) << word.text;
    EXPECT_TRUE(pages[0].has("ann4@example.org;"));
}

TEST_F(PageLoaderTest, ATableWithAnEndlessWordStaysOnThePaper) {
    // A 20000-character word with no blank in it. All of its characters must reach the page text,
    // and every body word must lie within the page's width.
    const std::string endless(20000, 'x');
    const std::string pdf = printPage("<html><body><table><tr><td>Name: Ann</td><td>" + endless +
                                      "</td></tr></table></body></html>");
    const std::string text = testing_support::pdfPageText(pdf);
    EXPECT_TRUE(hasWord(wordsOf(text), "Name:"));
    EXPECT_TRUE(hasWord(wordsOf(text), "Ann"));
    EXPECT_EQ(std::count(text.begin(), text.end(), 'x'), 20000);
    for (const auto& page : testing_support::pdfWords(pdf))
        for (const auto& word : bodyWords(page)) {
            EXPECT_GE(word.left, 0) << word.text;
            EXPECT_LE(word.right, page.width) << word.text;
        }
}

TEST_F(PageLoaderTest, ATableOfTextBeyondTheMainFontKeepsWholeWords) {
    std::string html = "<html><body>" + crlf + "<table>" + crlf + "<tr>" + crlf;
    // 28 cells in one row. Each cell's star and combining accent must stay inside the same word as
    // the letters around them.
    for (int c = 0; c < 28; ++c)
        html += "<td>Star\u2605" + std::to_string(c) + " Rene\u0301" + std::to_string(c) + "</td>" +
                crlf;
    const std::string pdf = printPage(html + "</tr>" + crlf + "</table>" + crlf + "</body></html>");
    const auto words = wordsOf(testing_support::pdfText(pdf));
    for (int c = 0; c < 28; ++c)
        EXPECT_TRUE(hasWord(words, "Star\u2605" + std::to_string(c))) << c;
}

// A list page as the program writes it: each contact's lines in a block kept on one page,
// "First<i>" its first line, "Last<i>" its last, `lines` lines in all.
std::string listPage(int contacts, int lines) {
    std::string html = "<html><body>" + crlf;
    for (int i = 0; i < contacts; ++i) {
        html += "<div style='break-inside:avoid'>Display Name: First" + std::to_string(i) + "<br>" +
                crlf;
        for (int l = 2; l < lines; ++l)
            html += "Line " + std::to_string(l) + "<br>" + crlf;
        html +=
            "Website(s): Last" + std::to_string(i) + "<br>" + crlf + "</div><hr><br><br>" + crlf;
    }
    return html + "</body></html>";
}

// Which page each word of the document is on, by word.
std::map<std::string, std::vector<int>> wordPages(const std::string& pdf) {
    // Maps each word's text to the 1-based pages it appears on, one entry per occurrence, so a
    // word that repeats gets several entries.
    std::map<std::string, std::vector<int>> pages;
    const auto words = testing_support::pdfWords(pdf);
    for (std::size_t p = 0; p < words.size(); ++p)
        for (const auto& word : words[p].words)
            pages[word.text].push_back(static_cast<int>(p + 1));
    return pages;
}

TEST_F(PageLoaderTest, AContactBlockThatWouldNotFitOnThePageStartsTheNext) {
    constexpr int contacts = 30;
    // 30 blocks of 20 lines each. Every First<i> and Last<i> must occur once, and both on the same
    // page.
    const std::string pdf = printPage(listPage(contacts, 20));
    auto pages = wordPages(pdf);
    for (int i = 0; i < contacts; ++i) {
        const auto& first = pages["First" + std::to_string(i)];
        const auto& last = pages["Last" + std::to_string(i)];
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(last.size(), 1u);
        EXPECT_EQ(first.front(), last.front()) << "contact " << i << " is split";
    }
    // The blocks still share pages: only a block that does not fit moves on.
    EXPECT_LT(testing_support::pdfInfo(pdf).pages, contacts);
}

TEST_F(PageLoaderTest, AContactBlockTallerThanAPageRunsOnAcrossPages) {
    // Blocks of 150 lines are taller than a page, so the first one has to run on past page 1.
    const std::string pdf = printPage(listPage(2, 150));
    auto pages = wordPages(pdf);
    // The first block starts on the first page and fills it, the second follows it at once.
    EXPECT_EQ(pages["First0"], std::vector<int>{1});
    EXPECT_GT(pages["Last0"].front(), 1);
    // The second block starts on the page where the first one ends, with no break forced before
    // it. "Line" must appear 2 × 148 times in all, so no line was lost in the run-on.
    EXPECT_EQ(pages["First1"], pages["Last0"]);
    EXPECT_EQ(pages["Line"].size(), 2u * 148);
}

struct NumberCase {
    const char* what;
    int lines;
    bool numbered;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.what;
}

class PageNumbers : public PageLoaderTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(PageNumbers, AreCentredAtTheFootOfEveryPageOfADocumentOfSeveral) {
    std::string html = "<html><body>" + crlf;
    for (int i = 0; i < GetParam().lines; ++i)
        html += "Line " + std::to_string(i) + "<br>" + crlf;
    const auto pages = testing_support::pdfWords(printPage(html + "</body></html>"));
    ASSERT_FALSE(pages.empty());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The foot is read with its blanks removed. A one-page document must have an empty foot,
        // and each other page must read "page/count".
        std::string foot = pages[p].foot();
        foot.erase(std::remove(foot.begin(), foot.end(), ' '), foot.end());
        if (!GetParam().numbered) {
            EXPECT_EQ(foot, "") << GetParam().what;
            continue;
        }
        EXPECT_EQ(foot, std::to_string(p + 1) + "/" + std::to_string(pages.size()));
        double left = pages[p].width;
        double right = 0;
        // Each foot word must lie in the bottom 36 points and be under 10 points tall, as 8-point
        // text is. It must also end more than 6 points above the edge, and the foot's middle must
        // be within 1 point of the page's middle.
        for (const auto& word : pages[p].words)
            if (word.top >= pages[p].height - 36) {
                left = std::min(left, word.left);
                right = std::max(right, word.right);
                EXPECT_LT(word.height(), 10) << "page " << p + 1; // 8 points
                EXPECT_LT(word.bottom, pages[p].height - 6) << "page " << p + 1;
            }
        EXPECT_NEAR((left + right) / 2, pages[p].width / 2, 1) << "page " << p + 1;
    }
}

// The line counts are chosen to give one, two and three pages.
const NumberCase numberCases[] = {
    {"one page has no number", 20, false},
    {"two pages", 60, true},
    {"three pages", 110, true},
};

INSTANTIATE_TEST_SUITE_P(Documents, PageNumbers, ::testing::ValuesIn(numberCases));

TEST_F(PageLoaderTest, AnUnreadablePageIsPrintedAsAnErrorPage) {
    m_registry->setValue(cardpress::pdfWriterKey(), "OutputFile", m_folder + "/error.pdf");
    m_registry->setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
    auto loader = cardpress::makeDocumentPageLoader(m_printers, *m_registry, m_dialogs);
    // The page does not exist, yet the ready state still reaches 4 and an error page is printed in
    // its place.
    loader->navigate(m_folder + "/missing.html");
    EXPECT_EQ(loader->readyState(), 4);
    loader->printWithoutDialog();
    const std::string text = testing_support::pdfText(m_folder + "/error.pdf");
    // The sandbox path is long enough to wrap the line anywhere after the file name.
    EXPECT_TRUE(
        testing_support::appearInOrder(text, {"The page", "missing.html", "cannot", "shown:"}))
        << text;
}

TEST_F(PageLoaderTest, KeepsTheWindowResponsiveBetweenPages) {
    // A zero-interval timer fires only when the event loop runs. At least five ticks during
    // printPage show that the loop keeps running while the 600 lines are printed.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    std::string html = "<html><body>" + crlf;
    for (int i = 0; i < 600; ++i)
        html += "Line " + std::to_string(i) + "<br>" + crlf;
    printPage(html);
    EXPECT_GE(ticks, 5);
}

TEST_F(PageLoaderTest, PrintsToAnotherDefaultPrinterWithoutWritingThePdf) {
    // The default printer is not the PDF writer, so no PDF is written. Exactly one message is
    // raised, and it names that printer.
    m_printers.presetDefault("Cardpress Test Printer That Is Not There");
    const std::string pdf = printPage("<html><body>x<br></body></html>");
    EXPECT_FALSE(fs::exists(pdf));
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_NE(m_dialogs.lastMessage().text.find("Cardpress Test Printer That Is Not There"),
              std::string::npos);
}

} // namespace
