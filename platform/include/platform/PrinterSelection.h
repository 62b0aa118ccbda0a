#pragma once

#include <optional>
#include <string>

namespace cardpress {

class Dialogs;
class Printers;
class RegistryStore;

namespace files {

// Tells the user how to install the PDF printer when it is missing.
void checkPdfPrinter(cardpress::Printers& printers, cardpress::Dialogs& dialogs);
// True when the printer became the default; never raises, never reports.
bool makeDefaultPrinter(cardpress::Printers& printers, const std::string& name);

// The default printer at start, to be given back at the end (a conversion makes the PDF
// writer the default): none when it is not an installed printer, or when it is the PDF writer
// (another process's job is printing). Events are handled after
// each printer looked at, so a long list keeps the window responsive. A printer list that
// cannot be read raises.
std::optional<std::string> findStartupPrinter(const cardpress::Printers& printers);
// Makes the printer found at start the default again, once pending events are handled;
// without one nothing changes. Waits for the PdfWriterLock of the store. Never raises, never
// reports.
void restoreStartupPrinter(cardpress::Printers& printers, cardpress::RegistryStore& registry,
                           const std::optional<std::string>& startupPrinter);

} // namespace files

} // namespace cardpress
