#pragma once

#include <memory>

#include "browser/Paper.h"
#include "platform/PageLoader.h"

namespace cardpress {

class Dialogs;
class Printers;
class RegistryStore;

// Loads pages written by the program (UTF-8 HTML) and prints them: to the PDF writer, on the
// paper given, when it is the default printer, otherwise to the named system printer. Photos
// that cannot be read are reported once per page printed; a character that no installed font
// has is reported the first time a page of the loader shows it.
std::unique_ptr<PageLoader> makeDocumentPageLoader(Printers& printers, RegistryStore& registry,
                                                   Dialogs& dialogs, Paper paper);
// On the paper of the user's locale.
std::unique_ptr<PageLoader> makeDocumentPageLoader(Printers& printers, RegistryStore& registry,
                                                   Dialogs& dialogs);

} // namespace cardpress
