#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <numeric>
#include <sys/resource.h>

#include "Corpus.h"
#include "ExportFile.h"
#include "FakeDialogs.h"
#include "FakeServices.h"
#include "TimedPageLoader.h"
#include "browser/DocumentPageLoader.h"
#include "conversion/ConvertEachContact.h"
#include "conversion/ConvertToList.h"
#include "conversion/ConvertToTable.h"
#include "conversion/PlainRunView.h"
#include "core/FileText.h"
#include "core/VcfContacts.h"
#include "platform/Desktop.h"
#include "platform/FileMemory.h"
#include "platform/Printers.h"
#include "platform/Services.h"
#include "platform/VcfFile.h"

namespace cardpress {

namespace fs = std::filesystem;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor time of this process so far, user and system: on a machine shared with other
// work it shows what the conversion itself costs.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return t.tv_sec + t.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

constexpr int ParsePasses = 5;

std::string corpusFolder(const std::string& workFolder, int count) {
    return workFolder + "/corpus-" + std::to_string(count);
}

// The corpus is written once per size and reused by every case of that size.
std::vector<std::string> corpus(const std::string& workFolder, int count) {
    return writeCorpus(corpusFolder(workFolder, count), count);
}

// Every contact of every file read, as the conversions read them.
double parseAll(const std::vector<std::string>& files) {
    const auto start = Clock::now();
    std::size_t contacts = 0;
    for (const std::string& file : files) {
        const VcfContacts fileContacts = readVcfContacts(file, cardpress::fileMemory());
        for (std::size_t i = 0; i < fileContacts.size(); ++i)
            contacts += fileContacts.contact(i).firstName().empty() ? 0 : 1;
    }
    const double seconds = secondsSince(start);
    if (contacts == 0)
        throw std::runtime_error("the corpus gave no named contact");
    return seconds;
}

// The file's bytes read into the memory the reader takes them into, as every reading of a
// file begins: what the reader itself adds is the rest of a pass.
double readBytesAlone(const std::string& file) {
    const auto start = Clock::now();
    std::ifstream in(file, std::ios::binary);
    const auto size = static_cast<std::size_t>(fs::file_size(file));
    const std::shared_ptr<char> bytes = FileText::takeBlock(size, cardpress::fileMemory());
    in.read(bytes.get(), static_cast<std::streamsize>(size));
    const double seconds = secondsSince(start);
    if (in.gcount() != static_cast<std::streamsize>(size))
        throw std::runtime_error("the corpus file could not be read whole");
    return seconds;
}

// The median of several passes, so one slow pass on a shared machine does not decide.
double medianParse(const std::vector<std::string>& files, int passes) {
    std::vector<double> seconds;
    for (int pass = 0; pass < passes; ++pass)
        seconds.push_back(parseAll(files));
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

// The services of one run: the real browser control and PDF writer, timed; a printer list of
// the PDF writer alone, dialogs that record instead of showing, the program's file memory and
// the real clock, so any pause after a print is paid in full and shows in the figures.
struct Run : testing_support::FakeServices {
    Run(const std::string& folder, std::vector<std::string> rows)
        : FakeServices(folder),
          document(cardpress::makeDocumentPageLoader(printers, registry, dialogs)),
          timed(*document),
          services(
              servicesWith(timed, {.clock = &realClock, .fileMemory = &cardpress::fileMemory()})) {
        printers.setInstalled({cardpress::PdfPrinterName});
        printers.presetDefault(cardpress::PdfPrinterName);
        fs::create_directories(folder + "/out");
        view.chooseFolder(folder + "/out");
        view.rows = std::move(rows);
    }

    cardpress::SystemClock realClock;
    std::unique_ptr<cardpress::PageLoader> document;
    TimedPageLoader timed;
    cardpress::Services services;
    conversion::PlainRunView view;
    conversion::ConversionContext context{.view = view, .services = services};
};

// A run that showed messages did not do the work it is timed for: they are printed, so the
// count in the table can be told apart.
double messageCount(const testing_support::FakeDialogs& dialogs) {
    for (const std::string& text : dialogs.texts())
        std::cerr << "message: " << text << "\n";
    return static_cast<double>(dialogs.records().size());
}

double folderBytes(const std::string& folder) {
    double bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += static_cast<double>(entry.file_size());
    return bytes;
}

// "list" and "table" take the corpus as one file per card; "list-file" and "table-file" take
// one file holding every card.
Figures runManyToOne(const std::string& kind, int count, const std::string& workFolder) {
    const bool oneFile = kind.ends_with("-file");
    const std::vector<std::string> files =
        oneFile ? std::vector<std::string>{writeCorpusFile(corpusFolder(workFolder, count), count)}
                : corpus(workFolder, count);
    Figures figures;
    figures["parse_s"] = medianParse(files, ParsePasses);
    Run run(workFolder + "/" + kind + "-" + std::to_string(count), files);
    const auto start = Clock::now();
    const double cpuStart = cpuSeconds();
    if (kind.starts_with("table"))
        conversion::convertToTable(run.context, "");
    else
        conversion::convertToList(run.context, "");
    figures["total_s"] = secondsSince(start);
    figures["cpu_s"] = cpuSeconds() - cpuStart;
    figures["load_s"] = run.timed.loadSeconds();
    figures["print_s"] = run.timed.printSeconds();
    figures["build_s"] = figures["total_s"] - figures["load_s"] - figures["print_s"];
    figures["pdf_mb"] = folderBytes(run.view.folderText()) / 1e6;
    figures["messages"] = messageCount(run.dialogs);
    return figures;
}

// Each contact to its own PDF, one after another as the window's loop does, the pause after
// each print included.
Figures runOneEach(int count, const std::string& workFolder) {
    std::vector<std::string> files = corpus(workFolder, 1000);
    files.resize(static_cast<std::size_t>(count));
    Run run(workFolder + "/one-" + std::to_string(count), files);
    Figures figures;
    std::vector<double> seconds;
    const double cpuStart = cpuSeconds();
    for (const std::string& file : files) {
        const auto start = Clock::now();
        conversion::convertEachContact(run.context, file);
        seconds.push_back(secondsSince(start));
    }
    const double cpu = cpuSeconds() - cpuStart;
    std::vector<double> warm(seconds.begin() + 1, seconds.end());
    std::sort(warm.begin(), warm.end());
    figures["first_ms"] = seconds.front() * 1000;
    // A run of one contact has no conversion after the first to average.
    if (!warm.empty()) {
        figures["work_ms"] = std::accumulate(warm.begin(), warm.end(), 0.0) /
                             static_cast<double>(warm.size()) * 1000;
        figures["slowest_ms"] = warm.back() * 1000;
    }
    figures["cpu_ms"] = cpu / count * 1000;
    figures["load_ms"] = run.timed.loadSeconds() / count * 1000;
    figures["print_ms"] = run.timed.printSeconds() / count * 1000;
    figures["messages"] = messageCount(run.dialogs);
    return figures;
}

// Reading alone, on one core: every contact of one file, photos decoded, as often as it takes
// to fill a few seconds; the median pass decides. On a shared machine the processor time of a
// pass is the steadier figure. Each pass is followed by the file's bytes read alone, so the
// figures can tell the reader from the memory it reads into.
Figures runReading(const std::string& file) {
    const double bytes = static_cast<double>(fs::file_size(file));
    const int passes = std::clamp(static_cast<int>(3.0 / parseAll({file})), 5, 50);
    std::vector<double> wall, processor, bytesAlone;
    for (int pass = 0; pass < passes; ++pass) {
        const double cpuStart = cpuSeconds();
        wall.push_back(parseAll({file}));
        processor.push_back(cpuSeconds() - cpuStart);
        bytesAlone.push_back(readBytesAlone(file));
    }
    std::sort(wall.begin(), wall.end());
    std::sort(processor.begin(), processor.end());
    std::sort(bytesAlone.begin(), bytesAlone.end());
    Figures figures;
    figures["bytes_s"] = bytesAlone[bytesAlone.size() / 2];
    figures["parse_s"] = wall[wall.size() / 2];
    figures["parse_cpu_s"] = processor[processor.size() / 2];
    figures["file_mb"] = bytes / 1e6;
    figures["mb_per_s"] = bytes / 1e6 / figures["parse_s"];
    figures["mb_per_cpu_s"] = bytes / 1e6 / figures["parse_cpu_s"];
    figures["passes"] = passes;
    return figures;
}

} // namespace

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

Figures runCase(const std::string& kind, int count, const std::string& workFolder) {
    Figures figures = kind == "one" ? runOneEach(count, workFolder)
                      : kind == "read"
                          ? runReading(writeCorpusFile(corpusFolder(workFolder, count), count))
                      : kind == "read-export"
                          ? runReading(writeExportFile(corpusFolder(workFolder, count), count))
                          : runManyToOne(kind, count, workFolder);
    figures["peak_mb"] = peakMegabytes();
    return figures;
}

} // namespace bench

} // namespace cardpress
