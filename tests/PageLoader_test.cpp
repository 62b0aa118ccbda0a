#include "browser/DocumentPageLoader.h"

#include "browser/PdfWriterPrinter.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "PdfInfo.h"
#include "PdfProbe.h"
#include "Sandbox.h"

using namespace cardpress;

using testing_support::FakeDialogs;
using testing_support::FakePrinters;

namespace fs = std::filesystem;

namespace {

const std::string crlf = "\r\n";

// The browser stand-in printing to the PDF writer, as a conversion uses it.
class PageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = testing_support::makeTempDir("loader");
        m_registry.emplace(m_folder + "/registry.ini");
        m_printers.presetDefault(cardpress::PdfPrinterName);
    }

    // Writes the page, loads and prints it to `name`.pdf in the test folder; returns its path.
    std::string printPage(const std::string& html, const std::string& name = "out") {
        const std::string htmlPath = m_folder + "/" + name + ".html";
        const std::string pdfPath = m_folder + "/" + name + ".pdf";
        testing_support::writeFileBytes(htmlPath, html);
        m_registry->setValue(cardpress::pdfWriterKey(), "OutputFile", pdfPath);
        m_registry->setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
        auto loader = cardpress::makeDocumentPageLoader(m_printers, *m_registry, m_dialogs);
        loader->Navigate(htmlPath);
        EXPECT_EQ(loader->ReadyState(), 4);
        loader->PrintWithoutDialog();
        return pdfPath;
    }

    std::string writePicture(const std::string& name, const QColor& colour) {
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
    std::optional<cardpress::RegistryStore> m_registry;
    FakePrinters m_printers;
    FakeDialogs m_dialogs;
};

// Words of a text, split at white space.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

