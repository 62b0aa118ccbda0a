#include "app/BatchConvert.h"

#include "BatchView.h"
#include "app/StreamDialogs.h"
#include "conversion/ConversionRun.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/PathIntake.h"
#include "platform/PrinterSelection.h"
#include "platform/Printers.h"
#include "platform/Services.h"
#include "platform/StopSignals.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

namespace cardpress {

namespace BatchConvert {

namespace {

namespace fs = std::filesystem;

// The run's closing message is information, not a report.
constexpr const char* DoneMessage = "Done.";
// File systems that keep coarse times may stamp a PDF written now slightly in the past.
constexpr std::chrono::seconds TimeStampSlack{2};

// The default printer of before the batch, given back at its end as closing the window does:
// every conversion makes the PDF writer the default.
class StartupPrinter {
public:
    StartupPrinter(cardpress::Printers& printers, cardpress::RegistryStore& registry)
        : m_printers(printers), m_registry(registry) {
        try {
            m_name = files::findStartupPrinter(printers);
        } catch (...) {
            // A printer list that cannot be read leaves nothing to give back; the conversion
            // reports its own failure to reach the PDF writer.
        }
    }
    ~StartupPrinter() { files::restoreStartupPrinter(m_printers, m_registry, m_name); }
    StartupPrinter(const StartupPrinter&) = delete;
    StartupPrinter& operator=(const StartupPrinter&) = delete;

private:
    cardpress::Printers& m_printers;
    cardpress::RegistryStore& m_registry;
    std::optional<std::string> m_name;
};

// The PDFs written, each printed as soon as it is whole: whoever reads the list may act on a PDF
// while the run goes on, or is stopped by a signal.
class WrittenPdfs {
public:
    WrittenPdfs(std::ostream& out, fs::file_time_type since) : m_out(out), m_since(since) {}

    // True when the PDF is listed, now or before; a PDF left by an earlier run is not.
    bool list(const std::string& pdf);
    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::ostream& m_out;
    fs::file_time_type m_since;
    std::vector<std::string> m_paths;
};

void report(cardpress::Dialogs& dialogs, const std::string& text) {
    dialogs.messageBox(text, cardpress::MsgButtons::Ok, cardpress::MsgIcon::Exclamation);
}

// A drop would list a missing path as a file and its conversion would make an empty contact:
// here it is named instead, and the other paths are converted.
std::vector<std::string> listedRows(cardpress::Dialogs& dialogs,
                                    const std::vector<std::string>& paths) {
    std::vector<std::string> present;
    for (const std::string& path : paths) {
        if (files::isFilePresent(path))
            present.push_back(path);
        else
            report(dialogs, "File or folder not found: " + path);
    }
    std::vector<std::string> rows;
    PathIntake::addPaths(dialogs, present,
                         [&rows](const std::string& row) { rows.push_back(row); });
    return rows;
}

// A PDF left by an earlier run at the same path is not one this run wrote.
bool writtenSince(const std::string& path, fs::file_time_type since) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    return !error && fs::is_regular_file(path, error) && written >= since;
}

bool WrittenPdfs::list(const std::string& pdf) {
    if (std::find(m_paths.begin(), m_paths.end(), pdf) != m_paths.end())
        return true;
    if (!writtenSince(pdf, m_since))
        return false;
    m_out << pdf << '\n' << std::flush;
    m_paths.push_back(pdf);
    return true;
}

bool named(const StreamDialogs& dialogs, const std::string& path) {
    return std::any_of(dialogs.lines().begin(), dialogs.lines().end(),
                       [&path](const std::string& line) { return line.find(path) != line.npos; });
}

void openWithViewer(const std::vector<std::string>& pdfs, cardpress::Services& services) {
    for (const std::string& pdf : pdfs)
        if (!services.shell.open(pdf))
            report(services.dialogs, "The PDF file " + pdf +
                                         " could not be opened: the desktop has no viewer for it.");
}

} // namespace

StreamDialogs makeDialogs(std::ostream& err, bool quiet) {
    return StreamDialogs(err, {DoneMessage}, !quiet);
}

int run(const Request& request, cardpress::Services& services, StreamDialogs& reports,
        Streams streams, const StopSignal& stopSignal) {
    const fs::file_time_type startedAt = fs::file_time_type::clock::now() - TimeStampSlack;
    conversion::PlainRunView view;
    std::ostream* progress = request.quiet ? nullptr : streams.progress;
    setUpBatchView(view, request, listedRows(services.dialogs, request.paths), progress, reports);
    const auto signalCaught = [&stopSignal] {
        return stopSignal ? stopSignal() : 0;
    };
    view.stopWhen = [&signalCaught] {
        return signalCaught() != 0;
    };
    WrittenPdfs written(streams.out, startedAt);
    view.onPdfAppeared = [&written](const std::string& pdf) {
        written.list(pdf);
    };

    conversion::RunResult result;
    {
        const StartupPrinter startupPrinter(services.printers, services.registry);
        conversion::ConversionRun conversion(services);
        result = conversion.start(view);
    }

    bool allWritten = true;
    for (const std::string& pdf : result.producedPdfs) {
        if (written.list(pdf))
            continue;
        allWritten = false;
        if (!named(reports, pdf))
            report(services.dialogs, "The PDF file was not written: " + pdf);
    }
    if (const int signal = signalCaught()) {
        report(services.dialogs,
               "Stopped by " + signalName(signal) + "; no further file was converted.");
        return exitStatusForSignal(signal);
    }
    if (request.openPdfs)
        openWithViewer(written.paths(), services);
    return allWritten && reports.reportCount() == 0 ? AllWritten : SomethingReported;
}

} // namespace BatchConvert

} // namespace cardpress
