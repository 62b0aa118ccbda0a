/*
 * Checks conversion::mayReplaceWithPdf, which decides whether a PDF may be written over whatever
 * is at a path. Each parameter case builds one kind of entry at the target path and states the
 * expected answer. A missing path may be replaced, and so may a writable regular PDF whose creator
 * is this program, stored as any of its writers stored it. A foreign PDF, a non-PDF that merely
 * contains the creator text, a read-only file, a folder and a symlink may not.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "MinimalPdf.h"
#include "Sandbox.h"
#include "conversion/ReplaceablePdf.h"

using namespace cardpress;

namespace fs = std::filesystem;

namespace {

// Text as Qt's writer stored it: UTF-16 after a byte-order mark.
std::string utf16(const std::string& ascii) {
    // For ASCII input only: each byte becomes one big-endian UTF-16 unit after the mark, so "ab"
    // gives FE FF 00 61 00 62.
    std::string text = "\xFE\xFF";
    // Appends the zero high byte, then the character itself.
    for (const char c : ascii)
        text += {'\0', c};
    return text;
}

// As the program's writers stored it: cairo's plain string, Qt's UTF-16, its update's hex.
const std::string CairoMade = testing_support::minimalPdf("(cardpress 1.0)");
const std::string QtMade = testing_support::minimalPdf("(" + utf16("cardpress 1.0") + ")");
const std::string QtUpdateMade =
    testing_support::minimalPdf("<FEFF00630061007200640070007200650073007300200031002E0030>");

// name labels the case, mayReplace is the expected answer and make builds the entry; the
// captureless lambdas convert to the function pointer.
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
    // A fresh sandbox folder for each case, so the cases never see each other's files.
    const std::string path = testing_support::makeTempDir("replaceable") + "/John Smith.pdf";
    GetParam().make(path);
    EXPECT_EQ(conversion::mayReplaceWithPdf(path), GetParam().mayReplace);
}

// The first case leaves the path absent, and a path with nothing there may be written.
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
                                   // The same creator text in a file built with a much larger size
                                   // argument.
                                   testing_support::writeFileBytes(
                                       path,
                                       testing_support::minimalPdf("(cardpress 1.0)", 512 * 1024));
                               }},
                      FileCase{"AUsersPdf", false,
                               [](const std::string& path) {
                                   // A valid PDF from another producer belongs to the user.
                                   testing_support::writeFileBytes(
                                       path, testing_support::minimalPdf("(Writer 2.0)"));
                               }},
                      FileCase{"NotAPdfThoughItNamesCardpress", false,
                               [](const std::string& path) {
                                   // The creator text alone is not enough: the file must be a PDF.
                                   testing_support::writeFileBytes(
                                       path, "notes: /Creator (cardpress 1.0)\n");
                               }},
                      FileCase{"ReadOnly", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path, CairoMade);
                                   // Owner read only: even the program's own PDF is kept once the
                                   // user makes it read-only.
                                   fs::permissions(path, fs::perms::owner_read);
                               }},
                      FileCase{"AFolder", false,
                               [](const std::string& path) {
                                   // A folder with a PDF name is not a file and is never replaced.
                                   fs::create_directory(path);
                               }},
                      FileCase{"ALinkToCardpresssPdf", false,
                               [](const std::string& path) {
                                   testing_support::writeFileBytes(path + ".target", CairoMade);
                                   // The link points at a file the program made, yet the link
                                   // itself is refused, so a write cannot follow it to another
                                   // place.
                                   fs::create_symlink(path + ".target", path);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
