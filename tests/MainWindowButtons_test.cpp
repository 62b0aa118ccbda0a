/*
 * Drives the main window through its buttons with a WindowHarness and checks what each click leads
 * to: the messages shown, the pages loaded, the PDFs written, the progress bar and the stored
 * settings. The MainWindowButtons fixture stores the output folder before opening the window, then
 * hooks the harness's navigation callback so that each loaded page records the bar's value and
 * text and can run a test's own action in the middle of a conversion. Tests fill the list, pick
 * options with real mouse clicks, click PushButton2 to run, and read results back from the dialog
 * records, the recorder and lastRunPdfs. A parameterised suite with a harness of its own checks
 * the folder button.
 */
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "WindowHarness.h"
#include "platform/Printers.h"
#include "ui/FileListView.h"

using namespace cardpress;

using testing_support::DialogKind;
using testing_support::WindowHarness;

namespace {

// Sample file names given to addSample; the PDF names the tests expect come from the contacts
// inside the files, so they differ from these names.
const std::string ZoeSample = "Zoe Mueller (phone export, vCard 2.1).vcf";
const std::string JoseSample = "José Álvarez.vcf";
const std::string AnnaSample = "Anna Lindqvist (Northwind Bakery).vcf";

// What the progress bar showed when each page was loaded, that is during each conversion.
struct BarState {
    // The bar's range is 0 to 100, as the start-up test checks.
    int value;
    QString text;
};

class MainWindowButtons : public ::testing::Test {
protected:
    // Text1 is stored before open() so that the window restores it as the output folder;
    // clearRecords runs last so that no start-up message counts in a test's dialog checks.
    void SetUp() override {
        h.settings.write("Text1", h.outDir + "/");
        h.open();
        bar = h.control<QProgressBar>("ProgressBar1");
        // Each navigation is one page load during a conversion, so reading the bar here captures
        // its state while that file is converted, before the run resets it to 0.
        h.onNavigate = [this](const std::string&) {
            seen.push_back({bar->value(), bar->text()});
            // Left empty unless a test sets it; calling an empty std::function would throw
            // std::bad_function_call.
            if (duringConversion)
                duringConversion();
        };
        h.dialogs.clearRecords();
    }
    FileListView& list() const { return *h.control<FileListView>("ListView1"); }
    void select(const char* optionName) {
        // A real mouse click, so the window's click handlers and the settings writes they make run
        // as they would for a user.
        QTest::mouseClick(h.control<QRadioButton>(optionName), Qt::LeftButton, {}, QPoint(6, 8));
    }
    std::string out(const std::string& name) const { return h.outDir + "/" + name; }

    WindowHarness h;
    QProgressBar* bar = nullptr;
    // One entry per page load, in load order.
    std::vector<BarState> seen;
    std::function<void()> duringConversion;
};

// Clicking twice shows that an empty list leaves no state behind: each click gives the same
// message and no run starts or stays busy.
TEST_F(MainWindowButtons, AnEmptyListOnlySaysSo) {
    h.click("PushButton2");
    h.click("PushButton2");
    EXPECT_EQ(h.dialogs.texts(), (std::vector<std::string>{"No files added.", "No files added."}));
    EXPECT_EQ(h.dialogs.lastMessage().caption, "Cardpress");
    EXPECT_FALSE(h.window->converting());
    EXPECT_FALSE(h.window->isBusy());
}

// Text1 is set to a path that is not a folder; the run stops with one message before any page is
// loaded.
TEST_F(MainWindowButtons, AFolderThatDoesNotExistStopsTheRun) {
    h.list({h.addSample(ZoeSample)});
    h.control<QLineEdit>("Text1")->setText(QString::fromStdString(h.dir + "/in/" + ZoeSample));
    h.click("PushButton2");
    EXPECT_EQ(h.dialogs.texts(),
              std::vector<std::string>{"Folder does not exist. Please select another folder."});
    EXPECT_TRUE(h.recorder.navigations().empty());
}

// With one file the bar goes straight to 100 (1 of 1) while that file converts; after Done it
// returns to 0 and its caption text.
TEST_F(MainWindowButtons, OneFileShowsItsNameAtOneHundredPercentThenDone) {
    h.list({h.addSample(ZoeSample)});
    h.click("PushButton2");

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].value, 100);
    EXPECT_EQ(seen[0].text.toStdString(), "Processing: " + ZoeSample);
    EXPECT_EQ(h.dialogs.texts(), std::vector<std::string>{"Done."});
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->text(), "Progress Bar");
    EXPECT_FALSE(h.window->isBusy());
    // The file name keeps every letter of the contact's name.
    EXPECT_EQ(h.window->lastRunPdfs(),
              std::vector<std::string>{out("Zo\xC3\xAB M\xC3\xBCller.pdf")});
    EXPECT_TRUE(std::filesystem::exists(out("Zo\xC3\xAB M\xC3\xBCller.pdf")));
}

