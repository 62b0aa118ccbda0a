#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ConversionHarness.h"
#include "FileBytes.h"
#include "PdfInfo.h"
#include "PdfLinks.h"
#include "PopplerTool.h"
#include "browser/DocumentPageLoader.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"

using namespace cardpress;

// Every printed e-mail address, phone number and web address opens as a link in every layout;
// nothing else a card holds does.

using testing_support::ConversionHarness;
using testing_support::PdfLink;
using Texts = std::vector<std::string>;

namespace {

const char* const LinkedCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann\r\nFN:Ann Lee\r\n"
                               "TEL;TYPE=HOME:555 0101\r\n"
                               "TEL;TYPE=CELL:+1 (555) 010-0\r\n"
                               "EMAIL:ann@example.com\r\n"
                               "EMAIL;TYPE=WORK:ann.lee@work.example\r\n"
                               "URL:https://lee.example/ann\r\n"
                               "END:VCARD\r\n";

// Values that must never open anything.
const char* const HostileCard = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Roe;Ben\r\nFN:Ben Roe\r\n"
                                "URL:javascript:alert(1)\r\n"
                                "URL:file:///etc/passwd\r\n"
                                "EMAIL:javascript:alert(2)\r\n"
                                "EMAIL:<a href='javascript:x'>y</a>\r\n"
                                "TEL:call me\r\n"
                                "END:VCARD\r\n";

// Sorted, as pdfLinkAddresses gives them.
const Texts AnnsAddresses = {"https://lee.example/ann", "mailto:ann.lee@work.example",
                             "mailto:ann@example.com", "tel:+15550100", "tel:5550101"};
// The table's columns when only phones and e-mails are ticked.
const Texts AnnsPhonesAndEmails = {"mailto:ann.lee@work.example", "mailto:ann@example.com",
                                   "tel:+15550100", "tel:5550101"};
// What the page prints for each of Ann's addresses.
const std::map<std::string, std::string> AnnsPrintedValues = {
    {"tel:5550101", "555 0101"},
    {"tel:+15550100", "+1 (555) 010-0"},
    {"mailto:ann@example.com", "ann@example.com"},
    {"mailto:ann.lee@work.example", "ann.lee@work.example"},
    {"https://lee.example/ann", "https://lee.example/ann"},
};

std::string withoutBlanks(const std::string& text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    return kept;
}

// The text the link's rectangle holds on its page, less a point at either side: the
// characters next to it touch it.
std::string textUnder(const std::string& pdf, const PdfLink& link) {
    const std::string size = testing_support::pdfInfo(pdf).pageSize; // "595 x 842 pts (A4)"
    const double pageHeight = std::stod(size.substr(size.find(" x ") + 3));
    const auto number = [](double value) {
        return QString::number(std::lround(value));
    };
    const QString page = QString::number(link.page);
    return testing_support::popplerOutput(
        "pdftotext", {"-f", page, "-l", page, "-x", number(link.left + 1), "-y",
                      number(pageHeight - link.top), "-W", number(link.right - link.left - 2), "-H",
                      number(link.top - link.bottom), QString::fromStdString(pdf), "-"});
}

// The file is sound and each of Ann's links covers her printed value, on as many lines as it
// takes, and nothing more.
void expectAnnsLinksOnTheirValues(const std::string& pdf) {
    EXPECT_EQ(testing_support::qpdfProblems(pdf), "");
    std::map<std::string, std::string> covered;
    for (const PdfLink& link : testing_support::pdfLinks(pdf)) {
        EXPECT_GT(link.right - link.left, 1) << link.address;
        EXPECT_GT(link.top - link.bottom, 5) << link.address;
        covered[link.address] += withoutBlanks(textUnder(pdf, link));
    }
    for (const auto& [address, printed] : covered)
        EXPECT_EQ(printed, withoutBlanks(AnnsPrintedValues.at(address))) << address;
}

class ContactLinks : public ::testing::Test {
protected:
    ContactLinks() : h{cardpress::makeDocumentPageLoader} {}

    std::string addCard(const std::string& name, const char* card) {
        const std::string path = h.dir + "/" + name;
        testing_support::writeFileBytes(path, card);
        h.list(path);
        return path;
    }

    ConversionHarness h;
};

} // namespace

TEST_F(ContactLinks, TheListLinksEveryAddressAndNothingElse) {
    addCard("ann.vcf", LinkedCard);
    addCard("ben.vcf", HostileCard);
    conversion::convertToList(h.context, "");
    const std::string pdf = h.outDir + "/contacts.pdf";
    EXPECT_EQ(testing_support::pdfLinkAddresses(pdf), AnnsAddresses);
    expectAnnsLinksOnTheirValues(pdf);
}

TEST_F(ContactLinks, TheTableLinksEveryAddressInItsCell) {
    addCard("ann.vcf", LinkedCard);
    addCard("ben.vcf", HostileCard);
    h.view.phones = true;
    h.view.emails = true;
    conversion::convertToTable(h.context, "");
    const std::string pdf = h.outDir + "/contacts.pdf";
    EXPECT_EQ(testing_support::pdfLinkAddresses(pdf), AnnsPhonesAndEmails);
    expectAnnsLinksOnTheirValues(pdf);
}

// All 28 columns make a table too wide for the paper: scaled down, and its web address
// still opens.
TEST_F(ContactLinks, TheWholeTableScaledDownKeepsItsLinks) {
    addCard("ann.vcf", LinkedCard);
    conversion::convertToTable(h.context, "");
    const std::string pdf = h.outDir + "/contacts.pdf";
    EXPECT_EQ(testing_support::pdfLinkAddresses(pdf), AnnsAddresses);
    EXPECT_EQ(testing_support::qpdfProblems(pdf), "");
}

// A photo smaller than its box is smoothed as it is enlarged; with links on its page the PDF
// is still written whole.
TEST_F(ContactLinks, ASmallPhotoBesideTheLinksKeepsThePdfSound) {
    QImage photo(48, 48, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "JPEG"));
    std::string card = LinkedCard;
    card.insert(card.find("END:VCARD"),
                "PHOTO;ENCODING=b;TYPE=JPEG:" + jpeg.toBase64().toStdString() + "\r\n");
    conversion::convertEachContact(h.context, addCard("ann.vcf", card.c_str()));
    EXPECT_EQ(testing_support::pdfLinkAddresses(h.outDir + "/Ann Lee.pdf"), AnnsAddresses);
    expectAnnsLinksOnTheirValues(h.outDir + "/Ann Lee.pdf");
    EXPECT_TRUE(h.dialogs.texts().empty());
}

TEST_F(ContactLinks, EachContactsPdfLinksItsOwnAddressesOnly) {
    conversion::convertEachContact(h.context, addCard("ann.vcf", LinkedCard));
    conversion::convertEachContact(h.context, addCard("ben.vcf", HostileCard));
    EXPECT_EQ(testing_support::pdfLinkAddresses(h.outDir + "/Ann Lee.pdf"), AnnsAddresses);
    expectAnnsLinksOnTheirValues(h.outDir + "/Ann Lee.pdf");
    EXPECT_EQ(testing_support::pdfLinkAddresses(h.outDir + "/Ben Roe.pdf"), Texts());
    EXPECT_EQ(testing_support::qpdfProblems(h.outDir + "/Ben Roe.pdf"), "");
}
