/*
 * Tests the files:: helpers against real folders on disk: existence checks, the mapping of POSIX
 * facts onto Windows attribute bits, wildcard listing, writing text with a trailing CR LF, quiet
 * and forced deletion, and the desktop folder. Most tests build their own folder with makeTempDir
 * and writeFileBytes, call one helper and read the outcome back from disk. Raised errors are
 * caught through catchAppError, which turns an AppError into a value so its number, description
 * and source can be compared. The tests that need permissions enforced skip themselves when the
 * process runs as the super-user.
 */
#include "platform/Files.h"

#include "FileSizeLimit.h"
#include "Sandbox.h"
#include "TestName.h"
#include "core/AppError.h"

#include <QDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace cardpress;

namespace fs = std::filesystem;
using testing_support::makeTempDir;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

namespace {

// An effective user id of zero is the super-user, whom chmod bits do not stop from reading or
// writing, so tests that expect a permission error check this first.
bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Mode 0444 clears every write bit; the tests expect attributesOf to report this as ReadOnly and
// writeTextFile to refuse it with PermissionDenied. The return value of chmod is not checked.
void makeReadOnly(const std::string& path) {
    ::chmod(path.c_str(), 0444);
}

// Runs the body and returns the AppError it throws; any other exception passes through to gtest.
// When nothing is thrown, the test is marked failed and an AppError numbered 0 with empty texts
// comes back, so the caller's comparisons still run and show what differs.
template <typename Body> AppError catchAppError(Body&& body) {
    try {
        body();
    } catch (const AppError& e) {
        return e;
    }
    ADD_FAILURE() << "no AppError was raised";
    return AppError(0, "", "");
}

TEST(ExistenceTests, AnswerForFilesFoldersAndNothing) {
    const std::string dir = makeTempDir("exist");
    const std::string file = dir + "/a.vcf";
    writeFileBytes(file, "x");

    EXPECT_TRUE(files::isFilePresent(file));
    EXPECT_FALSE(files::isFilePresent(dir + "/missing.vcf"));
    // The empty path counts as absent for every check, rather than standing for the current
    // folder.
    EXPECT_FALSE(files::isFilePresent(""));

    EXPECT_TRUE(files::folderExists(dir));
    // A trailing separator still names the folder.
    EXPECT_TRUE(files::folderExists(dir + "/"));
    EXPECT_FALSE(files::folderExists(file));
    EXPECT_FALSE(files::folderExists(dir + "/missing"));
    EXPECT_FALSE(files::folderExists(""));

    EXPECT_TRUE(files::isExistingFile(file));
    // A folder is not an existing file, even though its path exists.
    EXPECT_FALSE(files::isExistingFile(dir));
    EXPECT_FALSE(files::isExistingFile(dir + "/missing.vcf"));
    EXPECT_FALSE(files::isExistingFile(""));
}

TEST(ExistenceTests, AFileWithoutPermissionsStillExists) {
    const std::string file = makeTempDir("noperm") + "/locked.vcf";
    writeFileBytes(file, "x");
    ::chmod(file.c_str(), 0);
    // With mode 0 the file cannot be read, yet both checks still find it, so existence here does
    // not depend on being able to open the file.
    EXPECT_TRUE(files::isExistingFile(file));
    EXPECT_TRUE(files::isFilePresent(file));
}

TEST(AttributesOf, MapsPosixFactsOntoTheWindowsBits) {
    using namespace files::Attribute;
    const std::string dir = makeTempDir("attr");
    writeFileBytes(dir + "/plain.vcf", "x");
    writeFileBytes(dir + "/.hidden.vcf", "x");
    writeFileBytes(dir + "/locked.vcf", "x");
    makeReadOnly(dir + "/locked.vcf");
    fs::create_directory(dir + "/sub");
    fs::create_directory_symlink(dir + "/sub", dir + "/linkdir");
    fs::create_symlink(dir + "/plain.vcf", dir + "/linkfile");
    fs::create_symlink(dir + "/gone", dir + "/dangling");

    // Every regular file carries Archive; a leading dot adds Hidden, and mode 0444 adds ReadOnly.
    EXPECT_EQ(files::attributesOf(dir + "/plain.vcf"), Archive);
    EXPECT_EQ(files::attributesOf(dir + "/.hidden.vcf"), Archive | Hidden);
    EXPECT_EQ(files::attributesOf(dir + "/locked.vcf"), Archive | ReadOnly);
    EXPECT_EQ(files::attributesOf(dir + "/sub"), Directory);
    EXPECT_EQ(files::attributesOf(dir + "/sub/"), Directory);
    // A link gets ReparsePoint plus what its target is: Directory for a folder target, Archive for
    // a file target, and Archive again for a dangling link whose target is missing.
    EXPECT_EQ(files::attributesOf(dir + "/linkdir"), Directory | ReparsePoint);
    EXPECT_EQ(files::attributesOf(dir + "/linkfile"), Archive | ReparsePoint);
    EXPECT_EQ(files::attributesOf(dir + "/dangling"), Archive | ReparsePoint);
}

TEST(AttributesOf, AMissingPathRaisesAnErrorNamingIt) {
    const std::string missing = makeTempDir("attr-missing") + "/nothing.vcf";
    const AppError error = catchAppError([&] { files::attributesOf(missing); });
    // A missing path raises an error instead of returning an empty set of bits. The description is
    // the fixed prefix followed by the path exactly as passed.
    EXPECT_EQ(error.number(), ErrorNumber::FileNotFound);
    EXPECT_EQ(error.description(), "File not found: " + missing);
}

TEST(ListFiles, MatchesTheWildcardWithoutRegardToCaseAndDropsFolders) {
    const std::string dir = makeTempDir("list");
    // Only names ending in .vcf, in any case, may match. c.vcf.bak shows that the pattern must
    // match up to the end of the name, and .hidden.vcf shows that hidden files are listed.
    for (const char* name : {"e.Vcf", "a.vcf", "B.VCF", ".hidden.vcf", "c.vcf.bak", "d.txt"})
        writeFileBytes(dir + "/" + name, "x");
    // A folder whose name matches the pattern must still be left out.
    fs::create_directory(dir + "/folder.vcf");

    // Listed as a Windows file system lists them: case-insensitive order.
    EXPECT_EQ(files::listFiles(dir, "*.vcf"),
              (std::vector<std::string>{".hidden.vcf", "a.vcf", "B.VCF", "e.Vcf"}));
}

TEST(ListFiles, QuestionMarkStandsForOneWholeCharacter) {
    const std::string dir = makeTempDir("list-q");
    for (const char* name : {"a1.vcf", "é1.vcf", "ab1.vcf", "1.vcf"})
        writeFileBytes(dir + "/" + name, "x");
    // Here the pattern is upper case and the folder has a trailing separator. é takes two bytes in
    // UTF-8 yet matches one ?, while ab1.vcf (two characters) and 1.vcf (none) do not.
    std::vector<std::string> names = files::listFiles(dir + "/", "?1.VCF");
    // Order is not under test here, so the names are sorted first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a1.vcf", "é1.vcf"}));
}

TEST(ListFiles, StarDotStarListsEveryFileAndAnEmptyFolderNothing) {
    const std::string dir = makeTempDir("list-all");
    writeFileBytes(dir + "/README", "x");
    writeFileBytes(dir + "/a.vcf", "x");
    // README has no dot, yet *.* matches it as Windows does, giving the same two files as *.
    EXPECT_EQ(files::listFiles(dir, "*.*").size(), 2u);
    EXPECT_EQ(files::listFiles(dir, "*").size(), 2u);
    EXPECT_TRUE(files::listFiles(makeTempDir("list-empty"), "*.vcf").empty());
}

TEST(ListFiles, KeepsLinksToFilesButNotLinksToFolders) {
    const std::string dir = makeTempDir("list-links");
    writeFileBytes(dir + "/real.vcf", "x");
    fs::create_symlink(dir + "/real.vcf", dir + "/link.vcf");
    fs::create_directory(dir + "/sub.vcf");
    fs::create_directory_symlink(dir + "/sub.vcf", dir + "/linkdir.vcf");
    // A link to a file counts as a file and is listed; a link to a folder is dropped, like the
    // folder itself.
    std::vector<std::string> names = files::listFiles(dir, "*.vcf");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link.vcf", "real.vcf"}));
}

TEST(ListFiles, AMissingFolderRaisesPathNotFoundNamingIt) {
    const std::string missing = makeTempDir("list-missing") + "/nowhere";
    const AppError error = catchAppError([&] { files::listFiles(missing, "*.vcf"); });
    EXPECT_EQ(error.number(), ErrorNumber::PathNotFound);
    // Only that the path appears somewhere in the description is checked, while the source must
    // name the routine exactly.
    EXPECT_NE(error.description().find(missing), std::string::npos);
    EXPECT_EQ(error.source(), "ListFiles");
}

TEST(ListFiles, AnUnreadableFolderRaisesPermissionDenied) {
    if (runningAsRoot())
        GTEST_SKIP() << "permissions do not bind the super-user";
    const std::string dir = makeTempDir("list-locked");
    ::chmod(dir.c_str(), 0);
    // Mode 0 on the folder denies listing it. The mode is restored straight after the call,
    // whatever the outcome, so the temporary folder can still be removed.
    const AppError error = catchAppError([&] { files::listFiles(dir, "*.vcf"); });
    ::chmod(dir.c_str(), 0700);
    EXPECT_EQ(error.number(), ErrorNumber::PermissionDenied);
    EXPECT_NE(error.description().find(dir), std::string::npos);
}

TEST(WriteTextFile, WritesTheBytesThenCrLf) {
    const std::string dir = makeTempDir("write");
    // Even empty content gets the CR LF terminator.
    files::writeTextFile(dir + "/empty.html", "");
    EXPECT_EQ(readFileBytes(dir + "/empty.html"), "\r\n");

    const std::string utf8 = "<p>Zoë\r\n</p>";
    files::writeTextFile(dir + "/page.html", utf8);
    EXPECT_EQ(readFileBytes(dir + "/page.html"), utf8 + "\r\n");

    // The explicit length of 4 keeps the embedded NUL, so this checks that the content is written
    // byte for byte, including bytes that are not UTF-8.
    const std::string bytes("\xFF\xD8\x00\x01", 4);
    files::writeTextFile(dir + "/photo.jpg", bytes);
    EXPECT_EQ(readFileBytes(dir + "/photo.jpg"), bytes + "\r\n");
}

// A page of every contact is written in pieces: whole in the end, and the window answers while
// it is written.
TEST(WriteTextFile, ALargePageIsWrittenWholeWithTheWindowAnswering) {
    const std::string path = makeTempDir("write-large") + "/page.html";
    std::string page;
    // Lines are appended until the page passes 9 MiB, large enough for the write to be seen
    // part-way through.
    for (int line = 0; page.size() < 9 * 1024 * 1024; ++line)
        page += "Display Name: Contact " + std::to_string(line) + "<br>\r\n";
    std::uintmax_t writtenWhenAnswered = 0;
    // A zero-delay timer fires only while the Qt event loop runs. If writeTextFile lets events run
    // between pieces, the callback records the file size mid-write; otherwise writtenWhenAnswered
    // stays 0 and the first check below fails.
    QTimer::singleShot(0, [&] { writtenWhenAnswered = std::filesystem::file_size(path); });
    files::writeTextFile(path, page);
    EXPECT_EQ(readFileBytes(path), page + "\r\n");
    EXPECT_GT(writtenWhenAnswered, 0u);
    // A size strictly between zero and the full page shows the callback ran while the write was
    // still going.
    EXPECT_LT(writtenWhenAnswered, page.size());
}

TEST(WriteTextFile, ReplacesALongerFileCompletely) {
    const std::string path = makeTempDir("write-replace") + "/page.html";
    writeFileBytes(path, std::string(1000, 'x'));
    // The old 1000 bytes must not outlast the shorter new content, so the file has to end up
    // truncated, not just overwritten from the start.
    files::writeTextFile(path, "short");
    EXPECT_EQ(readFileBytes(path), "short\r\n");
}

// One failing write: a label used for the test name, a function that builds the bad path inside
// the test's own folder, and the expected error number and description prefix.
struct WriteErrorCase {
    const char* name;
    // Called inside the test body, so setup such as creating a blocking file lands in that test's
    // folder.
    std::string (*makePath)(const std::string& dir);
    int number;
    const char* descriptionStart;
};

// gtest prints the parameter with this in failure messages, instead of dumping the struct's raw
// bytes.
void PrintTo(const WriteErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// A page or photo cut short by a full disk would show half a contact: it is removed instead.
TEST(WriteTextFile, AFullDiskRaisesTheErrorAndLeavesNoPartialFile) {
    const std::string path = testing_support::makeTempDir("full") + "/page.html";
    AppError error(0, "", "");
    {
        // diskFull lives only in this inner block, so whatever limit it sets ends before the
        // checks run. The 8192-byte write is eight times the 1024 it is given.
        const testing_support::FileSizeLimit diskFull(1024);
        error = catchAppError([&] { files::writeTextFile(path, std::string(8192, 'x')); });
    }
    EXPECT_EQ(error.number(), 61); // "Disk full"
    EXPECT_EQ(error.source(), "WriteTextFile");
    // The partly written file must be gone afterwards, not left behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

class WriteTextFileErrors : public testing::TestWithParam<WriteErrorCase> {};

TEST_P(WriteTextFileErrors, RaiseTheFileSystemsErrorNamingThePath) {
    const std::string path = GetParam().makePath(makeTempDir("write-error"));
    const AppError error = catchAppError([&] { files::writeTextFile(path, "x"); });
    EXPECT_EQ(error.number(), GetParam().number);
    // The description must be the case's prefix followed directly by the path as given, even when
    // the path is empty.
    EXPECT_EQ(error.description(), GetParam().descriptionStart + path);
    EXPECT_EQ(error.source(), "WriteTextFile");
}

// The first three cases fail because a folder on the way is missing, is not given at all or is a
// file, and all three map to PathNotFound. A folder standing where the file should be gives
// PathFileAccessError. testName turns each label into a valid test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTextFileErrors,
    testing::Values(WriteErrorCase{"missing folder",
                                   [](const std::string& dir) { return dir + "/missing/a.html"; },
                                   ErrorNumber::PathNotFound, "Path not found: "},
                    WriteErrorCase{"empty path", [](const std::string&) { return std::string(); },
                                   ErrorNumber::PathNotFound, "Path not found: "},
                    WriteErrorCase{"a file in the folder's place",
                                   [](const std::string& dir) {
                                       // A plain file where a folder is expected, so the parent
                                       // named in the path exists but is not a folder.
                                       writeFileBytes(dir + "/file", "x");
                                       return dir + "/file/a.html";
                                   },
                                   ErrorNumber::PathNotFound, "Path not found: "},
                    WriteErrorCase{"a folder in the file's place",
                                   [](const std::string& dir) { return dir; },
                                   ErrorNumber::PathFileAccessError, "Path/File access error: "}),
    [](const auto& info) { return testing_support::testName(info.param.name); });

TEST(WriteTextFile, AReadOnlyFileRaisesPermissionDenied) {
    if (runningAsRoot())
        GTEST_SKIP() << "permissions do not bind the super-user";
    const std::string path = makeTempDir("write-ro") + "/page.html";
    writeFileBytes(path, "keep");
    makeReadOnly(path);
    const AppError error = catchAppError([&] { files::writeTextFile(path, "x"); });
    EXPECT_EQ(error.number(), ErrorNumber::PermissionDenied);
    EXPECT_EQ(error.description(), "Permission denied: " + path);
    // The refused write must leave the old content untouched.
    EXPECT_EQ(readFileBytes(path), "keep");
}

TEST(DeleteFileQuietly, RemovesPlainAndReadOnlyFilesAndIgnoresTheRest) {
    const std::string dir = makeTempDir("delete");
    writeFileBytes(dir + "/page.html", "x");
    writeFileBytes(dir + "/locked.html", "x");
    makeReadOnly(dir + "/locked.html");
    fs::create_directory(dir + "/folder");

    files::deleteFileQuietly(dir + "/page.html");
    // A read-only file is removed too.
    files::deleteFileQuietly(dir + "/locked.html");
    EXPECT_NO_THROW(files::deleteFileQuietly(dir + "/missing.html"));
    EXPECT_NO_THROW(files::deleteFileQuietly(""));
    // A missing file, an empty path and a folder are all ignored without throwing, and the folder
    // stays.
    EXPECT_NO_THROW(files::deleteFileQuietly(dir + "/folder"));

    EXPECT_FALSE(fs::exists(dir + "/page.html"));
    EXPECT_FALSE(fs::exists(dir + "/locked.html"));
    EXPECT_TRUE(fs::is_directory(dir + "/folder"));
}

TEST(DeleteFileQuietly, RemovesALinkNotItsTarget) {
    const std::string dir = makeTempDir("delete-link");
    writeFileBytes(dir + "/kept.vcf", "x");
    fs::create_symlink(dir + "/kept.vcf", dir + "/link.html");
    // Deleting the link removes only the link entry; the file it points to stays.
    files::deleteFileQuietly(dir + "/link.html");
    EXPECT_FALSE(fs::is_symlink(dir + "/link.html"));
    EXPECT_TRUE(fs::exists(dir + "/kept.vcf"));
}

TEST(ForceDeleteFile, RaisesFileNotFoundForWhatIsNotAFile) {
    const std::string dir = makeTempDir("force");
    // Both a missing path and a folder count as not a file and raise FileNotFound. The folder is
    // left in place.
    for (const std::string& path : {dir + "/missing.html", dir}) {
        const AppError error = catchAppError([&] { files::forceDeleteFile(path); });
        EXPECT_EQ(error.number(), ErrorNumber::FileNotFound);
        EXPECT_EQ(error.description(), "File not found: " + path);
    }
    EXPECT_TRUE(fs::is_directory(dir));
}

TEST(DesktopFolder, IsTheDesktopWithATrailingSeparator) {
    const std::string home = QDir::homePath().toStdString();
    // The expected result is Desktop under the home folder, ending in a separator.
    EXPECT_EQ(files::desktopFolder(), home + "/Desktop/");
}

TEST(DesktopFolder, FallsBackToTheHomeFolderWhenThereIsNoDesktop) {
    const std::string desktop = QDir::homePath().toStdString() + "/Desktop";
    // Desktop is moved aside for the single call and moved back before any check, so the home
    // folder is restored even when the expectation fails.
    fs::rename(desktop, desktop + ".away");
    const std::string folder = files::desktopFolder();
    fs::rename(desktop + ".away", desktop);
    EXPECT_EQ(folder, QDir::homePath().toStdString() + "/");
}

} // namespace