TEST_F(MainWindowButtons, ThreeFilesMoveTheBarInThirdsEachBeforeItsConversion) {
    h.list({h.addSample(ZoeSample), h.addSample(JoseSample), h.addSample(AnnaSample)});
    bool busyDuringConversion = true;
    duringConversion = [&] {
        busyDuringConversion = busyDuringConversion && h.window->isBusy();
    };
    h.click("PushButton2");

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].value, 33);
    EXPECT_EQ(seen[1].value, 67);
    EXPECT_EQ(seen[2].value, 100);
    EXPECT_EQ(seen[1].text.toStdString(), "Processing: " + JoseSample);
    EXPECT_TRUE(busyDuringConversion);
    EXPECT_EQ(h.window->lastRunPdfs().size(), 3u);
    EXPECT_EQ(h.dialogs.texts(), std::vector<std::string>{"Done."});
}

// The hook clicks the run button again during each of the two conversions; exactly two page loads
// and one Done show that those clicks started nothing.
TEST_F(MainWindowButtons, ASecondClickDuringARunDoesNothing) {
    h.list({h.addSample(ZoeSample), h.addSample(JoseSample)});
    duringConversion = [&] {
        h.click("PushButton2");
    };
    h.click("PushButton2");

    EXPECT_EQ(h.recorder.navigations().size(), 2u);
    EXPECT_EQ(h.dialogs.texts(), std::vector<std::string>{"Done."});
    EXPECT_FALSE(h.window->converting());
}

// Option2 puts both files into one contacts.pdf with a single page load. Check1 starts ticked, so
// the first page holds a table; the click clears the tick and the second page has none. The bar
// keeps its caption text here, unlike a run with one PDF per file.
TEST_F(MainWindowButtons, ManyToOneUsesTheTableOnlyWhenTicked) {
    h.list({h.addSample(ZoeSample), h.addSample(JoseSample)});
    select("Option2");
    h.click("PushButton2");
    ASSERT_EQ(h.recorder.navigations().size(), 1u);
    EXPECT_NE(h.recorder.lastPage().find("<table>"), std::string::npos);
    EXPECT_EQ(h.window->lastRunPdfs(), std::vector<std::string>{out("contacts.pdf")});
    EXPECT_EQ(seen[0].text, "Progress Bar");

    QTest::mouseClick(h.control<QCheckBox>("Check1"), Qt::LeftButton, {}, QPoint(6, 8));
    h.click("PushButton2");
    ASSERT_EQ(h.recorder.navigations().size(), 2u);
    EXPECT_EQ(h.recorder.lastPage().find("<table>"), std::string::npos);
    EXPECT_EQ(h.dialogs.texts(), (std::vector<std::string>{"Done.", "Done."}));
}

