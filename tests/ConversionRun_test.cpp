/*
 * Tests the run that walks the view's list of files. An empty list or a missing output folder is
 * refused with a dialog. Otherwise the run sets the busy cursor, shows each file's share on the
 * bar, calls one of three routines and then resets the bar. Every view callback and every routine
 * appends to one shared log, so each test compares the exact order of cursor, bar, text and
 * routine calls. The routines only log and then call the per-test hook onConvert, through which
 * tests add rows, throw, ask to stop or add PDFs in the middle of a run.
 */
#include <gtest/gtest.h>

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "FakeServices.h"
#include "RecordingPageLoader.h"
#include "Sandbox.h"
#include "conversion/ConversionRun.h"
#include "conversion/ListProgress.h"
#include "conversion/PlainRunView.h"
#include "core/AppError.h"
#include "platform/RegistryStore.h"
#include "platform/Services.h"
#include "platform/Settings.h"

using namespace cardpress;

using testing_support::FakeDialogs;

namespace {

// Progress values as the run's log shows them.
std::string number(double value) {
    // The buffer holds any percent from 0 to 100 at two decimals. "%.2f" rounds, so 1 of 3 files
    // logs "33.33" and 2 of 3 logs "66.67".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The FakeServices base is built first, with its own temp folder, so its registry and printers
// exist when browser is built from them. Members are built in declaration order (browser,
// services, view, log, run), and each uses only earlier ones.
class ConversionRunTest : public ::testing::Test, public testing_support::FakeServices {
protected:
    ConversionRunTest()
        : FakeServices(testing_support::makeTempDir("run")), browser(registry, printers),
          services(servicesWith(browser)), run(services, recordingRoutines()) {
        // The view starts on the existing temp folder, so the folder check passes in every test
        // that does not set its own folder.
        view.folder = dir;
        // One log of everything the run shows; the file at hand as the window's bar shows it.
        view.onFileProgress = [this](int row, int rowCount) {
            // progressPercent gets the row count as it is at that moment, so rows added during a
            // run change the share logged for later files.
            log.push_back("value " + number(conversion::progressPercent(row, rowCount)));
        };
        // A cleared bar is logged as a zero value, which keeps it apart from the last file's share
        // in the expected logs.
        view.onProgressCleared = [this] {
            log.push_back("value " + number(0.0));
        };
        view.onProgressText = [this](const std::string& text) {
            log.push_back("text " + text);
        };
        // "wait" and "arrow" let tests check the cursor order: busy at the start, busy again
        // before each file, and released once at the end.
        view.onBusyCursor = [this](bool busy) {
            log.push_back(busy ? "wait" : "arrow");
        };
    }

    // Each routine only notes its call in the view's log, and runs the test's hook.
    conversion::ConversionRoutines recordingRoutines() {
        // note turns a label into a routine. Each call logs the label with its path, so per-file
        // calls show the file path and the all-files routines show "()" because the run gives them
        // an empty path.
        const auto note = [this](const std::string& what) {
            return [this, what](conversion::ConversionContext& context, const std::string& path) {
                log.push_back(what + "(" + path + ")");
                // onConvert is read at call time, so a test may set it after the fixture is built.
                // While it is unset the routine only logs.
                if (onConvert)
                    onConvert(context, path);
            };
        };
        // The labels match the modes the tests use: "file" for one PDF per file, "onePdf" for List
        // mode and "table" for Table mode.
        return {note("file"), note("onePdf"), note("table")};
    }

    testing_support::RecordingPageLoader browser;
    cardpress::Services services;
    conversion::PlainRunView view;
    std::vector<std::string> log;
    conversion::ConversionRun run;
    // Runs inside each routine after its log entry. Throwing, setting stop or changing rows
    // therefore happens while the run is converting.
    std::function<void(conversion::ConversionContext&, const std::string&)> onConvert;
};

using Log = std::vector<std::string>;

TEST_F(ConversionRunTest, AnEmptyListIsRefusedWithoutTouchingCursorOrBar) {
    EXPECT_EQ(run.start(view).outcome, conversion::RunOutcome::NoFiles);
    // Starting twice shows that a refusal leaves no running state behind. Each refusal shows its
    // own dialog, and the log stays empty because the cursor and bar are touched only once there
    // are files.
    EXPECT_EQ(run.start(view).outcome, conversion::RunOutcome::NoFiles);
    EXPECT_EQ(dialogs.texts(), (Log{"No files added.", "No files added."}));
    EXPECT_EQ(dialogs.lastMessage().caption, "Cardpress");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(run.converting());
}

// One folder scenario: besideOriginal picks the save choice, folder is the typed text, and
// accepted says whether the run finishes or is refused with NoFolder.
struct FolderCase {
    const char* name;
    bool besideOriginal;
    std::string folder; // relative to the test folder; "-" for an empty text
    bool accepted;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class ConversionRunFolder : public ConversionRunTest,
                            public ::testing::WithParamInterface<FolderCase> {};

TEST_P(ConversionRunFolder, TheFolderTextCountsOnlyWhenSavingToIt) {
    const FolderCase& c = GetParam();
    // A regular file in the test folder, so the "AFile" case types a path that exists but is not a
    // folder.
    testing_support::writeFileBytes(dir + "/a-file", "x");
    view.rows = {dir + "/a.vcf"};
    view.saveBesideOriginal = c.besideOriginal;
    // The two save choices are set as opposites, so exactly one is active in each case.
    view.saveToFolder = !c.besideOriginal;
    // "-" becomes an empty text. Any other value is appended to the test folder, so "/" names the
    // folder itself.
    view.folder = c.folder == "-" ? "" : dir + c.folder;
    const auto outcome = run.start(view).outcome;
    EXPECT_EQ(outcome,
              c.accepted ? conversion::RunOutcome::Finished : conversion::RunOutcome::NoFolder);
    // A refused folder shows one dialog and logs nothing, so the check comes before any cursor or
    // bar change.
    if (!c.accepted) {
        EXPECT_EQ(dialogs.texts(), Log{"Folder does not exist. Please select another folder."});
        EXPECT_TRUE(log.empty());
    }
}

// The two BesideOriginal cases type a missing folder and an empty one, yet both finish. The text
// is only checked when saving to the folder.
INSTANTIATE_TEST_SUITE_P(Folders, ConversionRunFolder,
                         ::testing::Values(FolderCase{"Existing", false, "/", true},
                                           FolderCase{"Missing", false, "/nowhere", false},
                                           FolderCase{"AFile", false, "/a-file", false},
                                           FolderCase{"Empty", false, "-", false},
                                           FolderCase{"NonsenseBesideOriginal", true, "/nowhere",
                                                      true},
                                           FolderCase{"EmptyBesideOriginal", true, "-", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConversionRunTest, OneFileShowsItsNameAtOneHundredPercent) {
    view.rows = {"/cards/a1.vcf"};
    EXPECT_EQ(run.start(view).outcome, conversion::RunOutcome::Finished);
    // Order for one file: busy cursor, bar at 1 of 1 = 100.00, the file's name without its folder,
    // busy again, the routine, then arrow, bar back to 0.00 and the bar's resting text.
    EXPECT_EQ(log, (Log{"wait", "value 100.00", "text Processing: a1.vcf", "wait",
                        "file(/cards/a1.vcf)", "arrow", "value 0.00", "text Progress Bar"}));
    EXPECT_EQ(dialogs.texts(), Log{"Done."});
    EXPECT_FALSE(run.converting());
}

TEST_F(ConversionRunTest, ThreeFilesShowTheirShareBeforeEachConversion) {
    // "plain.vcf" has no folder. Its text still shows just the name, and the routine gets the path
    // exactly as listed.
    view.rows = {"/c/a.vcf", "/c/b.vcf", "plain.vcf"};
    run.start(view);
    EXPECT_EQ(log, (Log{"wait", "value 33.33", "text Processing: a.vcf", "wait", "file(/c/a.vcf)",
                        "value 66.67", "text Processing: b.vcf", "wait", "file(/c/b.vcf)",
                        "value 100.00", "text Processing: plain.vcf", "wait", "file(plain.vcf)",
                        "arrow", "value 0.00", "text Progress Bar"}));
}

TEST_F(ConversionRunTest, RowsAddedDuringTheRunLowerTheShareButAreNotConverted) {
    view.rows = {"/c/a.vcf", "/c/b.vcf"};
    onConvert = [&](conversion::ConversionContext&, const std::string& path) {
        if (path == "/c/a.vcf")
            view.rows.insert(view.rows.end(), {"/c/c.vcf", "/c/d.vcf"});
    };
    run.start(view);
    // a.vcf shows 1 of 2 = 50.00, and its conversion adds two rows, so b.vcf shows 2 of 4 = 50.00
    // again. Only the two rows present at the start are converted.
    EXPECT_EQ(std::count(log.begin(), log.end(), "value 50.00"), 2);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& entry) { return entry.rfind("file(", 0) == 0; }),
              2);
}

TEST_F(ConversionRunTest, ManyToOneCallsOneRoutineOnceWithoutProcessingText) {
    view.rows = {"/c/a.vcf", "/c/b.vcf"};
    // In Table and List modes the routine runs once for the whole list with an empty path. No
    // per-file share or "Processing" text is logged, only the cursor and the closing reset.
    view.mode = conversion::ConversionMode::Table;
    run.start(view);
    view.mode = conversion::ConversionMode::List;
    run.start(view);
    EXPECT_EQ(log, (Log{"wait", "table()", "arrow", "value 0.00", "text Progress Bar", "wait",
                        "onePdf()", "arrow", "value 0.00", "text Progress Bar"}));
}

TEST_F(ConversionRunTest, WithNeitherModeNothingIsConvertedButTheRunIsDone) {
    view.rows = {"/c/a.vcf"};
    // Mode None still sets and releases the cursor, resets the bar and says "Done.", but it calls
    // no routine.
    view.mode = conversion::ConversionMode::None;
    EXPECT_EQ(run.start(view).outcome, conversion::RunOutcome::Finished);
    EXPECT_EQ(log, (Log{"wait", "arrow", "value 0.00", "text Progress Bar"}));
    EXPECT_EQ(dialogs.texts(), Log{"Done."});
}

TEST_F(ConversionRunTest, ASecondStartDuringARunDoesNothing) {
    view.rows = {"/c/a.vcf", "/c/b.vcf"};
    std::vector<conversion::RunOutcome> inner;
    onConvert = [&](conversion::ConversionContext&, const std::string&) {
        // Each of the two conversions tries to start again from inside the run. Both get
        // AlreadyRunning, and only the outer run shows "Done.".
        inner.push_back(run.start(view).outcome);
    };
    EXPECT_EQ(run.start(view).outcome, conversion::RunOutcome::Finished);
    EXPECT_EQ(inner,
              (std::vector<conversion::RunOutcome>(2, conversion::RunOutcome::AlreadyRunning)));
    EXPECT_EQ(dialogs.texts(), Log{"Done."});
}

TEST_F(ConversionRunTest, AFailingFileIsReportedShortAndTheNextOneStillConverts) {
    view.rows = {"/c/bad.vcf", "/c/good.vcf"};
    onConvert = [&](conversion::ConversionContext&, const std::string& path) {
        if (path == "/c/bad.vcf")
            throw AppError(53, "File not found", "modVCF");
    };
    run.start(view);
    // The failing file's report comes first, under its own caption. The run still converts the
    // next file and reaches "Done.".
    EXPECT_EQ(dialogs.texts(),
              (Log{"File not found\r\nin Cardpress2021/08/31.Form1.PushButton2_Click at line 122",
                   "Done."}));
    EXPECT_EQ(dialogs.messages()[0].caption, "Application Error");
    EXPECT_NE(std::find(log.begin(), log.end(), "file(/c/good.vcf)"), log.end());
    EXPECT_FALSE(run.converting());
}

TEST_F(ConversionRunTest, AStopRequestEndsTheRunBeforeTheNextFileWithoutDone) {
    view.rows = {"/c/a.vcf", "/c/b.vcf"};
    onConvert = [&](conversion::ConversionContext&, const std::string&) {
        // The stop flag is set while a.vcf converts. The run checks it before b.vcf, so b.vcf is
        // never converted.
        view.stop = true;
    };
    EXPECT_EQ(run.start(view).outcome, conversion::RunOutcome::Stopped);
    EXPECT_EQ(std::count(log.begin(), log.end(), "file(/c/b.vcf)"), 0);
    // A stopped run still resets the bar, so the log ends with the resting text. It shows no
    // "Done." dialog.
    EXPECT_EQ(log.back(), "text Progress Bar");
    EXPECT_TRUE(dialogs.texts().empty());
}

TEST_F(ConversionRunTest, TheRunHandsBackThePdfsItProduced) {
    view.rows = {"/c/a.vcf", "/c/b.vcf"};
    onConvert = [&](conversion::ConversionContext& context, const std::string& path) {
        // Routines add their outputs to the context's list, and start returns that list.
        context.producedPdfs.push_back(path + ".pdf");
    };
    EXPECT_EQ(run.start(view).producedPdfs, (Log{"/c/a.vcf.pdf", "/c/b.vcf.pdf"}));
    view.rows = {"/c/c.vcf"};
    // The second run returns only its own PDF, so the list starts empty on every run.
    EXPECT_EQ(run.start(view).producedPdfs, Log{"/c/c.vcf.pdf"});
}

} // namespace
