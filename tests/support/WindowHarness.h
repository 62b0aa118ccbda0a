#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "FakeServices.h"
#include "RecordingPageLoader.h"
#include "platform/RegistryStore.h"
#include "platform/Settings.h"
#include "ui/MainWindow.h"

namespace cardpress {

namespace testing_support {

// The main window's world for a test: fake dialogs, printers (the PDF writer installed), shell,
// cursor position and clock, settings in memory, a registry store in a fresh folder, and a
// browser control that records each page and writes a stand-in PDF. The home page never opens.
struct WindowHarness : FakeServices {
    WindowHarness();
    ~WindowHarness();

    // Creates the window, which runs its start-up at once.
    MainWindow& open();
    template <typename Control> Control* control(const char* name) const {
        return window->findChild<Control*>(name);
    }
    // Copies a sample file from the program's Samples folder into <dir>/in; returns its path.
    std::string addSample(const std::string& name);
    // Appends rows to the window's file list.
    void list(const std::vector<std::string>& paths);
    // Clicks a push button of the window by its name.
    void click(const char* buttonName);

    std::string outDir;
    RecordingPageLoader recorder;
    // Prints through the program's own browser control and PDF writer instead of recording.
    bool printForReal = false;
    // Called when a page is loaded, while its conversion is under way.
    std::function<void(const std::string& htmlPath)> onNavigate;
    std::unique_ptr<cardpress::PageLoader> browser;
    std::unique_ptr<MainWindow> window;
};

} // namespace testing_support

} // namespace cardpress
