#include "TimedPageLoader.h"

namespace cardpress {

namespace bench {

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

} // namespace cardpress
