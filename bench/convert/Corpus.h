#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace bench {

// Writes `count` synthetic vCard files into `folder` and returns their paths in order: a mix
// of 2.1 and 3.0 cards with names, organisation, addresses, several phone numbers, e-mail
// and web addresses, about one name in eight with letters outside ASCII, and a small JPEG
// photo on every third card. The same count always gives the same files; a folder that
// already holds them is left as it is.
std::vector<std::string> writeCorpus(const std::string& folder, int count);

// One file holding the cards of those `count` files, in order, as an "export all contacts"
// file does; written once beside them.
std::string writeCorpusFile(const std::string& folder, int count);

} // namespace bench

} // namespace cardpress
