/*
 * Bench doubles for services. They are a printer list holding only the PDF writer, dialogs that
 * record each message text, a clock that moves on one second per reading, and a page loader
 * wrapper that times its inner loader.
 */
#include "BenchServices.h"

#include <cmath>

namespace bench {

void BenchPrinters::setDefaultPrinter(const std::string& name) {
    // Any other name throws and leaves the default as it was.
    if (name != cardpress::PdfPrinterName)
        throw cardpress::unknownPrinterError(name);
    m_default = name;
}

cardpress::MsgAnswer CountingDialogs::messageBox(const std::string& text, cardpress::MsgButtons,
                                                 cardpress::MsgIcon,
                                                 const std::optional<std::string>&) {
    m_messages.push_back(text);
    return cardpress::MsgAnswer::Ok;
}

double JumpingClock::secondsSinceMidnight() const {
    const double reading = m_now;
    // Wraps at 86400, so the reading stays a time of day: after 86399 comes 0.
    m_now = std::fmod(m_now + 1.0, 86400.0);
    return reading;
}

void TimedPageLoader::Navigate(const std::string& htmlPath) {
    const auto start = std::chrono::steady_clock::now();
    m_inner.Navigate(htmlPath);
    m_load += std::chrono::steady_clock::now() - start;
}

void TimedPageLoader::PrintWithoutDialog() {
    const auto start = std::chrono::steady_clock::now();
    m_inner.PrintWithoutDialog();
    m_print += std::chrono::steady_clock::now() - start;
}

} // namespace bench
