#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>

#include "FakeDialogs.h"
#include "Sandbox.h"
#include "ui/FileListView.h"
#include "ui/GivenPaths.h"

namespace fs = std::filesystem;

// Paths named at start-up enter the list as a drop adds them: a file as given (even one that
// is not there), a folder as its files.
TEST(GivenPaths, EnterTheWindowsListAsADropAddsThem) {
    const std::string dir = testing_support::makeTempDir("given");
    fs::create_directories(dir + "/cards");
    testing_support::writeFileBytes(dir + "/cards/a.vcf", "BEGIN:VCARD\r\nEND:VCARD\r\n");
    QWidget window;
    auto* list = new FileListView(&window);
    list->setObjectName("ListView1");
    testing_support::FakeDialogs dialogs;

    listGivenPaths(window, dialogs, {dir + "/missing.vcf", dir + "/cards"});

    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->rowText(1).toStdString(), dir + "/missing.vcf");
    EXPECT_EQ(list->rowText(2).toStdString(), dir + "/cards/a.vcf");
    EXPECT_TRUE(dialogs.records().empty());
}
