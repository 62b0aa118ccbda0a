/*
 * Tests FolderScan, which collects a breadth-first queue of folders below a root and then reports
 * matching files from each queued folder through callbacks. The helpers collectRows and scanTree
 * gather each reported row into a vector and rethrow any error passed to the error callback, so a
 * failure ends the test with that error. Folder collection runs either against the disk or through
 * a SubFolderLister that a test supplies to inject failing or phantom listings. Messages shown to
 * the user are recorded by FakeDialogs and are most often checked to be empty. Parameter tables
 * cover the name checks and the rule that turns an extension into a pattern.
 */
#include "core/Utf8.h"
#include "platform/FolderScan.h"

#include "FakeDialogs.h"
#include "FolderTree.h"
#include "Sandbox.h"
#include "core/AppError.h"
#include "platform/ErrorReport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace cardpress;

using FolderScan::FolderQueue;
using testing_support::FakeDialogs;
using testing_support::makeFiles;
using testing_support::makeFolders;
using testing_support::makeTempDir;
using testing_support::under;

namespace fs = std::filesystem;

namespace {

// Runs addFilesOfQueue over a queue that is already built and collects the rows in order. The
// error callback rethrows, so a folder that fails surfaces as an exception in the test instead of
// being skipped.
std::vector<std::string> collectRows(const FolderQueue& queue, const std::string& pattern) {
    std::vector<std::string> rows;
    FolderScan::addFilesOfQueue(
        queue, pattern, [&](const std::string& row) { rows.push_back(row); },
        [](std::exception_ptr error) { std::rethrow_exception(error); });
    return rows;
}

// Scans from the root through addFolderTree, which walks the tree and adds files in one call, with
// the same collecting and rethrowing callbacks as collectRows.
std::vector<std::string> scanTree(const std::string& root, const std::string& pattern,
                                  FakeDialogs& dialogs) {
    std::vector<std::string> rows;
    FolderScan::addFolderTree(
        root, pattern, dialogs, [&](const std::string& row) { rows.push_back(row); },
        [](std::exception_ptr error) { std::rethrow_exception(error); });
    return rows;
}

} // namespace

TEST(QueueSubfolders, CollectsTheTreeLevelByLevel) {
    const std::string root = makeTempDir("bfs");
    makeFolders(root, {"B/B1", "A/A2", "A/A1/A1x"});
    FakeDialogs dialogs;
    FolderQueue queue{root + "/"};

    // The queue starts with the root and is extended in place; every entry ends in a separator.
    FolderScan::queueSubfolders(queue, true, dialogs);

    // The queue goes level by level, and within a level sorted under each parent: both of A's
    // children come before B's, and A1x at depth three comes last, although the folders were
    // created in another order.
    EXPECT_EQ(queue, (FolderQueue{root + "/", root + "/A/", root + "/B/", root + "/A/A1/",
                                  root + "/A/A2/", root + "/B/B1/", root + "/A/A1/A1x/"}));
    EXPECT_TRUE(dialogs.records().empty());
}

TEST(QueueSubfolders, WithoutRecursionTakesOneLevel) {
    const std::string root = makeTempDir("flat");
    makeFolders(root, {"B/B1", "A/A1"});
    FakeDialogs dialogs;
    FolderQueue queue{root + "/"};

    // false stops after the root's direct subfolders, so A1 and B1 are never queued.
    FolderScan::queueSubfolders(queue, false, dialogs);

    EXPECT_EQ(queue, (FolderQueue{root + "/", root + "/A/", root + "/B/"}));
}

TEST(QueueSubfolders, DoesNotFollowSymbolicLinksSoALoopEnds) {
    const std::string root = makeTempDir("loop");
    makeFolders(root, {"A", "B"});
    makeFiles(root, {"A/x.vcf"});
    // Three folder links that would form cycles: one back to the root, one from A to itself, and a
    // relative one from B to A.
    fs::create_directory_symlink(root, under(root, "A/up"));
    fs::create_directory_symlink(under(root, "A"), under(root, "A/self"));
    fs::create_directory_symlink("../A", under(root, "B/sideways"));
    FakeDialogs dialogs;
    FolderQueue queue{root + "/"};

    FolderScan::queueSubfolders(queue, true, dialogs);

    // Links are not queued at all, so the queue stays finite, and the file reachable through them
    // appears only once.
    EXPECT_EQ(queue, (FolderQueue{root + "/", root + "/A/", root + "/B/"}));
    EXPECT_EQ(scanTree(root, "*", dialogs), std::vector<std::string>{root + "/A/x.vcf"});
}

