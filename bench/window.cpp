// bench_window: how long the main window stops answering while it converts.
//
//   bench_window [--files 10000] [--modes one,list,table] [--work DIR] [--keep]
//
// The real window (offscreen) with the real page loader and PDF writer lists the files, and
// "Start Converting" is pressed in each mode. A timer of the window ticks every few
// milliseconds; the longest stretch between two ticks is the longest time the window handled
// no event. The slowest stretches are printed with the moment they ended.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "WorkFolder.h"
#include "browser/DocumentPageLoader.h"
#include "convert/Corpus.h"
#include "platform/Desktop.h"
#include "platform/HeapTuning.h"
#include "ui/FileListView.h"
#include "ui/MainWindow.h"

namespace fs = std::filesystem;

namespace {

using namespace cardpress;

struct Options {
    int files = 10000;
    std::vector<std::string> modes{"one", "list", "table"};
    std::string work;
    bool keep = false;
};

std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');)
        parts.push_back(part);
    return parts;
}

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> std::string {
            return i + 1 < argc ? argv[++i] : "";
        };
        if (arg == "--files")
            options.files = std::stoi(next());
        else if (arg == "--modes")
            options.modes = splitAtCommas(next());
        else if (arg == "--work")
            options.work = next();
        else if (arg == "--keep")
            options.keep = true;
    }
    return options;
}

// Ticks of a timer of the window: the stretches between them, longest first.
class TickGaps {
public:
    explicit TickGaps(QObject* owner) : m_timer(owner) {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        m_clock.start();
        m_last = 0;
        m_gaps.clear();
        m_timer.start();
    }
    void stop() {
        tick();
        m_timer.stop();
    }
    // (length, end) in milliseconds, longest first.
    std::vector<std::pair<qint64, qint64>> longest(std::size_t count) {
        std::sort(m_gaps.begin(), m_gaps.end(), std::greater<>());
        if (m_gaps.size() > count)
            m_gaps.resize(count);
        return m_gaps;
    }

private:
    void tick() {
        const qint64 now = m_clock.elapsed();
        m_gaps.emplace_back(now - m_last, now);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    std::vector<std::pair<qint64, qint64>> m_gaps;
};

void chooseMode(MainWindow& window, const std::string& mode) {
    auto* option = window.findChild<QRadioButton*>(mode == "one" ? "Option1" : "Option2");
    option->click();
    auto* table = window.findChild<QCheckBox*>("Check1");
    if (table->isEnabled() && table->isChecked() != (mode == "table"))
        table->click();
}

void listFiles(MainWindow& window, const std::vector<std::string>& files) {
    auto* list = window.findChild<FileListView*>("ListView1");
    for (const std::string& file : files)
        list->appendRow(QString::fromStdString(file));
}

// One run of the window in `mode` over `files`, with its own output folder.
void measure(const std::string& mode, const std::vector<std::string>& files,
             const std::string& folder) {
    testing_support::FakeServices fakes(folder);
    fs::create_directories(folder + "/out");
    fakes.settings.write("Text1", folder + "/out/");
    SystemClock clock;
    auto loader = makeDocumentPageLoader(fakes.printers, fakes.registry, fakes.dialogs);
    MainWindow window(fakes.servicesWith(*loader, {.clock = &clock}), false);
    window.show();
    listFiles(window, files);
    chooseMode(window, mode);
    fakes.dialogs.clearRecords();

    TickGaps gaps(&window);
    QElapsedTimer run;
    gaps.start();
    run.start();
    window.findChild<QPushButton*>("PushButton2")->click();
    const double seconds = run.elapsed() / 1000.0;
    gaps.stop();

    const auto longest = gaps.longest(5);
    std::printf("%-6s %7zu %8.2f %10lld   ", mode.c_str(), files.size(), seconds,
                longest.empty() ? 0LL : static_cast<long long>(longest.front().first));
    for (const auto& [length, end] : longest)
        std::printf(" %lld@%.2fs", static_cast<long long>(length), end / 1000.0);
    std::printf("\n");
    for (const std::string& text : fakes.dialogs.texts())
        if (text != "Done.")
            std::fprintf(stderr, "message: %s\n", text.c_str());
}

} // namespace

int main(int argc, char** argv) {
    Options options = parseOptions(argc, argv);
    options.work = bench::useOwnWorkFolder(options.work, "cardpress-window");

    tuneHeapForLargeDocuments();
    QApplication app(argc, argv);
    const std::vector<std::string> files = bench::writeCorpus(
        options.work + "/corpus-" + std::to_string(options.files), options.files);
    std::printf("work folder: %s\n\n", options.work.c_str());
    std::printf("mode     files  total_s  longest_ms   five longest gaps (ms@end of gap)\n");
    for (const std::string& mode : options.modes)
        measure(mode, files, options.work + "/" + mode);
    if (!options.keep)
        fs::remove_all(options.work);
    return 0;
}
