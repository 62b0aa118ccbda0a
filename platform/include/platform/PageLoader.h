#pragma once

#include <string>

namespace cardpress {

// What became of the last print job, as far as the printer tells.
enum class PrintOutcome {
    None,    // nothing printed since the page was loaded
    Spooled, // handed to a printer that does not say when it is done
    Written, // the PDF writer finished the file before the print call returned
    Failed,  // the printer reported to the user that it could not print: nothing will come
};

// The hidden browser control: loads a local HTML page and prints it to the default printer
// without a dialog.
class PageLoader {
public:
    virtual ~PageLoader() = default;
    virtual void navigate(const std::string& htmlPath) = 0;
    // 4 once the page is completely loaded.
    virtual int readyState() const = 0;
    // Prints the loaded page to the default printer without a print dialog.
    virtual void printWithoutDialog() = 0;
    // The outcome of the last printWithoutDialog since the last navigate; a control that
    // says nothing of its jobs leaves it None.
    virtual PrintOutcome lastPrintOutcome() const { return PrintOutcome::None; }
};

} // namespace cardpress
