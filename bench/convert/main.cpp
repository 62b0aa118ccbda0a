// Times the conversions in one process each: parsing, page building and PDF writing for the
// page of all contacts in list and table layout (from one file per contact, and from one file
// holding them all), and one contact to one PDF. Run without
// arguments it starts itself once per case, so each case's peak memory is its own.
//
//   bench_convert [--sizes 1000,10000] [--one 50] [--read 100000] [--work DIR] [--keep]

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Measure.h"
#include "WorkFolder.h"
#include "platform/HeapTuning.h"

using namespace cardpress;

namespace fs = std::filesystem;

namespace {

// A parent run fills everything but `kind` and `count` from its own arguments. A child gets only
// `kind`, `count` and `work` from `--case`, `--count` and `--work`, so its other fields keep these
// defaults.
struct Options {
    std::vector<int> sizes = {1000, 10000};
    int one = 50;
    // Cards in the one file read alone by the reading case; 0 leaves the case out.
    int read = 0;
    std::string work;
    bool keep = false;
    // Set in a child: the one case to run.
    std::string kind;
    int count = 0;
};

// Splits on commas and converts each item with std::stoi, which throws on an empty or non-numeric
// item: "1000,,2" throws at the empty middle item. A trailing comma adds no item.
std::vector<int> parseSizes(const std::string& text) {
    std::vector<int> sizes;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');)
        sizes.push_back(std::stoi(item));
    return sizes;
}

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the argument after the flag. At the end of the list it yields an empty string,
        // so a trailing "--one" makes std::stoi throw. Arguments matching no flag are skipped
        // without a word.
        auto next = [&] {
            return i + 1 < argc ? std::string(argv[++i]) : std::string();
        };
        if (arg == "--sizes")
            options.sizes = parseSizes(next());
        else if (arg == "--one")
            options.one = std::stoi(next());
        else if (arg == "--read")
            options.read = std::stoi(next());
        else if (arg == "--work")
            options.work = next();
        else if (arg == "--keep")
            options.keep = true;
        else if (arg == "--case")
            options.kind = next();
        else if (arg == "--count")
            options.count = std::stoi(next());
    }
    return options;
}

// Heap tuning comes before anything allocates. The case's figures are then printed as a single
// line, "RESULT name=value ...", in the map's name order, with the stream's default six
// significant digits. That line is the only output runInChild reads back.
int runChild(int argc, char** argv, const Options& options) {
    // As the program does at start-up.
    tuneHeapForLargeDocuments();
    QGuiApplication app(argc, argv);
    const bench::Figures figures = bench::runCase(options.kind, options.count, options.work);
    std::cout << "RESULT";
    for (const auto& [name, value] : figures)
        std::cout << ' ' << name << '=' << value;
    std::cout << std::endl;
    return 0;
}

// Starts this same executable with `--case`, so main takes the child branch. The child's stderr is
// forwarded, so its printed messages appear in the parent's terminal. The wait has no timeout
// (-1), and a crash or nonzero exit throws. Only lines beginning with "RESULT " count. Each field
// splits at its first '=', so "RESULT cpu_s=1.5 total_s=2" gives {cpu_s: 1.5, total_s: 2}.
bench::Figures runInChild(const Options& options, const std::string& kind, int count) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--case", QString::fromStdString(kind), "--count", QString::number(count),
                 "--work", QString::fromStdString(options.work)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        throw std::runtime_error("the " + kind + " case failed");
    bench::Figures figures;
    std::stringstream output(child.readAllStandardOutput().toStdString());
    for (std::string line; std::getline(output, line);) {
        // rfind from position 0 matches only at the start, so this is a prefix test.
        if (line.rfind("RESULT ", 0) != 0)
            continue;
        std::stringstream fields(line.substr(7));
        for (std::string field; fields >> field;) {
            const auto eq = field.find('=');
            figures[field.substr(0, eq)] = std::stod(field.substr(eq + 1));
        }
    }
    return figures;
}

// The figures are taken by value, so operator[] on a figure the child did not report inserts 0
// into this copy only. The contacts/s column is count over total_s: 10000 contacts in 4 s print as
// 2500.
void printManyToOne(const std::string& kind, int count, bench::Figures f) {
    std::printf("%-10s %7d %8.2f %6.2f %9.0f %8.3f %8.2f %8.2f %8.2f %8.1f %7.1f %4.0f\n",
                kind.c_str(), count, f["total_s"], f["cpu_s"], count / f["total_s"], f["parse_s"],
                f["build_s"], f["load_s"], f["print_s"], f["peak_mb"], f["pdf_mb"], f["messages"]);
}

// The "rest" is parse_s minus bytes_s. For example, a 50 MB file with a 0.5 s parse and 0.1 s of
// bytes alone gives 0.4 s and 125 MB/s.
void printReading(const Options& options, const std::string& kind, const char* file) {
    bench::Figures read = runInChild(options, kind, options.read);
    std::printf("\nreading alone (one file of %d cards: %s; %.1f MB, median of %.0f passes): "
                "%.3f s, %.0f MB/s; processor %.3f s, %.0f MB/s\n",
                options.read, file, read["file_mb"], read["passes"], read["parse_s"],
                read["mb_per_s"], read["parse_cpu_s"], read["mb_per_cpu_s"]);
    std::printf("  of which the file's bytes into memory alone: %.3f s; the rest "
                "(decoding, cards, every contact parsed): %.3f s, %.0f MB/s\n",
                read["bytes_s"], read["parse_s"] - read["bytes_s"],
                read["file_mb"] / (read["parse_s"] - read["bytes_s"]));
}

} // namespace

// With `--case` the process is a child and runs that one case. Otherwise it is the parent, which
// starts one child per case: every size in four layouts, then "one", then the two reading cases if
// `--read` is above zero. Each case gets a fresh process, so each peak_MB is that case's alone. An
// exception from a failed child leaves main before the work folder is removed.
int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    if (!options.kind.empty())
        return runChild(argc, argv, options);

    options.work = bench::useOwnWorkFolder(options.work, "cardpress-bench");
    // The parent needs only QCoreApplication, enough for QProcess and applicationFilePath.
    QCoreApplication app(argc, argv);
    std::printf("work folder: %s\n\n", options.work.c_str());
    std::printf(
        "layout     contacts  total_s  cpu_s contacts/s parse_s  build_s   load_s  print_s  "
        "peak_MB  PDF_MB msgs\n");
    for (const int count : options.sizes)
        for (const std::string kind : {"list", "table", "list-file", "table-file"})
            printManyToOne(kind, count, runInChild(options, kind, count));

    // This case uses `--one` as its count, not the sizes list.
    bench::Figures one = runInChild(options, "one", options.one);
    std::printf("\none contact to one PDF (%d contacts, one after another, the real clock):\n"
                "  first %.1f ms, then %.1f ms each, slowest %.1f ms (load %.1f ms, print %.1f ms; "
                "processor %.1f ms each), peak %.1f MB, messages %.0f\n",
                options.one, one["first_ms"], one["work_ms"], one["slowest_ms"], one["load_ms"],
                one["print_ms"], one["cpu_ms"], one["peak_mb"], one["messages"]);
    if (options.read > 0) {
        printReading(options, "read", "the cards above, a third with a photo");
        printReading(options, "read-export", "an export in every encoding, a photo on one in ten");
    }
    if (!options.keep)
        fs::remove_all(options.work);
    return 0;
}
