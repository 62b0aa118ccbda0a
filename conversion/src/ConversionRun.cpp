/*
 * Runs one conversion: it refuses a second run while one is going, checks that files are listed
 * and the output folder exists, then converts each listed file with the each-contact routine, or
 * all of them at once with the list or table routine. Afterwards it restores the pointer, the
 * progress bar and its text. Every statement runs under one Trap whose labels name it in error
 * reports, so a failing statement is reported and the next one runs. The converting flag is
 * cleared on every way out of start, and so is the temporary folder once the checks have passed.
 */
#include "conversion/ConversionRun.h"

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/EventPump.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/TempFolder.h"

#include <utility>

namespace cardpress {

namespace conversion {

namespace {

// Statement labels of the run, as its error reports name them.
constexpr int CheckFilesLabel = 104;
constexpr int CheckFolderLabel = 106;
constexpr int WaitCursorLabel = 108;
constexpr int CountRowsLabel = 110;
// Per file:
constexpr int TakePathLabel = 112;
constexpr int ProgressValueLabel = 114;
constexpr int ProgressTextLabel = 116;
constexpr int PumpLabel = 118;
constexpr int WaitCursorAgainLabel = 120;
constexpr int ConvertFileLabel = 122;
// Many files to one PDF:
constexpr int ConvertAllLabel = 124;
// Closing steps:
constexpr int DefaultCursorLabel = 126;
constexpr int ResetValueLabel = 128;
constexpr int ResetTextLabel = 130;
constexpr int DoneLabel = 132;

constexpr const char* IdleProgressText = "Progress Bar";
constexpr const char* ProcessingPrefix = "Processing: ";

// Clears the run's flag on every way out of the run.
class ConvertingFlag {
public:
    explicit ConvertingFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ConvertingFlag() { m_flag = false; }
    ConvertingFlag(const ConvertingFlag&) = delete;
    ConvertingFlag& operator=(const ConvertingFlag&) = delete;

private:
    bool& m_flag;
};

// The pages and photos of a run are gone when it ends, however it ends.
class RunTempFiles {
public:
    RunTempFiles() = default;
    ~RunTempFiles() { cardpress::removeRunTempFolder(); }
    RunTempFiles(const RunTempFiles&) = delete;
    RunTempFiles& operator=(const RunTempFiles&) = delete;
};

} // namespace

ConversionRun::ConversionRun(cardpress::Services& services, ConversionRoutines routines)
    : m_services(services), m_routines(std::move(routines)) {}

RunResult ConversionRun::start(RunView& view) {
    RunResult result;
    // A call that arrives while a run is going, such as one from events handled during its pumps,
    // finds the flag set and returns without touching that run.
    if (m_converting) {
        result.outcome = RunOutcome::AlreadyRunning;
        return result;
    }
    const ConvertingFlag flag(m_converting);
    cardpress::Trap trap(m_services.dialogs, {.location = "Form1.PushButton2_Click",
                                              .form = cardpress::ReportForm::Short});
    if (refusesToStart(view, trap, result))
        return result;

    // This is made only after the checks pass, so a refused start leaves the temporary folder
    // alone. Declared after the flag, it is destroyed first, so the folder is removed before the
    // flag clears.
    const RunTempFiles runTempFiles;
    ConversionContext context{.view = view, .services = m_services, .producedPdfs = {}};
    trap.step(WaitCursorLabel, [&] { view.setBusyCursor(true); });
    switch (view.conversionMode()) {
    case ConversionMode::EachContact:
        convertEachFile(view, context, trap);
        break;
    case ConversionMode::List:
        convertAllToOne(m_routines.list, context, trap);
        break;
    case ConversionMode::Table:
        convertAllToOne(m_routines.table, context, trap);
        break;
    // No routine runs, yet the closing steps still reset the window and tell "Done.".
    case ConversionMode::None:
        break;
    }

    // Read once, before the closing steps, so the outcome and whether "Done." is told agree.
    const bool stopped = view.stopRequested();
    trap.step(DefaultCursorLabel, [&] { view.setBusyCursor(false); });
    trap.step(ResetValueLabel, [&] { view.clearProgress(); });
    trap.step(ResetTextLabel, [&] {
        // An aside line from the run stays visible in place of the idle text.
        view.setProgressText(context.lastAside.empty() ? IdleProgressText : context.lastAside);
    });
    if (!stopped)
        trap.step(DoneLabel, [&] { m_services.dialogs.tell("Done."); });

    result.outcome = stopped ? RunOutcome::Stopped : RunOutcome::Finished;
    result.producedPdfs = std::move(context.producedPdfs);
    return result;
}

bool ConversionRun::refusesToStart(RunView& view, cardpress::Trap& trap, RunResult& result) {
    bool refused = false;
    trap.step(CheckFilesLabel, [&] {
        // If reading the count fails, the trap reports it, refused stays false and the folder
        // check still runs.
        if (view.rowCount() == 0) {
            refused = true;
            result.outcome = RunOutcome::NoFiles;
            m_services.dialogs.tell("No files added.");
        }
    });
    if (refused)
        return true;
    trap.step(CheckFolderLabel, [&] {
        // Beside the original files the folder text does not matter.
        if (!view.saveBesideOriginalSelected() && !files::folderExists(view.folderText())) {
            refused = true;
            result.outcome = RunOutcome::NoFolder;
            m_services.dialogs.tell("Folder does not exist. Please select another folder.");
        }
    });
    return refused;
}

void ConversionRun::convertEachFile(RunView& view, ConversionContext& context,
                                    cardpress::Trap& trap) {
    int rowsAtStart = 0;
    // Rows are counted once. Rows added during the run are not converted, though each row's
    // progress is measured against the current count, so the share shown falls. If counting fails,
    // the count stays 0 and no file converts.
    trap.step(CountRowsLabel, [&] { rowsAtStart = view.rowCount(); });
    for (int row = 1; row <= rowsAtStart; ++row) {
        std::string path;
        trap.step(TakePathLabel, [&] { path = view.rowText(row); });
        trap.step(ProgressValueLabel, [&] { view.showFileProgress(row, view.rowCount()); });
        trap.step(ProgressTextLabel,
                  [&] { view.setProgressText(ProcessingPrefix + files::fileNameOf(path)); });
        trap.step(PumpLabel, [] { cardpress::pumpEvents(); });
        // A stop asked for during the pump takes effect before this row's file converts, and
        // start's closing steps still run.
        if (view.stopRequested())
            return;
        // Handlers that ran during the pump may have changed the pointer.
        trap.step(WaitCursorAgainLabel, [&] { view.setBusyCursor(true); });
        trap.step(ConvertFileLabel, [&] { m_routines.eachContact(context, path); });
    }
}

void ConversionRun::convertAllToOne(const ConversionRoutines::Routine& routine,
                                    ConversionContext& context, cardpress::Trap& trap) {
    // The routines take the output folder from this path only beside the original files; an
    // empty path makes them use the first listed file's folder.
    const std::string currentFilePath;
    trap.step(ConvertAllLabel, [&] { routine(context, currentFilePath); });
}

} // namespace conversion

} // namespace cardpress
