/*
 * Runs the full conversion with real printing on the shipped samples and checks the PDFs that come
 * out by their text and images, through the PdfProbe helpers. SetUp sets printForReal and the
 * output folder before opening the window, loads the samples with PushButton3 and clears the
 * dialog records, so each test starts with the sample list in place and only its own messages
 * recorded. One test checks one PDF per contact; the other checks a single table PDF in
 * many-to-one mode.
 */
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "PdfProbe.h"
#include "WindowHarness.h"

using namespace cardpress;

using testing_support::appearInOrder;
using testing_support::pdfImages;
using testing_support::pdfText;
using testing_support::WindowHarness;

namespace {

// A newcomer's first conversion: the shipped samples, from the window to PDF files.
class SamplesToPdf : public ::testing::Test {
protected:
    void SetUp() override {
        h.printForReal = true;
        h.settings.write("Text1", h.outDir + "/");
        h.open();
        // Loading the samples may ask a question; clearRecords drops it so that the tests see only
        // the run's messages.
        h.click("PushButton3");
        h.dialogs.clearRecords();
    }
    std::string out(const std::string& name) const { return h.outDir + "/" + name; }

    WindowHarness h;
};

// Eight PDFs from seven files, since one sample holds two contacts. appearInOrder checks that
// fields come out in the given order in the extracted text, and pdfImages counts the images
// embedded in a PDF.
TEST_F(SamplesToPdf, EverySampleGivesItsOwnPdfWithoutAnyComplaint) {
    h.click("PushButton2");
    EXPECT_EQ(h.dialogs.texts(), std::vector<std::string>{"Done."});
    // Seven files, one of them holding two contacts.
    ASSERT_EQ(h.window->lastRunPdfs().size(), 8u);
    for (const std::string& pdf : h.window->lastRunPdfs())
        EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;

    const std::string zoe = pdfText(out("Zoë Müller.pdf"));
    EXPECT_TRUE(appearInOrder(zoe, {"Zoë Müller", "Lindenstraße 12", "+49 170 5550123"})) << zoe;
    EXPECT_EQ(pdfImages(out("Zoë Müller.pdf")).size(), 1u);

    // Each contact of the team's file has its own PDF holding only its own data.
    const std::string priya = pdfText(out("Priya Raman.pdf"));
    EXPECT_TRUE(appearInOrder(priya, {"Priya Raman", "priya.raman@greenfield.example.com"}))
        << priya;
    // Each PDF from the file with two contacts must lack the other contact's surname, which shows
    // that the contacts were split and not copied whole.
    EXPECT_EQ(priya.find("Becker"), std::string::npos) << priya;
    const std::string tom = pdfText(out("Tom Becker.pdf"));
    EXPECT_TRUE(appearInOrder(tom, {"Tom Becker", "200 Clarendon Street", "+1 857 555 0123",
                                    "tom.becker@greenfield.example.com"}))
        << tom;
    EXPECT_EQ(tom.find("Priya"), std::string::npos) << tom;

    EXPECT_TRUE(std::filesystem::exists(out("Dr. José Álvarez.pdf")));

    const std::string hiroshi = pdfText(out("Hiroshi Tanaka.pdf"));
    EXPECT_NE(hiroshi.find("Kōbe Precision Instruments"), std::string::npos) << hiroshi;
    EXPECT_NE(hiroshi.find("h.tanaka@kobe-precision.example.jp"), std::string::npos);
    EXPECT_EQ(pdfImages(out("Hiroshi Tanaka.pdf")).size(), 1u);

    EXPECT_NE(pdfText(out("Kwame Mensah.pdf")).find("Accra Solar Cooperative"), std::string::npos);
    EXPECT_NE(pdfText(out("Anna Lindqvist.pdf")).find("Northwind Bakery & Café"),
              std::string::npos);
}

TEST_F(SamplesToPdf, ManyToOneAsATableGivesOneContactsPdf) {
    QTest::mouseClick(h.control<QRadioButton>("Option2"), Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_EQ(h.control<QCheckBox>("Check1")->checkState(), Qt::Checked);
    h.click("PushButton2");
    EXPECT_EQ(h.dialogs.texts(), std::vector<std::string>{"Done."});
    ASSERT_EQ(h.window->lastRunPdfs(), std::vector<std::string>{out("contacts.pdf")});
    const std::string table = pdfText(out("contacts.pdf"));
    for (const char* name : {"Tanaka", "Mensah", "Lindqvist", "Raman", "Becker"})
        EXPECT_NE(table.find(name), std::string::npos) << name;
}

} // namespace
