#include "platform/PrinterSelection.h"

#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/PdfWriterLock.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"

#include <algorithm>
#include <iterator>

namespace cardpress {

namespace files {

namespace {

std::string installInstructions(const std::string& printer) {
    const std::string lines[] = {
        printer + " is not installed. Please follow these instructions:",
        "",
        "1) Go to Control Panel -> Printers and Faxes to add a local printer.",
        "2) Choose ''CPW2: (" + printer + ")'' on Select a Printer Port dialog box, click Next.",
        "3) Choose a Postscript printer (e.g. HP Color LaserJet PS), click Next.",
        "4) Enter " + printer + " as Printer name, click Next -> Finish.",
    };
    std::string text = lines[0];
    for (std::size_t i = 1; i < std::size(lines); ++i)
        text += "\r\n" + lines[i];
    return text;
}

} // namespace

void checkPdfPrinter(cardpress::Printers& printers, cardpress::Dialogs& dialogs) {
    const std::vector<std::string> names = printers.installed();
    // The device name is compared exactly: another spelling is another printer.
    if (std::find(names.begin(), names.end(), cardpress::PdfPrinterName) != names.end())
        return;
    dialogs.messageBox(installInstructions(cardpress::PdfPrinterName), cardpress::MsgButtons::Ok,
                       cardpress::MsgIcon::None);
}

bool makeDefaultPrinter(cardpress::Printers& printers, const std::string& name) {
    try {
        printers.setDefaultPrinter(name);
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<std::string> findStartupPrinter(const cardpress::Printers& printers) {
    const std::string current = printers.defaultPrinter();
    // The PDF writer is the default only while a conversion of another process prints; that
    // run gives the user's printer back itself.
    if (current == cardpress::PdfPrinterName)
        return std::nullopt;
    std::optional<std::string> found;
    for (const std::string& name : printers.installed()) {
        if (name == current)
            found = name;
        cardpress::pumpEvents();
    }
    return found;
}

void restoreStartupPrinter(cardpress::Printers& printers, cardpress::RegistryStore& registry,
                           const std::optional<std::string>& startupPrinter) {
    if (!startupPrinter)
        return;
    cardpress::pumpEvents();
    try {
        // Not in the middle of another process's job, which prints to the default printer.
        const cardpress::PdfWriterLock lock(registry.filePath());
        makeDefaultPrinter(printers, *startupPrinter);
    } catch (...) {
        // No lock file where the store lives: the store cannot hold the printer either.
    }
}

} // namespace files

} // namespace cardpress
