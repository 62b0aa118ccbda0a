/*
 * Tests the private temporary folder for each user, named after the user id under TMPDIR, and its
 * subfolders. Each test points TMPDIR at a new folder and puts the earlier value back in TearDown.
 * The folder is created with mode 0700 and reused on later calls, and a folder that others can
 * read is closed to 0700 again. A symlink, a plain file, a folder others may write into, or one
 * owned by another user is refused with an AppError whose description names the path.
 */
#include "platform/TempFolder.h"

#include "Sandbox.h"
#include "core/AppError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace cardpress;

namespace fs = std::filesystem;

namespace {

// Each test points TMPDIR at a folder of its own and puts the sandbox's back afterwards.
class PrivateTempFolder : public testing::Test {
protected:
    void SetUp() override {
        // Keeps the current TMPDIR so TearDown can restore it.
        m_saved = std::getenv("TMPDIR");
        m_base = testing_support::makeTempDir("tmpbase");
        setenv("TMPDIR", m_base.c_str(), 1);
    }
    void TearDown() override { setenv("TMPDIR", m_saved.c_str(), 1); }

    std::string expectedFolder() const {
        // The user id makes the name differ for each user, for example uid 1000 gives
        // <base>/cardpress-1000.
        return m_base + "/cardpress-" + std::to_string(::getuid());
    }
    void expectRefused() {
        try {
            cardpress::privateTempFolder();
            ADD_FAILURE() << "the folder was accepted";
        } catch (const AppError& e) {
            // A refusal only passes if its message names the folder that was refused.
            EXPECT_NE(e.description().find(expectedFolder()), std::string::npos) << e.description();
        }
    }

    std::string m_saved;
    std::string m_base;
};

TEST_F(PrivateTempFolder, IsCreatedOpenToTheUserOnly) {
    EXPECT_EQ(cardpress::privateTempFolder(), expectedFolder());
    struct stat info {};
    ASSERT_EQ(::lstat(expectedFolder().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Masking with 0777 compares only the permission bits, not the type bits.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // A second call takes the same folder.
    EXPECT_EQ(cardpress::privateTempFolder(), expectedFolder());
}

TEST_F(PrivateTempFolder, ATrailingSlashInTmpdirIsNotDoubled) {
    setenv("TMPDIR", (m_base + "/").c_str(), 1);
    EXPECT_EQ(cardpress::privateTempFolder(), expectedFolder());
}

TEST_F(PrivateTempFolder, AReadableFolderOfOursIsClosedAgain) {
    fs::create_directory(expectedFolder());
    ::chmod(expectedFolder().c_str(), 0755);
    // A folder of ours at 0755 is accepted and lowered to 0700; only write access for others is
    // refused.
    cardpress::privateTempFolder();
    struct stat info {};
    ::lstat(expectedFolder().c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(PrivateTempFolder, APlantedLinkIsRefused) {
    const std::string elsewhere = testing_support::makeTempDir("elsewhere");
    // The path is a symlink to another folder, and it must be refused rather than followed.
    fs::create_directory_symlink(elsewhere, expectedFolder());
    expectRefused();
}

TEST_F(PrivateTempFolder, AFileInItsPlaceIsRefused) {
    testing_support::writeFileBytes(expectedFolder(), "x");
    expectRefused();
}

TEST_F(PrivateTempFolder, AFolderOthersMayWriteIntoIsRefused) {
    fs::create_directory(expectedFolder());
    ::chmod(expectedFolder().c_str(), 0777);
    expectRefused();
}

// The runtime folder given to Qt lives inside, checked as strictly.
TEST_F(PrivateTempFolder, ASubfolderIsPrivateTooAndAPlantedLinkThereIsRefused) {
    const std::string runtime = expectedFolder() + "/runtime";
    EXPECT_EQ(cardpress::privateTempSubfolder("runtime"), runtime);
    struct stat info {};
    ASSERT_EQ(::lstat(runtime.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The real subfolder is swapped for a symlink, so a later call must check the path again
    // instead of accepting it as already made.
    fs::remove(runtime);
    fs::create_directory_symlink(testing_support::makeTempDir("elsewhere"), runtime);
    EXPECT_THROW(cardpress::privateTempSubfolder("runtime"), AppError);
}

TEST_F(PrivateTempFolder, AFolderOfAnotherUserIsRefused) {
    // Giving a folder to another owner needs the super-user, so otherwise the test is skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the super-user can give a folder away";
    fs::create_directory(expectedFolder());
    ::chmod(expectedFolder().c_str(), 0700);
    // 12345 serves only as an owner other than the one running the test.
    ASSERT_EQ(::chown(expectedFolder().c_str(), 12345, 12345), 0);
    expectRefused();
}

} // namespace