TEST(QueueSubfolders, LeavesOutFoldersWithUnusableNames) {
    const std::string root = makeTempDir("names");
    // A byte that is not valid UTF-8, a tab or a question mark makes a name unusable. Non-ASCII
    // names in valid UTF-8 are kept.
    makeFiles(root, {"ok/a.vcf", "Müller/b.vcf", "日本/c.vcf", "bad\xff/d.vcf", "tab\tname/e.vcf",
                     "what?/f.vcf"});
    FakeDialogs dialogs;

    const std::vector<std::string> rows = scanTree(root, "*.vcf", dialogs);

    // Folders with unusable names are skipped together with the files inside them.
    EXPECT_EQ(rows, (std::vector<std::string>{root + "/Müller/b.vcf", root + "/ok/a.vcf",
                                              root + "/日本/c.vcf"}));
}

TEST(QueueSubfolders, SearchesNoFolderWhosePathReachesTheWindowsLimit) {
    const std::string root = makeTempDir("long");
    // Each level adds a 100-character name plus a separator, so four levels push any root well
    // past 260 characters.
    const std::string part(100, 'x');
    std::string relative;
    FolderQueue expected{root + "/"};
    bool limitReached = false;
    for (int level = 0; level < 4; ++level) {
        relative += (relative.empty() ? "" : "/") + part;
        makeFolders(root, {relative});
        // For example, a 60-character root with its separator is 61 characters. Level one reaches
        // 162 and level two 263, so level two is still expected, while levels three and four are
        // not.
        if (!limitReached)
            expected.push_back(under(root, relative) + "/");
        // The first folder at the limit is still queued, but nothing below it is collected.
        limitReached = limitReached || utf8::characterCount(expected.back()) >= 260;
    }
    // Confirms the tree really crosses the limit, so the test checks the cutoff rather than a full
    // listing.
    ASSERT_TRUE(limitReached);
    FakeDialogs dialogs;
    FolderQueue queue{root + "/"};

    FolderScan::queueSubfolders(queue, true, dialogs);

    EXPECT_EQ(queue, expected);
}

TEST(QueueSubfolders, DropsAFolderThatMayNotBeListedWithoutAMessage) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser lists every folder";
    const std::string root = makeTempDir("denied");
    makeFiles(root, {"A/a.vcf", "Locked/Inner/b.vcf", "Locked/c.vcf", "Z/z.vcf"});
    // Removing every permission from Locked makes it impossible to list. The permissions are
    // restored right after the scan, so the folder can be cleaned up.
    fs::permissions(under(root, "Locked"), fs::perms::none);
    FakeDialogs dialogs;

    const std::vector<std::string> rows = scanTree(root, "*.vcf", dialogs);
    fs::permissions(under(root, "Locked"), fs::perms::owner_all);

    // Locked is dropped with everything below it, its own c.vcf included, and no message is shown.
    EXPECT_EQ(rows, (std::vector<std::string>{root + "/A/a.vcf", root + "/Z/z.vcf"}));
    EXPECT_TRUE(dialogs.records().empty());
}

// A listing of B that fails with the given error, after delivering B's sub-folders or not.
struct ListingFailure {
    // The AppError number the lister throws for B.
    int number;
    // Whether B1 is passed to onName before the throw.
    bool namesBeforeFailure;
    std::vector<std::string> expected; // relative to the root, without the root itself
};

void PrintTo(const ListingFailure& c, std::ostream* os) {
    *os << "error " << c.number
        << (c.namesBeforeFailure ? " after naming a sub-folder" : " before naming any");
}

class ListingFailureTest : public ::testing::TestWithParam<ListingFailure> {};

TEST_P(ListingFailureTest, DecidesWhetherTheFolderStaysInTheScan) {
    const ListingFailure& failure = GetParam();
    const std::string root = makeTempDir("failing");
    makeFolders(root, {"A/A1", "B/B1", "C/C1"});
    const std::string failing = root + "/B/";
    // Every folder except B is listed from disk. B's listing may first name B1 and then throws,
    // which imitates a listing that fails part-way.
    const FolderScan::SubFolderLister lister =
        [&](const std::string& folder, const std::function<void(const std::string&)>& onName) {
            if (folder != failing) {
                FolderScan::listSubFoldersOnDisk(folder, onName);
                return;
            }
            if (failure.namesBeforeFailure)
                onName("B1");
            throw AppError(failure.number, "listing failed: " + folder, "test");
        };
    FakeDialogs dialogs;
    FolderQueue queue{root + "/"};

    FolderScan::queueSubfolders(queue, true, dialogs, lister);

    FolderQueue expected{root + "/"};
    for (const std::string& relative : failure.expected)
        expected.push_back(under(root, relative) + "/");
    // The expected queue is the root followed by the listed relative paths, each given a trailing
    // separator.
    EXPECT_EQ(queue, expected);
    EXPECT_TRUE(dialogs.records().empty());
}

