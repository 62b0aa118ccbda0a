/*
 * Tests the sample-file helpers. scrambleText and unscrambleText encode the list kept in the
 * "Snapshot" setting, and recordSampleFiles stores the Samples folder's files as that list.
 * addSampleFiles appends the recorded files still on disk to a row list and then asks a question,
 * and listContainsText checks a list for one text. VectorRows stands in for the list with 1-based
 * rows, MemorySettings for the settings, and fakes for the dialogs and the shell.
 */
#include <QString>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "Sandbox.h"
#include "platform/Samples.h"
#include "platform/Settings.h"

using namespace cardpress;

using testing_support::FakeDialogs;

namespace {

// A RowList over a plain vector; rowText takes 1-based row numbers, so row 1 is rows[0], and at()
// throws for anything out of range.
class VectorRows : public files::RowList {
public:
    int rowCount() const override { return static_cast<int>(rows.size()); }
    std::string rowText(int row) const override { return rows.at(static_cast<size_t>(row - 1)); }
    void appendRow(const std::string& text) override { rows.push_back(text); }
    std::vector<std::string> rows;
};

// Splits at every '|' and keeps empty pieces: "a||b" gives "a", "", "b", and "" gives one empty
// piece.
std::vector<std::string> splitAtBar(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(text.substr(start, bar - start));
    parts.push_back(text.substr(start));
    return parts;
}

// Leaves out 0, which these texts never hold.
std::string allBytesFromOneTo255() {
    std::string text;
    for (int code = 1; code <= 255; ++code)
        text += static_cast<char>(code);
    return text;
}

class ScrambleRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(ScrambleRoundTrip, UnscramblingGivesTheTextBack) {
    const std::string scrambled = files::scrambleText(GetParam(), files::SnapshotScrambleKey);
    EXPECT_EQ(files::unscrambleText(scrambled, files::SnapshotScrambleKey), GetParam());
}

// Covers empty text, plain paths, UTF-8 paths with accents and CJK, and every byte value from 1 to
// 255.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScrambleRoundTrip,
    ::testing::Values(std::string(), "a",
                      "/opt/cardpress/Samples/a.vcf|/opt/cardpress/Samples/b.vcf",
                      "/home/zoë/Samples/José Álvarez.vcf", "C:\\Programme\\東京\\x.vcf",
                      allBytesFromOneTo255()));

TEST(ScrambleText, ShiftsEachCodeByTheKeyWithinOneTo255) {
    // 'a' (97) + 'm' (109) = 206; 'b' (98) + 'a' (97) = 195; 200 + 'r' (114) = 314 - 255 = 59.
    EXPECT_EQ(files::scrambleText("ab\xC8", "mar"), "\u00CE\u00C3;");
    // Empty text gives empty output whatever the key.
    EXPECT_EQ(files::scrambleText("", "marigold"), "");
    // The key starts over after its last letter.
    EXPECT_EQ(files::scrambleText("aaa", "ab"),
              files::scrambleText("a", "a") + "\u00C3" + files::scrambleText("a", "a"));
}

// Each input byte maps to one character with a code from 1 to 255; the scrambled string is UTF-8,
// so codes above 127 take two bytes each, which is why the count is taken after decoding.
TEST(ScrambleText, GivesOneCharacterOfCodeOneTo255PerByte) {
    const std::string plain = allBytesFromOneTo255();
    const std::string scrambled = files::scrambleText(plain, files::SnapshotScrambleKey);
    const QString asText = QString::fromUtf8(scrambled);
    ASSERT_EQ(asText.size(), static_cast<qsizetype>(plain.size()));
    for (const QChar c : asText) {
        EXPECT_GE(c.unicode(), 1);
        EXPECT_LE(c.unicode(), 255);
    }
    EXPECT_EQ(asText.toUtf8().toStdString(), scrambled); // valid text for the settings store
}

