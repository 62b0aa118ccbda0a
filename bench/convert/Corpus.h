#pragma once

#include <QByteArray>
#include <functional>
#include <ostream>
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

// A small JPEG of one colour with a darker square, padded so its Base64 text ends in "==",
// which is where a photo's data is taken to end; each seed its own colours.
QByteArray makePhoto(int seed);

// Writes the file at `path` once: a file already there is kept; a new one is written under
// another name and renamed into place, so a run stopped halfway leaves none half written.
std::string writeFileOnce(const std::string& path,
                          const std::function<void(std::ostream&)>& writeContent);

// One file holding the cards of those `count` files, in order, as an "export all contacts"
// file does; written once beside them.
std::string writeCorpusFile(const std::string& folder, int count);

} // namespace bench

} // namespace cardpress
