#pragma once

#include <map>
#include <string>
#include <vector>

namespace cardpress {

namespace bench {

// One measured case, as a child process reports it: named figures.
using Figures = std::map<std::string, double>;

// Runs one case in this process and returns its figures: "list" or "table" for the page of
// all `count` contacts from one file each, "list-file" or "table-file" for the same contacts
// from one file holding them all, "one" for `count` contacts each to its own PDF, "read" for
// reading every contact of the file of all `count` cards, nothing else.
Figures runCase(const std::string& kind, int count, const std::string& workFolder);

// This process's peak resident memory so far, in megabytes.
double peakMegabytes();

} // namespace bench

} // namespace cardpress
