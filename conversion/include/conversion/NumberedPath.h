#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/Files.h"

namespace cardpress {

namespace conversion {

// The path with " (n)" put before the extension of its file name: "Ann Lee (2).jpg",
// "contacts (3).pdf"; a name without extension gets it at the end.
std::string numberedPath(const std::string& path, int number, char sep);

// Paths handed out, each once: a path asked for again gets the first of its numbered forms
// not handed out. The numbers a path has already been given are not tried again, so a file of
// thousands of contacts of one name, or of none, costs no more than thousands of names.
class PathClaims {
public:
    explicit PathClaims(char sep = files::NativeSeparator);

    std::string claim(const std::string& path);
    bool contains(const std::string& path) const { return m_taken.count(path) > 0; }
    bool empty() const { return m_taken.empty(); }

private:
    char m_sep;
    std::unordered_set<std::string> m_taken;
    // path asked for -> the number to try first when it is asked for again
    std::unordered_map<std::string, int> m_nextNumber;
};

} // namespace conversion

} // namespace cardpress
