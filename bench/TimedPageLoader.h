#pragma once

#include <chrono>
#include <string>

#include "platform/PageLoader.h"

namespace cardpress {

namespace bench {

// Forwards to the real browser control and adds up the time spent inside it: loading the
// page and printing it, which is where the PDF is written.
class TimedPageLoader : public cardpress::PageLoader {
public:
    explicit TimedPageLoader(cardpress::PageLoader& inner) : m_inner(inner) {}

    void navigate(const std::string& htmlPath) override;
    int readyState() const override { return m_inner.readyState(); }
    void printWithoutDialog() override;
    PrintOutcome lastPrintOutcome() const override { return m_inner.lastPrintOutcome(); }

    double loadSeconds() const { return m_load.count(); }
    double printSeconds() const { return m_print.count(); }

private:
    cardpress::PageLoader& m_inner;
    std::chrono::duration<double> m_load{0};
    std::chrono::duration<double> m_print{0};
};

} // namespace bench

} // namespace cardpress
