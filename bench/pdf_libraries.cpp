// Compares cairo's PDF surface with the program's own PDF writer on one glyph load: the list
// of N generated contacts (10,000 unless told), its lines shaped once with Qt in Liberation
// Serif 12 pt and laid on A4 pages. Each writer then writes the whole PDF, run after run:
//   cairo        cairo's PDF surface, one cairo_show_glyphs per line
//   program      the program's own writer (browser/pdf/): objects written as they come, packed
//                into object streams, HarfBuzz's font subset, zlib
// Afterwards each file must read back with pdftotext and pass qpdf --check.
//
//   bench_pdf_libraries [--runs 5] [--contacts 10000] [--only WRITER] [--work DIR] [--keep]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "WorkFolder.h"
#include "convert/Corpus.h"
#include "pdflib/CairoPdf.h"
#include "pdflib/FontLookup.h"
#include "pdflib/ListLines.h"
#include "pdflib/OutputChecks.h"
#include "pdflib/ProgramPdf.h"
#include "pdflib/RunTimes.h"
#include "pdflib/ShapeLines.h"

using namespace cardpress::bench;

namespace fs = std::filesystem;

namespace {

struct Options {
    int runs = 5;
    int contacts = 10000;
    std::string work;
    bool keep = false;
    // One writer alone (for profiling it), or every writer when empty.
    std::string only;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&] {
            return i + 1 < argc ? std::string(argv[++i]) : std::string();
        };
        if (arg == "--runs")
            options.runs = std::max(1, std::stoi(next()));
        else if (arg == "--contacts")
            options.contacts = std::max(1, std::stoi(next()));
        else if (arg == "--work")
            options.work = next();
        else if (arg == "--only")
            options.only = next();
        else if (arg == "--keep")
            options.keep = true;
        else
            throw std::runtime_error("unknown argument " + arg);
    }
    return options;
}

struct Writer {
    Writer(std::string writerName,
           std::function<void(const ShapedDocument&, const std::string&)> writeFile)
        : name(std::move(writerName)), write(std::move(writeFile)) {}

    std::string name;
    std::function<void(const ShapedDocument&, const std::string&)> write;
    RunTimes wall;
    RunTimes cpu;
    std::uintmax_t bytes = 0;
};

std::vector<Writer> writers() {
    return {{"cairo", writeWithCairo}, {"program", writeWithProgram}};
}

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One whole PDF from nothing to a closed file; the file of the run before is removed first,
// outside the time.
void timeOneRun(Writer& writer, const ShapedDocument& document, const std::string& path) {
    fs::remove(path);
    const double wallStart = wallSeconds();
    const double cpuStart = processSeconds();
    writer.write(document, path);
    writer.cpu.seconds.push_back(processSeconds() - cpuStart);
    writer.wall.seconds.push_back(wallSeconds() - wallStart);
    writer.bytes = fs::file_size(path);
    std::printf("  %-12s %7.3f s wall  %7.3f s cpu\n", writer.name.c_str(),
                writer.wall.seconds.back(), writer.cpu.seconds.back());
    std::fflush(stdout);
}

void printSummary(const std::vector<Writer>& all) {
    std::printf("\n%-12s %10s %17s %10s %11s\n", "writer", "median_s", "[min-max]", "cpu_s",
                "PDF_bytes");
    for (const Writer& writer : all)
        std::printf("%-12s %10.3f    [%.3f-%.3f] %10.3f %11ju\n", writer.name.c_str(),
                    writer.wall.median(), writer.wall.min(), writer.wall.max(), writer.cpu.median(),
                    writer.bytes);
}

// The display names the checks look for: the first contact's, and the first with letters
// outside ASCII, so both plain and accented text must read back.
std::vector<std::string> sampleNames(const std::vector<std::string>& lines) {
    const std::string label = "Display Name: ";
    std::vector<std::string> names;
    bool accentedFound = false;
    for (const std::string& line : lines) {
        if (!line.starts_with(label))
            continue;
        const std::string name = line.substr(label.size());
        const bool accented =
            std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; });
        if (names.empty() || (accented && !accentedFound)) {
            names.push_back(name);
            accentedFound = accentedFound || accented;
        }
        if (accentedFound)
            break;
    }
    return names;
}

bool checkOutputs(const std::vector<Writer>& all, const std::string& folder,
                  const std::vector<std::string>& names) {
    bool allPassed = true;
    std::printf("\nchecks (looking for");
    for (const std::string& name : names)
        std::printf(" \"%s\"", name.c_str());
    std::printf("):\n");
    for (const Writer& writer : all) {
        const std::string path = folder + "/" + writer.name + ".pdf";
        const bool text = textReadsBack(path, names);
        const bool structure = structureChecks(path);
        std::printf("  %-12s pdftotext %s, qpdf --check %s\n", writer.name.c_str(),
                    text ? "finds the names" : "FAILS", structure ? "passes" : "FAILS");
        allPassed = allPassed && text && structure;
    }
    return allPassed;
}

} // namespace

int main(int argc, char** argv) try {
    const Options options = parseOptions(argc, argv);
    const std::string work = useOwnWorkFolder(options.work, "cardpress-bench-pdflib");
    QGuiApplication app(argc, argv);

    QElapsedTimer preparing;
    preparing.start();
    const std::vector<std::string> lines =
        contactListLines(writeCorpusFile(work + "/corpus", options.contacts));
    const ShapedDocument document = shapeOnA4Pages(lines, findFontFile("Liberation Serif"), 12);
    std::printf("load: %d contacts, %zu lines, %zu pages, %zu glyphs, font %s "
                "(corpus, reading and shaping %.1f s, not timed below)\n",
                options.contacts, lines.size(), document.pages.size(), document.glyphCount(),
                document.font.path.c_str(), preparing.elapsed() / 1000.0);

    const std::string out = work + "/out";
    fs::create_directories(out);
    std::vector<Writer> all = writers();
    if (!options.only.empty())
        std::erase_if(all, [&](const Writer& writer) { return writer.name != options.only; });
    if (all.empty())
        throw std::runtime_error("no writer is called " + options.only);
    for (int run = 1; run <= options.runs; ++run) {
        std::printf("run %d\n", run);
        for (Writer& writer : all)
            timeOneRun(writer, document, out + "/" + writer.name + ".pdf");
    }
    printSummary(all);
    const bool passed = checkOutputs(all, out, sampleNames(lines));

    if (options.keep)
        std::printf("\nfiles kept in %s\n", work.c_str());
    else
        fs::remove_all(work);
    return passed ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench_pdf_libraries: %s\n", error.what());
    return 2;
}
