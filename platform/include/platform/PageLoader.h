#pragma once

#include <string>

namespace cardpress {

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

} // namespace cardpress