// In the first and third rows, B and everything below it are gone. In the second, B1 survives
// because it was named before the failure, though B itself is dropped. In the last, B stays but B1
// is absent, because B's listing failed before naming it.
INSTANTIATE_TEST_SUITE_P(
    Failures, ListingFailureTest,
    ::testing::Values(
        // Permission denied and path not found drop the folder; what it delivered stays.
        ListingFailure{ErrorNumber::PermissionDenied, false, {"A", "C", "A/A1", "C/C1"}},
        ListingFailure{ErrorNumber::PermissionDenied, true, {"A", "C", "A/A1", "B/B1", "C/C1"}},
        ListingFailure{ErrorNumber::PathNotFound, false, {"A", "C", "A/A1", "C/C1"}},
        // Any other failure leaves the folder in the scan.
        ListingFailure{ErrorNumber::PathFileAccessError, false, {"A", "B", "C", "A/A1", "C/C1"}}));

TEST(QueueSubfolders, ReportsAFolderThatCannotBeExaminedInItsOwnForm) {
    const std::string root = makeTempDir("ghost");
    makeFolders(root, {"A"});
    // The listing names a folder that is gone by the time it is examined.
    const FolderScan::SubFolderLister lister =
        [&](const std::string& folder, const std::function<void(const std::string&)>& onName) {
            FolderScan::listSubFoldersOnDisk(folder, onName);
            // After the real listing of the root, a name with no folder behind it is added.
            if (folder == root + "/")
                onName("ghost");
        };
    FakeDialogs dialogs;
    dialogs.setAppTitle("Cardpress Test Title");
    FolderQueue queue{root + "/"};

    FolderScan::queueSubfolders(queue, true, dialogs, lister);

    // The phantom folder is left out of the queue and reported exactly once through dialogs,
    // unlike listing failures, which stay silent.
    EXPECT_EQ(queue, (FolderQueue{root + "/", root + "/A/"}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const testing_support::DialogRecord report = dialogs.lastMessage();
    // The text is compared in full, with the error description and its path first, and the caption
    // comes from the title set above.
    EXPECT_EQ(report.text, "File not found: " + root +
                               "/ghost\r\nin OrvikTitle2021/08/31.AddFolder.GetSubDirectories2016 "
                               "at line 108\r\rPlease email screenshot of this message to " +
                               cardpress::SupportEmail);
    EXPECT_EQ(report.caption, "Cardpress Test Title");
    EXPECT_EQ(report.icon, cardpress::MsgIcon::Exclamation);
    EXPECT_EQ(report.buttons, cardpress::MsgButtons::Ok);
}

struct NameCase {
    // The folder name as raw bytes, which may be invalid UTF-8.
    const char* name;
    // The expected result of hasUnusableCharacters.
    bool unusable;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    // Bytes outside printable ASCII as \xNN, so the case stays one readable line.
    *os << '"';
    // Iterating as unsigned char keeps bytes at 0x80 and above from turning negative, so both the
    // range test and the printed hex value come out right.
    for (const unsigned char byte : std::string(c.name)) {
        if (byte >= 0x20 && byte < 0x7f)
            *os << byte;
        else
            *os << "\\x" << std::hex << std::uppercase << static_cast<int>(byte) << std::dec;
    }
    *os << (c.unusable ? "\" unusable" : "\" usable");
}

class HasUnusableCharsTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(HasUnusableCharsTest, FindsControlCodesQuestionMarksAndBrokenText) {
    EXPECT_EQ(FolderScan::hasUnusableCharacters(GetParam().name), GetParam().unusable)
        << GetParam().name;
}

// Control codes are unusable both in ASCII (tab, 0x1F, DEL) and in the two-byte C1 range U+0080 to
// U+009F, while U+00A0, just past that range, is fine. Invalid or cut-off UTF-8 is unusable, and
// the empty name is usable.
INSTANTIATE_TEST_SUITE_P(Names, HasUnusableCharsTest,
                         ::testing::Values(NameCase{"Cards 2021", false},
                                           NameCase{"Müller", false},       // Windows-1252
                                           NameCase{"日本の名刺", false},   // outside it: usable
                                           NameCase{"\xc2\xa0nbsp", false}, // U+00A0
                                           NameCase{"a?b", true}, NameCase{"tab\there", true},
                                           NameCase{"\x1f", true}, NameCase{"del\x7f", true},
                                           NameCase{"\xc2\x85", true},     // U+0085
                                           NameCase{"\xc2\x9f", true},     // U+009F
                                           NameCase{"latin1 \xe9", true},  // not UTF-8
                                           NameCase{"cut \xe6\x97", true}, // truncated
                                           NameCase{"", false}));

struct PatternCase {
    std::string extension;
    std::string pattern;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << '"' << c.extension << '"';
}

class PatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, TakesTheExtensionAsTyped) {
    EXPECT_EQ(FolderScan::patternForExtension(GetParam().extension), GetParam().pattern);
}

// The extension is used exactly as typed: a lone star becomes the pattern *, and anything else
// gets *. in front, keeping its case and trailing spaces.
INSTANTIATE_TEST_SUITE_P(Extensions, PatternTest,
                         ::testing::Values(PatternCase{"vcf", "*.vcf"}, PatternCase{"*", "*"},
                                           PatternCase{"VCF ", "*.VCF "},
                                           PatternCase{"txt", "*.txt"}));

// A folder holding what the rules tell apart, and a sub-folder below it.
class AddFilesOfQueueTest : public ::testing::Test {
protected:
    // Builds the sample folder, makes .readonly.vcf read-only and queues the root and Sub for each
    // test. The local dialogs object is not inspected.
    void SetUp() override {
        root = makeTempDir("in");
        // ~b.vcf and .hidden.vcf are both left out of every result below, while .readonly.vcf is
        // kept.
        makeFiles(root, {"a.vcf", "~b.vcf", "c.VCF", "d.txt", "README", ".hidden.vcf",
                         ".readonly.vcf", "Sub/e.vcf"});
        testing_support::makeReadOnly(under(root, ".readonly.vcf"));
        FakeDialogs dialogs;
        queue = {root + "/"};
        FolderScan::queueSubfolders(queue, true, dialogs);
    }

    std::string root;
    FolderQueue queue;
};

TEST_F(AddFilesOfQueueTest, AddsTheExtensionsFilesFolderByFolder) {
    // Attributes exactly hidden + archive leave a file out; a read-only hidden file is added.
    EXPECT_EQ(collectRows(queue, FolderScan::patternForExtension("vcf")),
              (std::vector<std::string>{root + "/.readonly.vcf", root + "/a.vcf", root + "/c.VCF",
                                        root + "/Sub/e.vcf"}));
}

TEST_F(AddFilesOfQueueTest, AddsEveryFileForAStar) {
    // A star keeps files with any extension or none, yet still leaves out ~b.vcf and .hidden.vcf.
    EXPECT_EQ(collectRows(queue, FolderScan::patternForExtension("*")),
              (std::vector<std::string>{root + "/.readonly.vcf", root + "/a.vcf", root + "/c.VCF",
                                        root + "/d.txt", root + "/README", root + "/Sub/e.vcf"}));
}

TEST_F(AddFilesOfQueueTest, ReportsAFolderThatCannotBeListedAndGoesOn) {
    // The missing folder comes first, so the scan must report it and still go on to list Sub.
    const FolderQueue withMissing{root + "/gone/", root + "/Sub/"};
    std::vector<std::string> rows;
    std::vector<std::pair<int, std::string>> failures;

    FolderScan::addFilesOfQueue(
        withMissing, "*.vcf", [&](const std::string& row) { rows.push_back(row); },
        [&](std::exception_ptr error) {
            // The error arrives as an exception_ptr; rethrowing and catching it is the way to read
            // the AppError inside.
            try {
                std::rethrow_exception(error);
            } catch (const AppError& e) {
                failures.emplace_back(e.number(), e.description());
            }
        });

    EXPECT_EQ(rows, std::vector<std::string>{root + "/Sub/e.vcf"});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, ErrorNumber::PathNotFound);
    EXPECT_NE(failures[0].second.find(root + "/gone"), std::string::npos);
}

TEST(AddFolderTree, ScansAGeneratedTreeOnceEachFileInBreadthFirstOrder) {
    const std::string root = makeTempDir("generated");
    std::vector<std::string> files;
    // Eight top folders, each holding one file and five inner folders of 25 files: 8 + 8 × 5 × 25
    // = 1008 files.
    for (int top = 0; top < 8; ++top) {
        const std::string topName = "top" + std::to_string(top);
        files.push_back(topName + "/level1.vcf");
        for (int inner = 0; inner < 5; ++inner) {
            for (int n = 0; n < 25; ++n)
                files.push_back(topName + "/inner" + std::to_string(inner) + "/card" +
                                std::to_string(n) + ".vcf");
        }
    }
    makeFiles(root, files);
    FakeDialogs dialogs;

    const std::vector<std::string> rows = scanTree(root, "*.vcf", dialogs);

    // An equal count shows that no file was added twice or missed.
    ASSERT_EQ(rows.size(), files.size());
    // Every first-level file comes before any second-level one.
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NE(rows[i].find("/level1.vcf"), std::string::npos) << rows[i];
    EXPECT_TRUE(dialogs.records().empty());
}
