#pragma once

#include <memory_resource>
#include <string>
#include <utility>
#include <vector>

#include "FakeDesktop.h"
#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "platform/RegistryStore.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace cardpress {

class PageLoader;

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

// What a run uses in place of a fake: a batch's own dialogs, a benchmark's real clock and the
// program's own file memory. What is left empty stays the fake.
struct ServiceReplacements {
    cardpress::Dialogs* dialogs = nullptr;
    cardpress::Clock* clock = nullptr;
    std::pmr::memory_resource* fileMemory = nullptr;
};

// The fakes of every service, for a test or a benchmark working in a folder of its own:
// dialogs that record, settings in memory, printers with the PDF writer installed, the
// registry store in the folder, a shell and cursor position that record, a clock that steps.
struct FakeServices {
    explicit FakeServices(std::string folder);

    // The bundle over these fakes, with the browser control given and the replacements made.
    cardpress::Services servicesWith(cardpress::PageLoader& browser,
                                     const ServiceReplacements& replacements = {});

    std::string dir;
    FakeDialogs dialogs;
    RecordingSettings settings;
    FakePrinters printers;
    cardpress::RegistryStore registry;
    FakeShell shell;
    FakeCursorPosition cursorPosition;
    FakeClock clock;
};

} // namespace testing_support

} // namespace cardpress
