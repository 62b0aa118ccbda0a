#pragma once

#include "browser/PdfWriterPrinter.h"

#include <string>

namespace cardpress {

class Dialogs;

// Prints the job on the named system printer without a dialog. A printer that is not
// available is reported to the user.
void printOnSystemPrinter(const std::string& printerName, const PrintJob& job, Dialogs& dialogs);

} // namespace cardpress
