#pragma once

#include <string>
#include <vector>

namespace cardpress::bench {

// The text lines of the list layout for every contact of a vCard file, as the page prints
// them: each contact's labelled lines in page order (a label with no value still prints), and
// an empty line between contacts. Photos are left out: the comparison is of text.
std::vector<std::string> contactListLines(const std::string& vcfPath);

} // namespace cardpress::bench
