#include "ui/BatchConvert.h"

#include "BatchView.h"
#include "platform/Main.h"
#include "platform/PageLoader.h"
#include "platform/PrinterSelection.h"
#include "platform/Printers.h"
#include "render/ConversionRun.h"
#include "ui/FileIntake.h"
#include "ui/StreamDialogs.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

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
    explicit StartupPrinter(cardpress::Printers& printers) : m_printers(printers) {
        try {
            m_name = Main::findStartupPrinter(printers);
        } catch (...) {
            // A printer list that cannot be read leaves nothing to give back; the conversion
            // reports its own failure to reach the PDF writer.
        }
    }
    ~StartupPrinter() { Main::restoreStartupPrinter(m_printers, m_name); }
    StartupPrinter(const StartupPrinter&) = delete;
    StartupPrinter& operator=(const StartupPrinter&) = delete;

private:
    cardpress::Printers& m_printers;
    std::optional<std::string> m_name;
};

void report(cardpress::Dialogs& dialogs, const std::string& text) {
    dialogs.messageBox(text, cardpress::MsgButtons::Ok, cardpress::MsgIcon::Exclamation);
}

// A drop would list a missing path as a file and its conversion would make an empty contact:
// here it is named instead, and the other paths are converted.
std::vector<std::string> listedRows(cardpress::Dialogs& dialogs,
                                    const std::vector<std::string>& paths) {
    QStringList present;
    for (const std::string& path : paths) {
        if (Main::IsFilePresent(path))
            present.append(QString::fromStdString(path));
        else
            report(dialogs, "File or folder not found: " + path);
    }
    std::vector<std::string> rows;
    FileIntake::addDroppedPaths(dialogs, present,
                                [&rows](const QString& row) { rows.push_back(row.toStdString()); });
    return rows;
}

// A PDF left by an earlier run at the same path is not one this run wrote.
bool writtenSince(const std::string& path, fs::file_time_type since) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    return !error && fs::is_regular_file(path, error) && written >= since;
}

bool named(const StreamDialogs& dialogs, const std::string& path) {
    return std::any_of(dialogs.lines().begin(), dialogs.lines().end(),
                       [&path](const std::string& line) { return line.find(path) != line.npos; });
}

} // namespace

int run(const Request& request, Services services, Streams streams) {
    StreamDialogs dialogs(streams.err, {DoneMessage});
    const fs::file_time_type startedAt = fs::file_time_type::clock::now() - TimeStampSlack;
    BatchView view(request, listedRows(dialogs, request.paths),
                   cardpress::makeDocumentPageLoader(services.printers, services.registry, dialogs),
                   streams.showProgress ? &streams.err : nullptr);

    modVCF::RunResult result;
    {
        const StartupPrinter startupPrinter(services.printers);
        modVCF::ConversionRun conversion(
            {dialogs, services.printers, services.registry, services.clock});
        result = conversion.start(view);
    }

    bool allWritten = true;
    for (const std::string& pdf : result.producedPdfs) {
        if (writtenSince(pdf, startedAt)) {
            streams.out << pdf << '\n';
            continue;
        }
        allWritten = false;
        if (!named(dialogs, pdf))
            report(dialogs, "The PDF file was not written: " + pdf);
    }
    streams.out << std::flush;
    return allWritten && dialogs.reportCount() == 0 ? AllWritten : SomethingReported;
}

bool standardErrorIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

} // namespace BatchConvert
