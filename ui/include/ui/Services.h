#pragma once

#include <functional>
#include <memory>

namespace cardpress {
class Clock;
class CursorPosition;
class Dialogs;
class PageLoader;
class Printers;
class RegistryStore;
class Settings;
class Shell;
} // namespace cardpress

// The platform services the main window works with, chosen in one place (the program's wiring
// or a test) and passed down by reference.
struct Services {
    cardpress::Dialogs& dialogs;
    cardpress::Settings& settings;
    cardpress::Printers& printers;
    cardpress::RegistryStore& registry;
    cardpress::Shell& shell;
    cardpress::CursorPosition& cursorPosition;
    cardpress::Clock& clock;

    // Whether start-up may now and then open the maker's home page.
    bool homePageAllowed = true;
    // Makes the hidden browser control; when empty, the document page loader printing to the
    // printers above.
    std::function<std::unique_ptr<cardpress::PageLoader>()> makePageLoader;
};
