#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "browser/Paper.h"
#include "conversion/ConversionMode.h"

namespace cardpress {

struct Services;
class StreamDialogs;

// Converting from the command line without a window: the window's conversion run, its
// printer hand-off and its rules, driven by plain values instead of controls.
namespace BatchConvert {

// The exit status of the program.
inline constexpr int AllWritten = 0;
inline constexpr int SomethingReported = 1;
inline constexpr int WrongArguments = 2;

// The four filter boxes: true when ticked.
struct FieldChoice {
    bool names = false;
    bool addresses = false;
    bool phones = false;
    bool emails = false;
    bool operator==(const FieldChoice&) const = default;
};

struct Request {
    conversion::ConversionMode mode = conversion::ConversionMode::EachContact;
    FieldChoice only;
    // "Save results to this folder:"; none means "Save results in folder of original file".
    std::optional<std::string> outFolder;
    // Files and folders, added to the list as a drop adds them.
    std::vector<std::string> paths;
    // The PDF writer's paper.
    Paper paper = Paper::Locale;
    // Each PDF written is opened with the desktop's viewer when the run is done.
    bool openPdfs = false;
    // No progress lines and no closing "Done.": only the PDFs written and what is reported.
    bool quiet = false;
    bool operator==(const Request&) const = default;
};

// Asked whenever the run looks whether to go on: the number of a signal that asks the batch
// to stop, or 0.
using StopSignal = std::function<int()>;

struct Streams {
    // Each PDF written, one path per line, each as soon as its file is whole.
    std::ostream& out;
    // Where one progress line per file goes (wanted when standard error is a terminal), or
    // nullptr for none; a quiet run writes none.
    std::ostream* progress = nullptr;
};

// The batch's dialogs: every message the window would show becomes one line on the stream;
// the closing "Done." is information, not a report, and a quiet run leaves it out.
StreamDialogs makeDialogs(std::ostream& err, bool quiet = false);

// Converts and returns the exit status: AllWritten when every PDF was written (and opened,
// when asked) and nothing but the closing "Done." was reported, else SomethingReported. Once
// `stopSignal` names a signal no further file is begun, the start-up printer is given back,
// the signal is reported, nothing is opened, and the status is the signal's (128 + number).
// Questions are answered No. The services' dialogs are `reports`, made by makeDialogs; their
// settings store is one the window never reads, so no setting of the window is read or
// written. The paper is the services' own: the caller built them for the request.
int run(const Request& request, cardpress::Services& services, StreamDialogs& reports,
        Streams streams, const StopSignal& stopSignal = {});

} // namespace BatchConvert

} // namespace cardpress
