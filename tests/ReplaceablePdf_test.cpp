#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "Sandbox.h"
#include "conversion/ReplaceablePdf.h"

using namespace cardpress;

namespace fs = std::filesystem;

namespace {

// Text as Qt's writer stored it: UTF-16 after a byte-order mark.
std::string utf16(const std::string& ascii) {
    std::string text = "\xFE\xFF";
    for (const char c : ascii)
        text += {'\0', c};
    return text;
}

// A whole PDF of no pages whose document information names its creator as given (a string
// as it stands in the file), with `padding` bytes of comment after it: the information of a
// PDF of many pages stands far from either end.
std::string pdfCreatedBy(const std::string& creator, std::size_t padding = 0) {
    std::string pdf = "%PDF-1.5\n";
    std::vector<std::size_t> offsets;
    const std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                              "<< /Type /Pages /Kids [] /Count 0 >>",
                                              "<< /Title (A) /Creator " + creator + " >>"};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
        if (i == 2)
            for (std::size_t written = 0; written < padding; written += 64)
                pdf += "%" + std::string(62, 'x') + "\n";
    }
    const std::size_t xref = pdf.size();
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string number = std::to_string(offset);
        pdf += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    return pdf + "trailer\n<< /Size 4 /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
}

// As the program's writers stored it: cairo's plain string, Qt's UTF-16, its update's hex.
const std::string CairoMade = pdfCreatedBy("(cardpress 1.0)");
const std::string QtMade = pdfCreatedBy("(" + utf16("cardpress 1.0") + ")");
const std::string QtUpdateMade =
    pdfCreatedBy("<FEFF00630061007200640070007200650073007300200031002E0030>");

struct FileCase {
    const char* name;
    bool mayReplace;
    void (*make)(const std::string& path);
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceablePdf : public ::testing::TestWithParam<FileCase> {};

TEST_P(ReplaceablePdf, OnlyNothingOrAWritablePdfCardpressMadeIsReplaced) {
    const std::string path = testing_support::makeTempDir("replaceable") + "/John Smith.pdf";
    GetParam().make(path);
    EXPECT_EQ(conversion::mayReplaceWithPdf(path), GetParam().mayReplace);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReplaceablePdf,
    ::testing::Values(FileCase{"Nothing", true,
                               [](const std::string&) {
                               }},
                      FileCase{"CardpressMadeWithCairo", true,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, CairoMade);
                               }},
                      FileCase{"CardpressMadeWithQt", true,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, QtMade);
                               }},
                      FileCase{"CardpressMadeWithQtsUpdate", true,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, QtUpdateMade);
                               }},
                      FileCase{"CardpressMadeManyPagesLong", true,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(
                                       path, pdfCreatedBy("(cardpress 1.0)", 512 * 1024));
                               }},
                      FileCase{"AUsersPdf", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path,
                                                                   pdfCreatedBy("(Writer 2.0)"));
                               }},
                      FileCase{"NotAPdfThoughItNamesCardpress", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(
                                       path, "notes: /Creator (cardpress 1.0)\n");
                               }},
                      FileCase{"ReadOnly", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, CairoMade);
                                   fs::permissions(path, fs::perms::owner_read);
                               }},
                      FileCase{"AFolder", false,
                               [](const std::string& path) {
                                   fs::create_directory(path);
                               }},
                      FileCase{"ALinkToCardpresssPdf", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path + ".target", CairoMade);
                                   fs::create_symlink(path + ".target", path);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
