#pragma once

#include <string>
#include <vector>

#include "platform/Printers.h"

namespace cardpress {

namespace testing_support {

// A printer list set by the test. Setting a printer that is not installed fails as the
// system's would; every attempt is recorded.
class FakePrinters : public cardpress::Printers {
public:
    // By default the PDF writer and one office printer, the office printer the default.
    FakePrinters();
    FakePrinters(std::vector<std::string> installed, std::string defaultName);

    std::vector<std::string> installed() const override;
    std::string defaultPrinter() const override { return m_default; }
    void setDefaultPrinter(const std::string& name) override;
    std::string chosenDefault() const override { return m_default; }
    // Not a call of setDefaultPrinter: it is the printer coming back, not a choice.
    void restoreChosenDefault(const std::string& chosen) override { m_default = chosen; }

    void setInstalled(std::vector<std::string> names) { m_installed = std::move(names); }
    // Changes the default without recording a call (the state before the program runs).
    void presetDefault(const std::string& name) { m_default = name; }
    // Makes listing the printers fail, as a broken printer service would.
    void failListing(bool fail) { m_failListing = fail; }

    // Every name passed to setDefaultPrinter, successful or not, in order.
    const std::vector<std::string>& setDefaultCalls() const { return m_setDefaultCalls; }
    int listingCount() const { return m_listings; }

private:
    std::vector<std::string> m_installed;
    std::string m_default;
    bool m_failListing = false;
    std::vector<std::string> m_setDefaultCalls;
    mutable int m_listings = 0;
};

} // namespace testing_support

} // namespace cardpress
