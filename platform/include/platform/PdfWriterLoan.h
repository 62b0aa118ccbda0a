#pragma once

#include <string>

namespace cardpress {

class Printers;
class RegistryStore;

// One job's use of the PDF writer as the default printer (the print step makes it the
// default), taken under the PdfWriterLock. The user's own printer is kept under a value of
// its own while the loan lasts and given back when it ends, even when that printer is not
// installed right now. A run that ended in the middle of a job (killed) left the PDF writer
// as the default: the next loan finds it there and gives back the printer kept before.
class PdfWriterLoan {
public:
    // Throws AppError when the user's printer cannot be kept.
    PdfWriterLoan(Printers& printers, RegistryStore& registry);
    // Gives the user's printer back; never raises.
    ~PdfWriterLoan();
    PdfWriterLoan(const PdfWriterLoan&) = delete;
    PdfWriterLoan& operator=(const PdfWriterLoan&) = delete;

    const std::string& userPrinter() const { return m_userPrinter; }

private:
    Printers& m_printers;
    std::string m_userPrinter;
};

} // namespace cardpress
