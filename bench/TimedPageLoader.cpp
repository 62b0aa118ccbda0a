/*
 * Times each forwarded load and print with the steady clock, which never goes backwards, and adds
 * each elapsed span to the running totals.
 */
#include "TimedPageLoader.h"

namespace cardpress {

namespace bench {

// An exception from the inner call skips the addition, so that call's time is not counted.
void TimedPageLoader::navigate(const std::string& htmlPath) {
    const auto start = std::chrono::steady_clock::now();
    m_inner.navigate(htmlPath);
    m_load += std::chrono::steady_clock::now() - start;
}

void TimedPageLoader::printWithoutDialog() {
    const auto start = std::chrono::steady_clock::now();
    m_inner.printWithoutDialog();
    m_print += std::chrono::steady_clock::now() - start;
}

} // namespace bench

} // namespace cardpress