// The default output folder is the desktop, where the user keeps files of their own.
TEST_F(MainWindowButtons, AUsersOwnContactsPdfStaysAndTheProgressTextSaysWhereThePdfWent) {
    // A file that the tool did not make already sits at the default name; the run writes the next
    // name with a " (2)" suffix and leaves the first file's bytes as they were.
    testing_support::writeFileBytes(out("contacts.pdf"), "%PDF-1.4\n% the user's own\n");
    h.list({h.addSample(ZoeSample), h.addSample(JoseSample)});
    select("Option2");
    h.click("PushButton2");

    EXPECT_EQ(h.window->lastRunPdfs(), std::vector<std::string>{out("contacts (2).pdf")});
    EXPECT_EQ(testing_support::readFileBytes(out("contacts.pdf")), "%PDF-1.4\n% the user's own\n");
    EXPECT_EQ(bar->text().toStdString(),
              out("contacts.pdf") +
                  " is not a PDF made by Cardpress, or is read-only: kept it, and wrote " +
                  out("contacts (2).pdf"));
    EXPECT_EQ(h.dialogs.texts(), std::vector<std::string>{"Done."});
}

// A harness of its own, because Option1 must be stored as False before open(); with neither mode
// selected the run loads no page yet still says Done.
TEST_F(MainWindowButtons, NeitherModeSelectedConvertsNothingButIsDone) {
    WindowHarness other;
    other.settings.write("Option1", "False");
    other.settings.write("Text1", other.outDir);
    other.open();
    other.list({other.addSample(ZoeSample)});
    other.dialogs.clearRecords();
    other.click("PushButton2");
    EXPECT_TRUE(other.recorder.navigations().empty());
    EXPECT_EQ(other.dialogs.texts(), std::vector<std::string>{"Done."});
}

// Only a fully ticked table box asks for the table: a greyed one, restored from the stored
// value 2, converts as a list.
TEST_F(MainWindowButtons, AGreyedTableBoxConvertsAsAList) {
    // The stored value 2 restores Check1 as PartiallyChecked; the page then holds the list's
    // "Display Name: " label and no table.
    WindowHarness other;
    other.settings.write("Option1", "False");
    other.settings.write("Option2", "True");
    other.settings.write("Check1", "2");
    other.settings.write("Text1", other.outDir);
    other.open();
    ASSERT_EQ(other.control<QCheckBox>("Check1")->checkState(), Qt::PartiallyChecked);
    other.list({other.addSample(ZoeSample)});
    other.dialogs.clearRecords();
    other.click("PushButton2");
    ASSERT_EQ(other.recorder.navigations().size(), 1u);
    EXPECT_EQ(other.recorder.lastPage().find("<table>"), std::string::npos);
    EXPECT_NE(other.recorder.lastPage().find("Display Name: "), std::string::npos);
}

// The hook closes the window during the first of three conversions: no second page loads, no Done
// shows, and the last setDefault call puts the start-up printer back as the default.
TEST_F(MainWindowButtons, ClosingDuringARunStopsBeforeTheNextFileAndRestoresThePrinterAfterIt) {
    h.list({h.addSample(ZoeSample), h.addSample(JoseSample), h.addSample(AnnaSample)});
    duringConversion = [&] {
        if (h.recorder.navigations().size() == 1)
            h.window->close();
    };
    h.click("PushButton2");

    EXPECT_EQ(h.recorder.navigations().size(), 1u);
    EXPECT_TRUE(h.dialogs.texts().empty());
    EXPECT_EQ(h.printers.defaultPrinter(), "Office Laser");
    EXPECT_EQ(h.printers.setDefaultCalls().back(), "Office Laser");
}

// PushButton3 adds the seven samples; a second click adds no duplicates but asks the question
// again. Only the second, queued answer is Yes, so the Samples folder beside the executable is
// opened once. Rows count from 1.
TEST_F(MainWindowButtons, SamplesAreAddedOnceAndTheQuestionIsAskedEveryTime) {
    h.click("PushButton3");
    const int samples = list().rowCount();
    EXPECT_EQ(samples, 7);
    h.dialogs.queueAnswer(cardpress::MsgAnswer::Yes);
    h.click("PushButton3");
    EXPECT_EQ(list().rowCount(), samples);

    const auto messages = h.dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text,
              "Would you like this software to open the folder where these sample files are "
              "stored (so that you can view them before working with them)?");
    EXPECT_EQ(messages[0].buttons, cardpress::MsgButtons::YesNo);
    EXPECT_EQ(messages[0].icon, cardpress::MsgIcon::None);
    EXPECT_EQ(h.shell.opened(),
              std::vector<std::string>{QCoreApplication::applicationDirPath().toStdString() +
                                       "/Samples/"});
    for (int row = 1; row <= samples; ++row)
        EXPECT_TRUE(std::filesystem::exists(list().rowText(row).toStdString())) << row;
}

