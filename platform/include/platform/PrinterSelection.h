#pragma once

#include <string>

namespace cardpress {
class Dialogs;
class Printers;
} // namespace cardpress

namespace Main {

// Tells the user how to install the PDF printer when it is missing.
void CheckPdfPrinter(cardpress::Printers& printers, cardpress::Dialogs& dialogs);
// True when the printer became the default; never raises, never reports.
bool MakeDefaultPrinter(cardpress::Printers& printers, const std::string& name);

} // namespace Main
