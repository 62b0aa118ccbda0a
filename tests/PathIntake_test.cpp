/*
 * Checks how PathIntake::addPaths turns dropped paths into rows passed to a callback. Dropped
 * files pass through as given, and dropped folders are replaced by the files found inside them.
 * FakeDialogs records nothing in either case.
 */
#include "platform/PathIntake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDialogs.h"
#include "FolderTree.h"
#include "Sandbox.h"

using namespace cardpress;

using testing_support::FakeDialogs;
using testing_support::makeFiles;
using testing_support::makeTempDir;
using Rows = std::vector<std::string>;

namespace {

// Collects each row that addPaths hands to the callback, in the order it arrives, so a test can
// compare the whole sequence at once.
Rows drop(FakeDialogs& dialogs, const std::vector<std::string>& paths) {
    Rows rows;
    PathIntake::addPaths(dialogs, paths, [&](const std::string& row) { rows.push_back(row); });
    return rows;
}

} // namespace

// Dropped files are neither normalised nor filtered: the doubled slash and the tilde name survive
// unchanged.
TEST(PathIntake, AppendsDroppedFilesExactlyAsGiven) {
    FakeDialogs dialogs;
    const std::vector<std::string> files{"/Data/a.vcf", "/Data//notes.txt", "/Data/~temp.vcf"};

    EXPECT_EQ(drop(dialogs, files), (Rows{"/Data/a.vcf", "/Data//notes.txt", "/Data/~temp.vcf"}));
    EXPECT_TRUE(dialogs.records().empty());
}

TEST(PathIntake, ScansEachDroppedFolderForAllFilesInItsOwnQueue) {
    const std::string root = makeTempDir("drop");
    makeFiles(root, {"A/a.vcf", "A/b.txt", "A/~c.vcf", "A/.hidden.vcf", "A/Deep/d.vcf", "B/e.vcf"});
    FakeDialogs dialogs;
    const std::string folderA = root + "/A";
    const std::string folderB = root + "/B";
    const std::string fileInA = root + "/A/a.vcf";
    const std::string hiddenInA = root + "/A/.hidden.vcf";

    const Rows rows = drop(dialogs, {folderA, folderB, fileInA, hiddenInA});

    // Folder A yields a.vcf, b.txt and Deep/d.vcf, so the scan descends into subfolders and passes
    // over ~c.vcf and .hidden.vcf. Yet the hidden file dropped on its own is kept, and a.vcf
    // appears twice, once for each way it arrived.
    EXPECT_EQ(rows, (Rows{root + "/A/a.vcf", root + "/A/b.txt", root + "/A/Deep/d.vcf",
                          root + "/B/e.vcf", root + "/A/a.vcf", root + "/A/.hidden.vcf"}));
    EXPECT_TRUE(dialogs.records().empty());
}
