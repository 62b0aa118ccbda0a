/*
 * Tests the handlers behind the add-files, add-folder and clear-list buttons, and their selection
 * helpers, against FakeDialogs, in-memory settings and a FileListView. addFiles asks for files and
 * appends them unless their joined selection would exceed MaxSelectionLength. addFolder asks for
 * an extension, then a folder, stores both answers and adds the matching files of the tree under a
 * wait cursor. clearList empties the list unless the busy flag is set. A cancelled dialog ends the
 * handler without adding rows.
 */
#include "ui/FileIntake.h"

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FolderTree.h"
#include "ListRows.h"
#include "Sandbox.h"
#include "platform/Settings.h"
#include "ui/FileListView.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace cardpress;

using testing_support::DialogKind;
using testing_support::FakeDialogs;
using testing_support::makeFiles;
using testing_support::makeTempDir;
using testing_support::rowsOf;
using Rows = std::vector<std::string>;

namespace {

const std::string TooManyFiles =
    "You've selected too many files to add.\r\rPlease try adding via the \"Add All\" button.";

// Files in one folder whose joined selection (folder, NUL, name, NUL, name...) has exactly
// the given length.
Rows selectionOfLength(std::size_t length) {
    const std::string folder = "/Data";
    Rows paths;
    // Each path adds one NUL plus its name, so take is the share of the length one path uses. For
    // example, with length 10 the folder uses 5, and one path takes the other 5 and is named
    // "0xxxx".
    std::size_t remaining = length - folder.size();
    for (int i = 0; remaining > 0; ++i) {
        std::size_t take = std::min<std::size_t>(101, remaining);
        // With 102 left, taking 101 would leave 1, too little for a name, so this takes 100 and
        // leaves 2 for a last one-character name.
        if (remaining - take == 1)
            --take; // leave room for a name of at least one character
        const std::string number = std::to_string(i);
        paths.push_back(folder + "/" + number + std::string(take - 1 - number.size(), 'x'));
        remaining -= take;
    }
    return paths;
}

} // namespace

TEST(AddFiles, CancelAddsNothingAndShowsNothing) {
    FakeDialogs dialogs;
    testing_support::FakeCursorPosition cursor;
    FileListView list{cursor};
    list.appendRow("/Data/old.vcf");

    // The empty queue makes the dialog return nothing, as a cancel does.
    FileIntake::addFiles(dialogs, list);

    EXPECT_EQ(rowsOf(list), Rows{"/Data/old.vcf"});
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].kind, DialogKind::OpenFiles);
    EXPECT_EQ(dialogs.records()[0].text, "Add File(s) - Hold Ctrl to select multiple files");
    EXPECT_EQ(dialogs.records()[0].detail, "VCF Files (*.vcf)");
}

