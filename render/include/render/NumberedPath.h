#pragma once

#include <functional>
#include <string>

namespace cardpress {

namespace modVCF {

// The path with " (n)" put before the extension of its file name: "Ann Lee (2).jpg",
// "contacts (3).pdf"; a name without extension gets it at the end.
std::string numberedPath(const std::string& path, int number, char sep);

// The path itself when it is not taken, else the first of its numbered forms, from (2) on,
// that is not taken.
std::string firstFreePath(const std::string& path,
                          const std::function<bool(const std::string&)>& isTaken, char sep);

} // namespace modVCF

} // namespace cardpress
