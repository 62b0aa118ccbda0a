/*
 * Sets up the main window for tests on top of the fake services. The constructor makes a fresh
 * work folder with in and out subfolders. open() then creates the window with either an observing
 * page loader or the program's real one. The observing loader hands each call to the harness's
 * recorder and calls onNavigate after each page, so a test can act while a conversion waits on its
 * page. Helpers look up controls by object name to fill the file list and click buttons.
 */
#include "WindowHarness.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "Sandbox.h"
#include "browser/DocumentPageLoader.h"
#include "platform/Services.h"
#include "ui/FileListView.h"

namespace cardpress {

namespace testing_support {

namespace {

// Hands every call to the recording control and tells the test about each page.
class ObservingPageLoader : public cardpress::PageLoader {
public:
    explicit ObservingPageLoader(WindowHarness& harness) : m_harness(harness) {}
    // The recorder records the page before onNavigate runs, so the callback sees it already
    // recorded.
    void navigate(const std::string& htmlPath) override {
        m_harness.recorder.navigate(htmlPath);
        if (m_harness.onNavigate)
            m_harness.onNavigate(htmlPath);
    }
    int readyState() const override { return m_harness.recorder.readyState(); }
    void printWithoutDialog() override { m_harness.recorder.printWithoutDialog(); }
    PrintOutcome lastPrintOutcome() const override { return m_harness.recorder.lastPrintOutcome(); }

private:
    WindowHarness& m_harness;
};

} // namespace

WindowHarness::WindowHarness()
    : FakeServices(makeTempDir("window")), outDir(dir + "/out"), recorder(registry, printers) {
    std::filesystem::create_directories(outDir);
    std::filesystem::create_directories(dir + "/in");
}

WindowHarness::~WindowHarness() = default;

MainWindow& WindowHarness::open() {
    // printForReal must be set before open(). browser is declared before window, so the window is
    // destroyed first and never outlives its loader.
    if (printForReal)
        browser = cardpress::makeDocumentPageLoader(printers, registry, dialogs);
    else
        browser = std::make_unique<ObservingPageLoader>(*this);
    window = std::make_unique<MainWindow>(servicesWith(*browser), false);
    window->show();
    return *window;
}

std::string WindowHarness::addSample(const std::string& name) {
    const std::string source =
        QCoreApplication::applicationDirPath().toStdString() + "/Samples/" + name;
    const std::string target = dir + "/in/" + name;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    return target;
}

void WindowHarness::list(const std::vector<std::string>& paths) {
    // control reads window, so open() must come first.
    auto* listView = control<FileListView>("ListView1");
    for (const std::string& path : paths)
        listView->appendRow(QString::fromStdString(path));
}

void WindowHarness::click(const char* buttonName) {
    QTest::mouseClick(control<QPushButton>(buttonName), Qt::LeftButton);
}

} // namespace testing_support

} // namespace cardpress
