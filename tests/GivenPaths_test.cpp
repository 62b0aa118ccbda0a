#include <gtest/gtest.h>

#include <filesystem>

#include "Sandbox.h"
#include "WindowHarness.h"
#include "ui/FileListView.h"
#include "ui/GivenPaths.h"

using namespace cardpress;

namespace fs = std::filesystem;

// Paths named at start-up enter the window's list as a drop adds them: a file as given (even
// one that is not there), a folder as its files.
TEST(GivenPaths, EnterTheWindowsListAsADropAddsThem) {
    testing_support::WindowHarness harness;
    MainWindow& window = harness.open();
    const std::string cards = harness.dir + "/cards";
    fs::create_directories(cards);
    testing_support::writeFileBytes(cards + "/a.vcf", "BEGIN:VCARD\r\nEND:VCARD\r\n");

    listGivenPaths(window, harness.dialogs, {harness.dir + "/missing.vcf", cards});

    const auto* list = harness.control<FileListView>("ListView1");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->rowText(1).toStdString(), harness.dir + "/missing.vcf");
    EXPECT_EQ(list->rowText(2).toStdString(), cards + "/a.vcf");
}
