#pragma once

#include <functional>
#include <string>
#include <vector>

#include "conversion/ConversionContext.h"
#include "conversion/ConversionMode.h"
#include "conversion/ConversionView.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"

namespace cardpress {

struct Services;
class Trap;

namespace conversion {

// What the conversion run reads and drives besides what the conversion routines need: the
// mode, the progress bar's text and the busy pointer.
class RunView : public ConversionView {
public:
    // The mode the run converts in, read once as the run begins.
    virtual ConversionMode conversionMode() const = 0;
    // The progress bar's text.
    virtual void setProgressText(const std::string& text) = 0;
    // The wait cursor on the window while the run works.
    virtual void setBusyCursor(bool busy) = 0;
    // True once the run should convert no further file (the window is closing).
    virtual bool stopRequested() const { return false; }
};

// The three conversion routines, one per mode; replaceable so that the run itself can be
// examined alone.
struct ConversionRoutines {
    using Routine = std::function<void(ConversionContext&, const std::string&)>;
    Routine eachContact = convertEachContact;
    Routine list = convertToList;
    Routine table = convertToTable;
};

enum class RunOutcome {
    AlreadyRunning, // a run was in progress: nothing happened
    NoFiles,        // "No files added."
    NoFolder,       // "Folder does not exist. Please select another folder."
    Finished,       // "Done."
    Stopped,        // the window closed during the run: no further file, no "Done."
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Finished;
    // The PDF files this run produced, in order.
    std::vector<std::string> producedPdfs;
};

// "Start Converting": checks the list and the destination, converts in the view's mode with
// progress, ends with "Done.". Refuses a second run while one is working, since every run lets
// window events in while it waits.
class ConversionRun {
public:
    explicit ConversionRun(cardpress::Services& services, ConversionRoutines routines = {});

    RunResult start(RunView& view);
    bool converting() const { return m_converting; }

private:
    bool refusesToStart(RunView& view, cardpress::Trap& trap, RunResult& result);
    void convertEachFile(RunView& view, ConversionContext& context, cardpress::Trap& trap);
    void convertAllToOne(const ConversionRoutines::Routine& routine, ConversionContext& context,
                         cardpress::Trap& trap);

    cardpress::Services& m_services;
    ConversionRoutines m_routines;
    bool m_converting = false;
};

} // namespace conversion

} // namespace cardpress
