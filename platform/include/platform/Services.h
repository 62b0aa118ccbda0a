#pragma once

#include <memory_resource>

namespace cardpress {

class CharsetDecoders;
class Clock;
class CursorPosition;
class Dialogs;
class PageLoader;
class Printers;
class RegistryStore;
class Settings;
class Shell;

// The services the window, the batch and the conversions work with. The program's wiring (or a
// test) builds the real ones once and passes this bundle down by reference.
struct Services {
    Dialogs& dialogs;
    Settings& settings;
    Printers& printers;
    RegistryStore& registry;
    Shell& shell;
    CursorPosition& cursorPosition;
    Clock& clock;
    // The hidden browser control that loads each page and prints it.
    PageLoader& browser;
    // Memory a vCard file's bytes are read into.
    std::pmr::memory_resource& fileMemory;
    // The character sets vCard lines may name, read into UTF-8.
    const CharsetDecoders& charsets;
};

} // namespace cardpress
