#pragma once

#include <memory>

#include "platform/PageLoader.h"

namespace cardpress {

class Dialogs;
class Printers;
class RegistryStore;

// Loads pages written by the program (UTF-8 HTML) and prints them: to the PDF writer when it
// is the default printer, otherwise to the named system printer.
std::unique_ptr<PageLoader> makeDocumentPageLoader(Printers& printers, RegistryStore& registry,
                                                   Dialogs& dialogs);

} // namespace cardpress