TEST(AddFiles, AppendsTheChosenFilesInDialogOrderAfterTheRowsThere) {
    FakeDialogs dialogs;
    dialogs.queueOpenFiles({"/Data/b.vcf", "/Data/a.vcf", "/Data/c.vcf"});
    dialogs.queueOpenFiles({"/Data/b.vcf"});
    testing_support::FakeCursorPosition cursor;
    FileListView list{cursor};
    list.appendRow("/Data/old.vcf");

    FileIntake::addFiles(dialogs, list);
    // The second call adds b.vcf again: rows are appended without checking for duplicates.
    FileIntake::addFiles(dialogs, list);

    EXPECT_EQ(rowsOf(list),
              (Rows{"/Data/old.vcf", "/Data/b.vcf", "/Data/a.vcf", "/Data/c.vcf", "/Data/b.vcf"}));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(AddFiles, AddsOneChosenFileExactlyAsTheDialogGaveIt) {
    FakeDialogs dialogs;
    dialogs.queueOpenFiles({"/Data//odd name.vcf"});
    testing_support::FakeCursorPosition cursor;
    FileListView list{cursor};

    // A single chosen path is added as given, doubled separator and space included.
    FileIntake::addFiles(dialogs, list);

    EXPECT_EQ(rowsOf(list), Rows{"/Data//odd name.vcf"});
}

TEST(AddFiles, RefusesASelectionLongerThanTheDialogTakes) {
    // The two selections differ by one character of joined length, one on each side of the limit.
    const Rows fits = selectionOfLength(FileIntake::MaxSelectionLength);
    const Rows tooLong = selectionOfLength(FileIntake::MaxSelectionLength + 1);
    ASSERT_EQ(FileIntake::joinedSelectionLength(fits), FileIntake::MaxSelectionLength);
    ASSERT_EQ(FileIntake::joinedSelectionLength(tooLong), FileIntake::MaxSelectionLength + 1);
    FakeDialogs dialogs;
    dialogs.setAppTitle("Cardpress Title");
    dialogs.queueOpenFiles(tooLong);
    dialogs.queueOpenFiles(fits);
    testing_support::FakeCursorPosition cursor;
    FileListView list{cursor};

    // The over-long selection is refused as a whole, giving no row and one message whose caption
    // is the app title.
    FileIntake::addFiles(dialogs, list);

    EXPECT_EQ(list.rowCount(), 0);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const testing_support::DialogRecord message = dialogs.lastMessage();
    EXPECT_EQ(message.text, TooManyFiles);
    EXPECT_EQ(message.buttons, cardpress::MsgButtons::Ok);
    EXPECT_EQ(message.icon, cardpress::MsgIcon::None);
    EXPECT_EQ(message.caption, "Cardpress Title");

    // This call takes the second queued selection, which is exactly at the limit and is added in
    // full.
    FileIntake::addFiles(dialogs, list);

    EXPECT_EQ(rowsOf(list), fits);
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

struct SelectionCase {
    const char* what;
    Rows chosen;
    Rows rows;
    std::size_t joinedLength;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.what;
}

class WindowsSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(WindowsSelectionTest, GivesOneRowPerFileWithSingleSeparators) {
    const SelectionCase& c = GetParam();
    // The backslash separator stands for Windows paths.
    EXPECT_EQ(FileIntake::rowsOfSelection(c.chosen, '\\'), c.rows) << c.what;
    EXPECT_EQ(FileIntake::joinedSelectionLength(c.chosen, '\\'), c.joinedLength) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Selections, WindowsSelectionTest,
    ::testing::Values(
        SelectionCase{"folder",
                      {"C:\\Data\\a.vcf", "C:\\Data\\b.vcf", "C:\\Data\\c.vcf"},
                      {"C:\\Data\\a.vcf", "C:\\Data\\b.vcf", "C:\\Data\\c.vcf"},
                      7 + 3 * 6},
        // The dialog names a root with its separator, so folder + separator + name doubles it.
        SelectionCase{
            "drive root", {"C:\\x.vcf", "C:\\y.vcf"}, {"C:\\x.vcf", "C:\\y.vcf"}, 3 + 2 * 6},
        SelectionCase{"network folder",
                      {"\\\\server\\share\\x.vcf", "\\\\server\\share\\y.vcf"},
                      {"\\\\server\\share\\x.vcf", "\\\\server\\share\\y.vcf"},
                      14 + 2 * 6},
        SelectionCase{"one file, unchanged", {"C:\\Data\\\\a.vcf"}, {"C:\\Data\\\\a.vcf"}, 14},
        SelectionCase{"characters, not bytes",
                      {"C:\\Ünïcode\\é.vcf", "C:\\Ünïcode\\ß.vcf"},
                      {"C:\\Ünïcode\\é.vcf", "C:\\Ünïcode\\ß.vcf"},
                      10 + 2 * 6}));

// The folder button over a real folder tree, with scripted answers.
class AddFolderButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Five entries: plain, tilde-prefixed, upper-case extension, other extension and one in a
        // subfolder.
        root = makeTempDir("in");
        makeFiles(root, {"a.vcf", "~b.vcf", "c.VCF", "d.txt", "Sub/e.vcf"});
        // What the window's pointer shows while rows come in.
        QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list,
                         [this] { shapesWhileAdding.push_back(window.cursor().shape()); });
    }

    void click() { FileIntake::addFolder(dialogs, settings, list, window); }

    std::string root;
    FakeDialogs dialogs;
    cardpress::MemorySettings settings;
    testing_support::FakeCursorPosition cursor;
    FileListView list{cursor};
    QWidget window;
    std::vector<Qt::CursorShape> shapesWhileAdding;
};