// The same samples with the default mode give one PDF per contact.
TEST_F(MainWindowButtons, TheSamplesConvertWithoutAnyComplaint) {
    h.click("PushButton3");
    h.dialogs.clearRecords();
    h.click("PushButton2");
    EXPECT_EQ(h.dialogs.texts(), std::vector<std::string>{"Done."});
    // Seven files, one of them holding two contacts.
    EXPECT_EQ(h.window->lastRunPdfs().size(), 8u);
}

// Each help button shows one OK-only message under the program's caption, in click order.
TEST_F(MainWindowButtons, TheHelpButtonsExplainTheFilterAndTheTable) {
    h.click("PushButton4");
    h.click("PushButton6");
    EXPECT_EQ(h.dialogs.texts(),
              (std::vector<std::string>{
                  "Leave these unchecked if you do not want to filter / change the original file.",
                  "Please use Filter with Show the output in table format instead of list."}));
    EXPECT_EQ(h.dialogs.lastMessage().caption, "Cardpress");
    EXPECT_EQ(h.dialogs.lastMessage().buttons, cardpress::MsgButtons::Ok);
}

// chosen is the folder the browser returns; text1 is the text that Text1 and its stored value must
// show afterwards.
struct FolderChoice {
    const char* chosen;
    const char* text1;
};

// Lets gtest name each case by the chosen folder in its output.
void PrintTo(const FolderChoice& c, std::ostream* os) {
    *os << '"' << c.chosen << '"';
}

class MainWindowFolderButton : public ::testing::TestWithParam<FolderChoice> {};

// The LastFolderDot stored before open() is offered as the browser's start folder; after the pick,
// Text1 and its stored value end in exactly one '/', while LastFolderDot keeps the path as the
// browser returned it.
TEST_P(MainWindowFolderButton, SetsTheFolderWithOneTrailingSeparatorAndRemembersIt) {
    WindowHarness h;
    h.settings.write("LastFolderDot", "/earlier/choice");
    h.open();
    h.dialogs.queueFolder(GetParam().chosen);
    h.click("PushButton9");

    const auto browse = h.dialogs.recordsOf(DialogKind::BrowseForFolder);
    ASSERT_EQ(browse.size(), 1u);
    EXPECT_EQ(browse[0].text, "Please select folder:");
    EXPECT_EQ(browse[0].detail, "/earlier/choice");
    EXPECT_EQ(h.control<QLineEdit>("Text1")->text(), GetParam().text1);
    EXPECT_EQ(h.settings.read("Text1", ""), GetParam().text1);
    EXPECT_EQ(h.settings.read("LastFolderDot", ""), GetParam().chosen);
}

// A path without a slash gets one, a path that ends in one is not doubled, and the root "/" stays
// "/".
INSTANTIATE_TEST_SUITE_P(Folders, MainWindowFolderButton,
                         ::testing::Values(FolderChoice{"/data/cards", "/data/cards/"},
                                           FolderChoice{"/data/cards/", "/data/cards/"},
                                           FolderChoice{"/", "/"}));

// With no folder queued the browser counts as cancelled: Text1 keeps its text and LastFolderDot is
// never written.
TEST_F(MainWindowButtons, CancellingTheFolderBrowserChangesNothing) {
    const QString before = h.control<QLineEdit>("Text1")->text();
    h.click("PushButton9");
    EXPECT_EQ(h.control<QLineEdit>("Text1")->text(), before);
    EXPECT_EQ(h.settings.read("LastFolderDot", "unset"), "unset");
}

} // namespace
