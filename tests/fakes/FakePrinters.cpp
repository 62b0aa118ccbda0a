/*
 * The printer list is set by the test. Each listing is counted and can be made to fail with error
 * 462. Setting the default records the name before checking that it is installed.
 */
#include "FakePrinters.h"

#include <algorithm>
#include <utility>

#include "core/AppError.h"

namespace cardpress {

namespace testing_support {

FakePrinters::FakePrinters()
    : FakePrinters({cardpress::PdfPrinterName, "Office Laser"}, "Office Laser") {}

FakePrinters::FakePrinters(std::vector<std::string> installed, std::string defaultName)
    : m_installed(std::move(installed)), m_default(std::move(defaultName)) {}

std::vector<std::string> FakePrinters::installed() const {
    ++m_listings;
    if (m_failListing)
        throw AppError(462, "The remote server machine does not exist or is unavailable",
                       "Printers");
    return m_installed;
}

void FakePrinters::setDefaultPrinter(const std::string& name) {
    // Recorded before the check, so failed attempts also appear; on failure m_default stays
    // unchanged.
    m_setDefaultCalls.push_back(name);
    if (std::find(m_installed.begin(), m_installed.end(), name) == m_installed.end())
        throw cardpress::unknownPrinterError(name);
    m_default = name;
}

} // namespace testing_support

} // namespace cardpress
