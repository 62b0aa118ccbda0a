#include "platform/PdfWriterLoan.h"

#include "platform/Printers.h"
#include "platform/RegistryStore.h"

namespace cardpress {

namespace {

constexpr const char* KeptPrinterKey = "Software\\Quarnel\\Printers";
constexpr const char* KeptPrinterValue = "UserPrinter";

} // namespace

PdfWriterLoan::PdfWriterLoan(Printers& printers, RegistryStore& registry) : m_printers(printers) {
    const std::string chosen = printers.chosenDefault();
    if (chosen == PdfPrinterName) {
        m_userPrinter = registry.value(KeptPrinterKey, KeptPrinterValue).value_or("");
        return;
    }
    m_userPrinter = chosen;
    registry.setValue(KeptPrinterKey, KeptPrinterValue, chosen);
}

PdfWriterLoan::~PdfWriterLoan() {
    try {
        m_printers.restoreChosenDefault(m_userPrinter);
    } catch (...) {
        // A store that took the orders a moment ago and refuses now: the next loan finds the
        // PDF writer as the default and gives the kept printer back.
    }
}

} // namespace cardpress
