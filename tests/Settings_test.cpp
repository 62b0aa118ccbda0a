/*
 * Tests the settings stores. makeUserSettings gives a store over one INI file that the whole test
 * run shares, so each test uses keys of its own, while MemorySettings keeps values only in memory.
 * The tests check that missing keys give the default and that empty and awkward values last across
 * new store instances. They also check where the file lives, and that a write failing under a file
 * size cap leaves the file as it was and reports one problem.
 */
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "Sandbox.h"

using namespace cardpress;

namespace {

// The settings file is shared by the whole run: each test uses keys of its own.
std::unique_ptr<cardpress::Settings> freshUserSettings() {
    // Each call opens a new instance over the same file, so reads through it show only what
    // reached the file.
    return cardpress::makeUserSettings();
}

TEST(UserSettings, AMissingKeyGivesTheDefault) {
    const auto settings = freshUserSettings();
    EXPECT_EQ(settings->read("Extension", "vcf"), "vcf");
    EXPECT_EQ(settings->read("Never Written", ""), "");
}

TEST(UserSettings, AnEmptyValueIsKeptAndNotReplacedByTheDefault) {
    freshUserSettings()->write("Text1", "");
    // An empty string is a stored value; the default applies only to keys never written.
    EXPECT_EQ(freshUserSettings()->read("Text1", "/home/ann/Desktop/"), "");
}

TEST(UserSettings, ValuesSurviveANewStore) {
    // Values with commas, quotes, semicolons, '=', backslashes, padding spaces and UTF-8, and one
    // key that holds a slash.
    const char* values[][2] = {
        {"Phone Numbers Only", "1"},
        {"Emails Only", "0"},
        {"Option1", "True"},
        {"LastFolder", "/home/ann/cards, old"},
        {"Snapshot", "a|b|@c \"quoted\" ; x=y \\ back"},
        {"Names Only", "  padded  "},
        {"Text1", "/home/zo\xC3\xAB/Desktop/"},
        {"Key/With Slash", "slash"},
    };
    {
        const auto settings = freshUserSettings();
        for (const auto& [key, value] : values)
            settings->write(key, value);
    }
    // The writing store was destroyed at the end of the block before this one reads.
    const auto settings = freshUserSettings();
    for (const auto& [key, value] : values)
        EXPECT_EQ(settings->read(key, "default"), value) << key;
}

TEST(UserSettings, LiveInTheCardpressSectionOfTheQuarnelStore) {
    freshUserSettings()->write("Addresses Only", "1");
    // Opens the same file directly through QSettings to check its layout: organization,
    // application and the Cardpress group.
    QSettings raw(QSettings::IniFormat, QSettings::UserScope, "Quarnel", "Cardpress");
    EXPECT_EQ(raw.value("Cardpress/Addresses Only").toString(), "1");
    // The file follows XDG_CONFIG_HOME from the environment.
    EXPECT_TRUE(raw.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
}

// A full disk while the options are stored keeps every option stored before, and says so.
TEST(UserSettings, AFullDiskKeepsTheOptionsStoredBeforeAndIsReported) {
    freshUserSettings()->write("Emails Only", "1");
    const QString file =
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Quarnel", "Cardpress").fileName();
    const std::string before = testing_support::readFileBytes(file.toStdString());
    std::vector<std::string> problems;
    {
        // This store reports problems through the callback, which collects them.
        const auto settings = cardpress::makeUserSettings(
            [&](const std::string& problem) { problems.push_back(problem); });
        // Files may grow only 16 bytes past the current size, too little for an 8192-byte value.
        const testing_support::FileSizeLimit diskFull(before.size() + 16);
        settings->write("Snapshot", std::string(8192, 'x'));
    }
    // The old bytes remain, and the option written before can still be read.
    EXPECT_EQ(testing_support::readFileBytes(file.toStdString()), before);
    EXPECT_EQ(freshUserSettings()->read("Emails Only", ""), "1");
    ASSERT_EQ(problems.size(), 1u);
    // The single problem reported names the settings file.
    EXPECT_NE(problems.front().find(file.toStdString()), std::string::npos);
    const QDir folder = QFileInfo(file).dir();
    // No leftover file with ".part" in its name remains in the folder.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).filter(".part").size(), 0);
}

TEST(MemorySettings, ReadsBackWhatWasWrittenAndDefaultsOtherwise) {
    cardpress::MemorySettings settings;
    EXPECT_EQ(settings.read("Check1", "1"), "1");
    settings.write("Check1", "0");
    settings.write("Text1", "");
    EXPECT_EQ(settings.read("Check1", "1"), "0");
    // An empty value overrides the default here too.
    EXPECT_EQ(settings.read("Text1", "desk"), "");
}

} // namespace
