#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/AppError.h"

namespace cardpress {

class RegistryStore;

inline constexpr const char* PdfPrinterName = "Quarnel PDF Writer";
// The error number a printer service raises for a printer it does not know.
inline constexpr int InvalidPrinterNameError = 1801;

// The printer list and the user's default printer.
class Printers {
public:
    virtual ~Printers() = default;
    // Device names in the system's order.
    virtual std::vector<std::string> installed() const = 0;
    virtual std::string defaultPrinter() const = 0;
    // Throws AppError when the printer is unknown or cannot be made the default.
    virtual void setDefaultPrinter(const std::string& name) = 0;
    // The default the user chose, as kept, whether or not that printer is installed right now;
    // empty text when none is kept. What a conversion gives back after its job.
    virtual std::string chosenDefault() const = 0;
    // Makes a value of chosenDefault the kept default again, installed now or not.
    virtual void restoreChosenDefault(const std::string& chosen) = 0;
};

// The registry key the PDF writer takes its orders from ("OutputFile", "BypassSaveAs"),
// named after the printer: the conversion writes it, the writer reads it for every job.
std::string pdfWriterKey();

// The error for a printer that is not installed, naming it.
AppError unknownPrinterError(const std::string& name);

// The system's printers (CUPS through Qt) plus the PDF writer; the user's default is kept
// in the registry store, falling back to the system default.
std::unique_ptr<Printers> makeSystemPrinters(RegistryStore& registry);

} // namespace cardpress
