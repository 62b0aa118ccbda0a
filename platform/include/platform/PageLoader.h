#pragma once

#include <memory>
#include <string>

namespace cardpress {

class Dialogs;
class Printers;
class RegistryStore;

// The hidden browser control: loads a local HTML page and prints it to the default printer
// without a dialog.
class PageLoader {
public:
    virtual ~PageLoader() = default;
    virtual void Navigate(const std::string& htmlPath) = 0;
    // 4 once the page is completely loaded.
    virtual int ReadyState() const = 0;
    // Prints the loaded page to the default printer without a print dialog.
    virtual void PrintWithoutDialog() = 0;
};

// Loads pages written by the program (UTF-8 HTML) and prints them: to the PDF writer when it
// is the default printer, otherwise to the named system printer.
std::unique_ptr<PageLoader> makeDocumentPageLoader(Printers& printers, RegistryStore& registry,
                                                   Dialogs& dialogs);

} // namespace cardpress