bool hasWord(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

TEST_F(PageLoaderTest, IsNotReadyBeforeItLoadsAPage) {
    auto loader = cardpress::makeDocumentPageLoader(m_printers, *m_registry, m_dialogs);
    EXPECT_EQ(loader->ReadyState(), 0);
}

TEST_F(PageLoaderTest, PrintsAListPageInOrderWithEscapedCharactersAndThePicture) {
    const std::string photo = writePicture("Ann Lee.jpg", QColor(200, 30, 40));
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
    ASSERT_EQ(images.size(), 1u);
    // 100 CSS pixels at print resolution, not at screen resolution.
    EXPECT_GE(images.front().width, 300);
    EXPECT_EQ(images.front().width, images.front().height);
    EXPECT_EQ(testing_support::pdfInfo(pdf).pages, 1);
    EXPECT_TRUE(m_dialogs.records().empty());
}

TEST_F(PageLoaderTest, APictureShownForManyContactsIsStoredOnce) {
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
    const std::string html = "<html><body>" + crlf + pictureLine(m_folder + "/missing.jpg") +
                             "Display Name: First<br>" + crlf + "<hr><br><br>" + crlf +
                             pictureLine(m_folder + "/broken.jpg") + "Display Name: Second<br>" +
                             crlf + "<img style='width:100px;height:100px' src=''><br>" +
                             "</body></html>";
    const std::string pdf = printPage(html);
    EXPECT_TRUE(testing_support::appearInOrder(testing_support::pdfText(pdf),
                                               {"Display Name: First", "Display Name: Second"}));
    EXPECT_TRUE(testing_support::pdfImages(pdf).empty());
    // One report for the page, naming each photo that was asked for and could not be read;
    // a picture without an address names nothing to report.
    EXPECT_EQ(m_dialogs.texts(),
              std::vector<std::string>{"These photos could not be read as pictures, so " + pdf +
                                       " shows empty boxes in their place:\r\n" + m_folder +
                                       "/missing.jpg\r\n" + m_folder + "/broken.jpg"});
}

TEST_F(PageLoaderTest, ABrokenPhotoIsOneReportNamingItAndThePdf) {
    testing_support::writeFileBytes(m_folder + "/broken.png", "\x89PNG\r\n\x1A\n not a picture");
    const std::string pdf =
        printPage("<html><body>" + crlf + pictureLine(m_folder + "/broken.png") +
                  "Display Name: Ann<br>" + crlf + "</body></html>");
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_EQ(m_dialogs.lastMessage().text, "The photo " + m_folder +
                                                "/broken.png could not be read as a picture, so " +
                                                pdf + " shows an empty box in its place.");
    EXPECT_EQ(m_dialogs.lastMessage().icon, cardpress::MsgIcon::Exclamation);
}

// PNG photos are read with libpng's checked reading: a whole one is printed, a damaged one is
// reported like any picture that cannot be read.
TEST_F(PageLoaderTest, APngPhotoIsPrintedAndADamagedOneReported) {
    const std::string png = testing_support::fixturePath("photo-purple-8x8.png");
    const std::string whole = testing_support::readFileBytes(png);
    testing_support::writeFileBytes(m_folder + "/damaged.png", whole.substr(0, whole.size() / 2));
    const std::string pdf = printPage(
        "<html><body>" + crlf + pictureLine(png) + "Display Name: Ann<br>" + crlf +
        pictureLine(m_folder + "/damaged.png") + "Display Name: Bo<br>" + crlf + "</body></html>");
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

TEST_F(PageLoaderTest, SetsTextOfOtherScriptsAndCharactersTheMainFontLacks) {
    const std::string pdf =
        printPage("<html><body>" + crlf +
                  "Display Name: Zo\xC3\xAB \xCE\xA9mega "
                  "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82<br>" +
                  crlf + "Title: \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D<br>" + crlf + "</body></html>");
    const std::string text = testing_support::pdfText(pdf);
    EXPECT_NE(text.find("Zo\xC3\xAB \xCE\xA9mega \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"), std::string::npos) << text;
}

// Long documents must not lose pages or their text: every page is painted and numbered lines
// run on from page to page up to the last one.
TEST_F(PageLoaderTest, ALongDocumentKeepsEveryPage) {
    constexpr int lineCount = 180'000;
    std::string html = "<html><body>" + crlf;
    html.reserve(static_cast<std::size_t>(lineCount) * 18);
    for (int i = 1; i <= lineCount; ++i)
        html += "Line " + std::to_string(i) + "<br>" + crlf;
    const std::string pdf = printPage(html + "</body></html>");

    const auto linesOn = [&](int page) {
        return wordsOf(testing_support::pdfPageText(pdf, page, page));
    };
    const auto first = linesOn(1);
    const auto second = linesOn(2);
    ASSERT_GE(first.size(), 4u);
    const std::size_t perPage = second.size() / 2; // "Line" and its number
    const std::size_t onFirst = first.size() / 2;
    const int expectedPages = 1 + static_cast<int>((lineCount - onFirst + perPage - 1) / perPage);
    const int pages = testing_support::pdfInfo(pdf).pages;
    EXPECT_GE(pages, 3000);
    EXPECT_EQ(pages, expectedPages);
    for (const int page : {2600, 2700, pages}) {
        const auto words = linesOn(page);
        ASSERT_FALSE(words.empty()) << "page " << page << " is blank";
        const int firstLine = std::stoi(words[1]);
        EXPECT_EQ(firstLine,
                  static_cast<int>(onFirst + perPage * static_cast<std::size_t>(page - 2) + 1))
            << "page " << page;
    }
    EXPECT_EQ(linesOn(pages).back(), std::to_string(lineCount));
}

// Column labels as a contact table has them: 28 columns, some of two or three words.
constexpr const char* ColumnLabels[] = {
    "Display Name: ",
    "Last Name: ",
    "First Name: ",
    "Nickname: ",
    "Birthday: ",
    "Organization: ",
    "Role: ",
    "Title: ",
    "Home Address 1: ",
    "Home Address 2: ",
    "Home State: ",
    "Home City: ",
    "Home Country: ",
    "Home Postal: ",
    "Business Address 1: ",
    "Business Address 2: ",
    "Business State: ",
    "Business City: ",
    "Business Country: ",
    "Business Postal: ",
    "Home Phones: ",
    "Home Fax: ",
    "Business Phones: ",
    "Business Fax: ",
    "Mobile No: ",
    "Pager: ",
    "Email(s): ",
    "Website(s): ",
};
constexpr int ColumnCount = static_cast<int>(std::size(ColumnLabels));

// The header and one contact of a table page with every column.
std::string tablePage(int rows) {
    std::string html = "<html><body>" + crlf + "<table>" + crlf + "<tr>" + crlf;
    for (const char* label : ColumnLabels)
        html += std::string("<td>") + label + "</td>" + crlf;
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

TEST_F(PageLoaderTest, ATableOfEveryColumnKeepsAllColumnsAndWholeWords) {
    const std::string pdf = printPage(tablePage(40));
    const auto words = wordsOf(testing_support::pdfPageText(pdf));
    for (const char* label : {"Display", "Name:", "Business", "Address",
                              "Country:", "Website(s):", "Email(s):", "Pager:"})
        EXPECT_TRUE(hasWord(words, label)) << label;
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < ColumnCount; ++c) {
            const std::string value = "Value" + std::to_string(c) + "x" + std::to_string(r);
            EXPECT_TRUE(hasWord(words, value)) << value;
        }
    EXPECT_TRUE(hasWord(words, "anna.lee@example-corporation.org;"));
    EXPECT_TRUE(hasWord(words, "https://www.example.com/people/anna-lee"));
}

TEST_F(PageLoaderTest, ATableOfTextBeyondTheMainFontKeepsWholeWords) {
    std::string html = "<html><body>" + crlf + "<table>" + crlf + "<tr>" + crlf;
    for (int c = 0; c < 28; ++c)
        html += "<td>Star\u2605" + std::to_string(c) + " Rene\u0301" + std::to_string(c) + "</td>" +
                crlf;
    const std::string pdf = printPage(html + "</tr>" + crlf + "</table>" + crlf + "</body></html>");
    const auto words = wordsOf(testing_support::pdfPageText(pdf));
    for (int c = 0; c < 28; ++c)
        EXPECT_TRUE(hasWord(words, "Star\u2605" + std::to_string(c))) << c;
}

// A page shrinks only so far; a word too long even then is broken rather than cut off.
TEST_F(PageLoaderTest, ATableWithAnEndlessWordStaysOnThePaper) {
    const std::string endless(20000, 'x');
    const std::string pdf = printPage("<html><body><table><tr><td>Name: Ann</td><td>" + endless +
                                      "</td></tr></table></body></html>");
    const std::string text = testing_support::pdfPageText(pdf);
    EXPECT_TRUE(hasWord(wordsOf(text), "Name:"));
    EXPECT_TRUE(hasWord(wordsOf(text), "Ann"));
    EXPECT_EQ(std::count(text.begin(), text.end(), 'x'), 20000);
}

TEST_F(PageLoaderTest, ATableRowIsNotSplitAcrossPages) {
    const std::string pdf = printPage(tablePage(400));
    const int pages = testing_support::pdfInfo(pdf).pages;
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const auto words = wordsOf(testing_support::pdfPageText(pdf, page, page));
        // Each row begins with its first value and ends with its address: a row cut in two
        // would leave one without the other on a page.
        int starts = 0;
        int ends = 0;
        for (const std::string& word : words) {
            starts += word.rfind("Value0x", 0) == 0;
            ends += word == "https://www.example.com/people/anna-lee";
        }
        EXPECT_EQ(starts, ends) << "page " << page;
    }
}

TEST_F(PageLoaderTest, AnUnreadablePageIsPrintedAsAnErrorPage) {
    m_registry->setValue(cardpress::pdfWriterKey(), "OutputFile", m_folder + "/error.pdf");
    m_registry->setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
    auto loader = cardpress::makeDocumentPageLoader(m_printers, *m_registry, m_dialogs);
    loader->Navigate(m_folder + "/missing.html");
    EXPECT_EQ(loader->ReadyState(), 4);
    loader->PrintWithoutDialog();
    const std::string text = testing_support::pdfText(m_folder + "/error.pdf");
    // The sandbox path is long enough to wrap the line anywhere after the file name.
    EXPECT_TRUE(
        testing_support::appearInOrder(text, {"The page", "missing.html", "cannot", "shown:"}))
        << text;
}

TEST_F(PageLoaderTest, KeepsTheWindowResponsiveBetweenPages) {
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
    m_printers.presetDefault("Cardpress Test Printer That Is Not There");
    const std::string pdf = printPage("<html><body>x<br></body></html>");
    EXPECT_FALSE(fs::exists(pdf));
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_NE(m_dialogs.lastMessage().text.find("Cardpress Test Printer That Is Not There"),
              std::string::npos);
}

} // namespace
