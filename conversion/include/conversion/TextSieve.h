#pragma once

#include <string>

namespace cardpress {

// Character filters over UTF-8 text, working on whole characters.
namespace conversion {

std::string stringSieve(const std::string& text, const std::string& set, bool keep);
std::string keepPrintableAscii(const std::string& text);

// A text made fit to name a file: every printable character of any script stays; control
// characters and / \ : * ? " < > | go, and blanks and dots at either end are trimmed (a name
// that starts with a dot is hidden, one that ends in a blank or dot is refused on Windows).
std::string keepFileNameCharacters(const std::string& text);

} // namespace conversion

} // namespace cardpress
