#pragma once

#include <string>

namespace cardpress {

// Character filters over UTF-8 text, working on whole characters.
namespace modVCF {

std::string StringSieve(const std::string& text, const std::string& set, bool keep);
std::string KeepPrintableASCII(const std::string& text);

} // namespace modVCF

} // namespace cardpress