class SampleFilesTest : public ::testing::Test {
protected:
    // Three sample files, one with a non-ASCII name, each holding only a vCard start line.
    SampleFilesTest() : samples(testing_support::makeTempDir("samples") + "/Samples") {
        std::filesystem::create_directories(samples);
        for (const char* name : {"a.vcf", "b.vcf", "Zoë.vcf"})
            testing_support::writeFileBytes(samples + "/" + name, "BEGIN:VCARD\r\n");
    }
    // Reads back the stored list in the form the tests compare: unscrambled, split at '|' and
    // sorted.
    std::vector<std::string> recordedPaths() const {
        auto paths = splitAtBar(
            files::unscrambleText(settings.read("Snapshot", ""), files::SnapshotScrambleKey));
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    void add() { files::addSampleFiles(rows, settings, dialogs, shell, samples); }

    std::string samples;
    cardpress::MemorySettings settings;
    FakeDialogs dialogs;
    testing_support::FakeShell shell;
    VectorRows rows;
};

TEST_F(SampleFilesTest, RecordsEveryFileOfTheSamplesFolderScrambled) {
    files::recordSampleFiles(settings, samples);
    // Byte order puts "Zoë" before "a", since 'Z' is 90 and 'a' is 97.
    EXPECT_EQ(recordedPaths(), (std::vector<std::string>{samples + "/Zoë.vcf", samples + "/a.vcf",
                                                         samples + "/b.vcf"}));
}

TEST_F(SampleFilesTest, AMissingSamplesFolderRecordsAnEmptyList) {
    files::recordSampleFiles(settings, samples + "-gone");
    // The "unset" default is not returned, so an empty list is written rather than skipped.
    EXPECT_EQ(settings.read("Snapshot", "unset"), "");
}

TEST_F(SampleFilesTest, AddsEachExistingSampleOnceAndAsksEveryTime) {
    files::recordSampleFiles(settings, samples);
    std::filesystem::remove(samples + "/b.vcf");
    // b.vcf no longer exists, and the row already present is A.VCF, which does not count as a.vcf
    // because the comparison keeps letter case.
    rows.rows = {samples + "/A.VCF"}; // differs in letter case only
    add();
    add();

    // Row 0 is the one the test put there; the rest were added.
    std::vector<std::string> added(rows.rows.begin() + 1, rows.rows.end());
    std::sort(added.begin(), added.end());
    // Two calls to add still add each of the two existing samples only once.
    EXPECT_EQ(added, (std::vector<std::string>{samples + "/Zoë.vcf", samples + "/a.vcf"}));
    // One message for each call; no answer was queued, and the shell opened nothing.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].buttons, cardpress::MsgButtons::YesNo);
    EXPECT_TRUE(shell.opened().empty());
}

TEST_F(SampleFilesTest, WithoutARecordedListNothingIsAddedButTheQuestionIsAsked) {
    // With Yes queued, the samples folder itself is opened, with a trailing slash.
    dialogs.queueAnswer(cardpress::MsgAnswer::Yes);
    add();
    EXPECT_TRUE(rows.rows.empty());
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(shell.opened(), std::vector<std::string>{samples + "/"});
}

// The scrambled list holds control characters and INI punctuation; the user's store keeps them.
TEST(ScrambleText, TheScrambledTextSurvivesTheUsersSettingsFile) {
    const std::string plain = allBytesFromOneTo255() + "|/opt/Samples/José Álvarez.vcf";
    // Written through one user store and read through a new one, so the check passes only if the
    // file keeps every scrambled byte.
    cardpress::makeUserSettings()->write("Snapshot",
                                         files::scrambleText(plain, files::SnapshotScrambleKey));
    const std::string stored = cardpress::makeUserSettings()->read("Snapshot", "");
    EXPECT_EQ(files::unscrambleText(stored, files::SnapshotScrambleKey), plain);
}

TEST(ListContainsText, ComparesWholeTextsWithLetterCase) {
    VectorRows rows;
    rows.rows = {"/a/b.vcf", "/a/B.vcf"};
    EXPECT_TRUE(files::listContainsText(rows, "/a/B.vcf"));
    EXPECT_FALSE(files::listContainsText(rows, "/A/b.vcf"));
    EXPECT_FALSE(files::listContainsText(rows, "/a/b.vc"));
    // An empty list holds nothing, not even the empty text.
    EXPECT_FALSE(files::listContainsText(VectorRows(), ""));
}

} // namespace
