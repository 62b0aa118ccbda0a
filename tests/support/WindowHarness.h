#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "RecordingPageLoader.h"
#include "platform/RegistryStore.h"
#include "platform/Settings.h"
#include "ui/Form1.h"

namespace cardpress {

namespace testing_support {

// A settings store in memory that also keeps every write in order.
class RecordingSettings : public cardpress::MemorySettings {
public:
    void write(const std::string& key, const std::string& value) override;
    // The values written under one key, in order.
    std::vector<std::string> writesOf(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& writes() const { return m_writes; }

private:
    std::vector<std::pair<std::string, std::string>> m_writes;
};

// The main window's world for a test: fake dialogs, printers (the PDF writer installed), shell,
// cursor position and clock, settings in memory, a registry store in a fresh folder, and a
// browser control that records each page and writes a stand-in PDF. The home page never opens.
struct WindowHarness {
    WindowHarness();
    ~WindowHarness();

    // Creates the window, which runs its start-up at once.
    Form1& open();
    template <typename Control> Control* control(const char* name) const {
        return window->findChild<Control*>(name);
    }
    // Copies a sample file from the program's Samples folder into <dir>/in; returns its path.
    std::string addSample(const std::string& name);
    // Appends rows to the window's file list.
    void list(const std::vector<std::string>& paths);
    // Clicks a push button of the window by its name.
    void click(const char* buttonName);

    std::string dir;
    std::string outDir;
    FakeDialogs dialogs;
    RecordingSettings settings;
    FakePrinters printers;
    cardpress::RegistryStore registry;
    FakeShell shell;
    FakeCursorPosition cursorPosition;
    FakeClock clock;
    RecordingPageLoader recorder;
    // Prints through the program's own browser control and PDF writer instead of recording.
    bool printForReal = false;
    // Called when a page is loaded, while its conversion is under way.
    std::function<void(const std::string& htmlPath)> onNavigate;
    std::unique_ptr<cardpress::PageLoader> browser;
    std::unique_ptr<Form1> window;
};

} // namespace testing_support

} // namespace cardpress