TEST_F(AddFolderButtonTest, AddsTheExtensionsFilesOfTheTreeUnderTheWaitCursor) {
    dialogs.queueInput("vcf");
    dialogs.queueFolder(root);

    click();

    // The extension matches regardless of case, the search descends into Sub, and ~b.vcf is
    // skipped.
    EXPECT_EQ(rowsOf(list), (Rows{root + "/a.vcf", root + "/c.VCF", root + "/Sub/e.vcf"}));
    ASSERT_EQ(dialogs.records().size(), 2u);
    const testing_support::DialogRecord prompt = dialogs.records()[0];
    EXPECT_EQ(prompt.kind, DialogKind::Input);
    EXPECT_EQ(prompt.text, "Enter file extension to load:\r\r(* for all files, txt for all txt "
                           "files, doc for all doc files, etc.)");
    EXPECT_EQ(prompt.detail, "vcf");
    EXPECT_EQ(prompt.caption, dialogs.appTitle());
    const testing_support::DialogRecord browser = dialogs.records()[1];
    EXPECT_EQ(browser.kind, DialogKind::BrowseForFolder);
    EXPECT_EQ(browser.text, "Please select folder:");
    EXPECT_EQ(browser.detail, "");
    // Both answers are stored, so the next run offers them as defaults.
    EXPECT_EQ(settings.read("Extension", ""), "vcf");
    EXPECT_EQ(settings.read("LastFolder", ""), root);
    // Three rows, each inserted under the wait cursor; the arrow is back afterwards.
    EXPECT_EQ(shapesWhileAdding, std::vector<Qt::CursorShape>(3, Qt::WaitCursor));
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(AddFolderButtonTest, OffersTheStoredAnswersAndAddsEveryFileForAStar) {
    settings.write("Extension", "txt");
    settings.write("LastFolder", "/somewhere");
    dialogs.queueInput("*");
    dialogs.queueFolder(root);

    click();

    // The stored extension and folder are offered as the dialog defaults.
    EXPECT_EQ(dialogs.records()[0].detail, "txt");
    EXPECT_EQ(dialogs.records()[1].detail, "/somewhere");
    // A star adds every file, .txt included, but still not ~b.vcf.
    EXPECT_EQ(rowsOf(list),
              (Rows{root + "/a.vcf", root + "/c.VCF", root + "/d.txt", root + "/Sub/e.vcf"}));
    EXPECT_EQ(settings.read("Extension", ""), "*");
}

TEST_F(AddFolderButtonTest, CancelledPromptOpensNoBrowserAndStoresNothing) {
    // With no queued input, the prompt is cancelled.
    click();

    EXPECT_EQ(dialogs.records().size(), 1u);
    EXPECT_TRUE(settings.values().empty());
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(AddFolderButtonTest, CancelledBrowserKeepsTheExtensionButAddsNothing) {
    settings.write("LastFolder", "/before");
    dialogs.queueInput("txt");

    click();

    EXPECT_EQ(dialogs.records().size(), 2u);
    // The extension is stored once answered, before the folder is asked for; the cancelled browser
    // leaves LastFolder as it was and the cursor is not left waiting.
    EXPECT_EQ(settings.read("Extension", ""), "txt");
    EXPECT_EQ(settings.read("LastFolder", ""), "/before");
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);
}

TEST_F(AddFolderButtonTest, TwoRunsOnOneFolderAddEveryFileTwice) {
    for (int run = 0; run < 2; ++run) {
        dialogs.queueInput("txt");
        dialogs.queueFolder(root);
    }

    click();
    click();

    // Nothing removes duplicates across runs, so d.txt is listed twice.
    EXPECT_EQ(rowsOf(list), (Rows{root + "/d.txt", root + "/d.txt"}));
}

TEST_F(AddFolderButtonTest, ATreeWithoutMatchesAddsNothingAndSaysNothing) {
    dialogs.queueInput("doc");
    dialogs.queueFolder(root);

    click();

    // No match gives no rows and no message, and the cursor is restored.
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

struct ClearCase {
    // busy is passed to clearList; rowsLeft is the row count expected afterwards, starting from
    // two rows.
    bool busy;
    int rowsLeft;
};

void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << (c.busy ? "busy" : "idle");
}

class ClearListButtonTest : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearListButtonTest, ClearsTheListUnlessBusy) {
    FakeDialogs dialogs;
    testing_support::FakeCursorPosition cursor;
    FileListView list{cursor};
    list.appendRow("/a.vcf");
    list.appendRow("/b.vcf");

    FileIntake::clearList(dialogs, list, GetParam().busy);

    EXPECT_EQ(list.rowCount(), GetParam().rowsLeft);
    // Neither case shows a dialog: clearing asks for no confirmation, and a busy clear is ignored
    // without a word.
    EXPECT_TRUE(dialogs.records().empty());
}

INSTANTIATE_TEST_SUITE_P(Busy, ClearListButtonTest,
                         ::testing::Values(ClearCase{false, 0}, ClearCase{true, 2}));

TEST(ClearList, AnEmptyListStaysEmptyWithoutAMessage) {
    FakeDialogs dialogs;
    testing_support::FakeCursorPosition cursor;
    FileListView list{cursor};

    FileIntake::clearList(dialogs, list, false);

    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_TRUE(dialogs.records().empty());
}
