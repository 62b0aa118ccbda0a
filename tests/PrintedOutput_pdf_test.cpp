#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ConversionHarness.h"
#include "PdfProbe.h"
#include "PopplerTool.h"
#include "Sandbox.h"
#include "TextLines.h"
#include "browser/DocumentPageLoader.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"

using namespace cardpress;

// The PDFs of a small corpus with photos — JPEG, PNG and GIF, small and large, one photo
// shared by two cards — hold the same pages, text and images as when they were first written,
// so that work on speed never changes what is printed. The expected readings sit in
// tests/data/printed/, one per PDF: its text as pdftotext gives it, then a line per image as
// pdfimages lists it (without the object numbers and byte sizes, which a writer may change)
// with the colour at its centre.

namespace fs = std::filesystem;
using testing_support::ConversionHarness;

namespace {

const std::vector<std::string> Corpus = {
    "contact-ann-lee-2.1-jpeg-photo.vcf",
    "contact-bo-chen-3.0-grouped-photo.vcf",
    "vcard-4.0-tel-and-data-photos.vcf",
    "two-cards-one-large-photo.vcf",
    "phone-2.1-photo.vcf",
    "japanese-name.vcf",
};

// page, num, type, width, height, color, comp, bpc, enc, interp; then x-ppi and y-ppi.
std::string imageRow(const std::string& row) {
    const std::vector<std::string> words = testing_support::wordsOf(row);
    if (words.size() < 14)
        return row;
    std::string kept;
    for (const std::size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13})
        kept += words[i] + ' ';
    return kept;
}

struct Reading {
    std::string text;
    std::vector<std::string> images;
    std::vector<std::string> colours;
};

Reading readPdf(const std::string& pdf) {
    Reading reading{testing_support::pdfText(pdf), {}, testing_support::pdfImageCentreColours(pdf)};
    for (const std::string& row : testing_support::listingRows(
             testing_support::popplerOutput("pdfimages", {"-list", QString::fromStdString(pdf)})))
        reading.images.push_back(imageRow(row));
    return reading;
}

// The expected reading: the text up to a line "== images ==", then "row | #rrggbb" lines.
Reading expectedReading(const std::string& name) {
    std::ifstream file(testing_support::fixturePath("printed/" + name + ".txt"), std::ios::binary);
    std::stringstream whole;
    whole << file.rdbuf();
    const std::string all = whole.str();
    const std::string marker = "== images ==\n";
    const std::size_t at = all.find(marker);
    Reading reading{all.substr(0, at), {}, {}};
    if (at == std::string::npos)
        return reading;
    std::istringstream lines(all.substr(at + marker.size()));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t bar = line.rfind(" | ");
        reading.images.push_back(line.substr(0, bar));
        reading.colours.push_back(line.substr(bar + 3));
    }
    return reading;
}

// Pictures are stored as JPEG in the PDF, so their colours may move a little.
bool closeColours(const std::string& a, const std::string& b) {
    if (a.size() != 7 || b.size() != 7)
        return a == b;
    for (std::size_t at = 1; at < 7; at += 2) {
        const long x = std::stol(a.substr(at, 2), nullptr, 16);
        const long y = std::stol(b.substr(at, 2), nullptr, 16);
        if (std::labs(x - y) > 12)
            return false;
    }
    return true;
}

// With CARDPRESS_RECORD_READINGS set to the source tree's tests/data/printed folder, the
// readings are written there instead of compared: for a change that is meant to change what
// is printed, whose new readings are then reviewed as a diff.
bool recordReading(const Reading& reading, const std::string& name) {
    const char* folder = std::getenv("CARDPRESS_RECORD_READINGS");
    if (!folder || !*folder)
        return false;
    std::ofstream file(std::string(folder) + "/" + name + ".txt", std::ios::binary);
    file << reading.text << "== images ==\n";
    for (std::size_t i = 0; i < reading.images.size(); ++i)
        file << reading.images[i] << " | "
             << (i < reading.colours.size() ? reading.colours[i] : std::string()) << "\n";
    return true;
}

void expectSameReading(const std::string& pdf, const std::string& name) {
    ASSERT_TRUE(fs::exists(pdf)) << pdf;
    const Reading actual = readPdf(pdf);
    if (recordReading(actual, name))
        return;
    const Reading expected = expectedReading(name);
    EXPECT_EQ(actual.text, expected.text) << name;
    EXPECT_EQ(actual.images, expected.images) << name;
    ASSERT_EQ(actual.colours.size(), expected.colours.size()) << name;
    for (std::size_t i = 0; i < actual.colours.size(); ++i)
        EXPECT_TRUE(closeColours(actual.colours[i], expected.colours[i]))
            << name << " image " << i << ": " << actual.colours[i] << " against "
            << expected.colours[i];
}

void listCorpus(ConversionHarness& h) {
    for (const std::string& fixture : Corpus)
        h.list(h.addFixture(fixture));
}

} // namespace

// The list and the table of the whole corpus, each one contacts.pdf.
TEST(PrintedOutput, ListAndTableOfTheCorpusAreUnchanged) {
    using Convert = void (*)(conversion::ConversionContext&, const std::string&);
    const std::pair<Convert, const char*> layouts[] = {{conversion::convertToList, "list"},
                                                       {conversion::convertToTable, "table"}};
    for (const auto& [convert, reading] : layouts) {
        ConversionHarness h{cardpress::makeDocumentPageLoader};
        listCorpus(h);
        convert(h.context, "");
        EXPECT_TRUE(h.dialogs.texts().empty()) << reading;
        expectSameReading(h.outDir + "/contacts.pdf", reading);
    }
}

TEST(PrintedOutput, EachContactsPdfIsUnchanged) {
    ConversionHarness h{cardpress::makeDocumentPageLoader};
    for (const std::string& fixture : Corpus)
        conversion::convertEachContact(h.context, h.addFixture(fixture));
    EXPECT_TRUE(h.dialogs.texts().empty());
    ASSERT_FALSE(h.context.producedPdfs.empty());
    for (const std::string& pdf : h.context.producedPdfs)
        expectSameReading(pdf, "each-" + fs::path(pdf).stem().string());
}
