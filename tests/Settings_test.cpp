#include "platform/Settings.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

using namespace cardpress;

namespace {

// The settings file is shared by the whole run: each test uses keys of its own.
std::unique_ptr<cardpress::Settings> freshUserSettings() {
    return cardpress::makeUserSettings();
}

TEST(UserSettings, AMissingKeyGivesTheDefault) {
    const auto settings = freshUserSettings();
    EXPECT_EQ(settings->read("Extension", "vcf"), "vcf");
    EXPECT_EQ(settings->read("Never Written", ""), "");
}

TEST(UserSettings, AnEmptyValueIsKeptAndNotReplacedByTheDefault) {
    freshUserSettings()->write("Text1", "");
    EXPECT_EQ(freshUserSettings()->read("Text1", "/home/ann/Desktop/"), "");
}

TEST(UserSettings, ValuesSurviveANewStore) {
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
    const auto settings = freshUserSettings();
    for (const auto& [key, value] : values)
        EXPECT_EQ(settings->read(key, "default"), value) << key;
}

TEST(UserSettings, LiveInTheCardpressSectionOfTheQuarnelStore) {
    freshUserSettings()->write("Addresses Only", "1");
    QSettings raw(QSettings::IniFormat, QSettings::UserScope, "Quarnel", "Cardpress");
    EXPECT_EQ(raw.value("Cardpress/Addresses Only").toString(), "1");
    EXPECT_TRUE(raw.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
}

TEST(MemorySettings, ReadsBackWhatWasWrittenAndDefaultsOtherwise) {
    cardpress::MemorySettings settings;
    EXPECT_EQ(settings.read("Check1", "1"), "1");
    settings.write("Check1", "0");
    settings.write("Text1", "");
    EXPECT_EQ(settings.read("Check1", "1"), "0");
    EXPECT_EQ(settings.read("Text1", "desk"), "");
}

} // namespace
