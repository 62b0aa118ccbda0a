#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "FileBytes.h"
#include "Sandbox.h"
#include "conversion/ReplaceablePdf.h"

using namespace cardpress;

namespace fs = std::filesystem;

namespace {

// Text as the pages' own document information holds it: UTF-16 after a byte-order mark.
std::string utf16(const std::string& ascii) {
    std::string text = "\xFE\xFF";
    for (const char c : ascii)
        text += {'\0', c};
    return text;
}

// The document information as the PDF writer puts it: the pages' own dictionary near the
// start, the appended update's (hexadecimal UTF-16) at the end.
const std::string PagesInfo = "%PDF-1.4\n2 0 obj\n<<\n/Title (" + utf16("A") + ")\n/Creator (" +
                              utf16("cardpress 1.0") + ")\n>>\nendobj\n";
const std::string UpdateInfo =
    "%PDF-1.4\n% pages\n10 0 obj\n<<\n/Title <FEFF0041>\n/Author <FEFF0063>\n"
    "/Creator <FEFF00630061007200640070007200650073007300200031002E0030>\n>>\nendobj\n%%EOF\n";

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
                      FileCase{"CardpressPagesInfo", true,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, PagesInfo);
                               }},
                      FileCase{"CardpressUpdateInfo", true,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, UpdateInfo);
                               }},
                      FileCase{"AUsersPdf", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(
                                       path,
                                       "%PDF-1.7\n1 0 obj\n<< /Creator (Writer) >>\nendobj\n");
                               }},
                      FileCase{"NotAPdfThoughItNamesCardpress", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, "notes\n" + UpdateInfo);
                               }},
                      FileCase{"ReadOnly", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, UpdateInfo);
                                   fs::permissions(path, fs::perms::owner_read);
                               }},
                      FileCase{"AFolder", false,
                               [](const std::string& path) {
                                   fs::create_directory(path);
                               }},
                      FileCase{"ALinkToCardpresssPdf", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path + ".target", UpdateInfo);
                                   fs::create_symlink(path + ".target", path);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
