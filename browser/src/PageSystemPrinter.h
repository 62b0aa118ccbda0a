#pragma once

#include "browser/PrintJob.h"

#include <string>

namespace cardpress {

class Dialogs;

// Prints the job on the named system printer without a dialog, its pages turned as it asks;
// false when the printer is not available, which is reported to the user.
bool printOnSystemPrinter(const std::string& printerName, PrintJob& job, Dialogs& dialogs);

} // namespace cardpress
