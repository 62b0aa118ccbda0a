/*
 * Lists a folder's entries, and its files that match a wildcard, in a case-blind ASCII order.
 * forEachEntry opens the folder, passes every name but . and .. to a callback, and throws a file
 * error when the open or a read fails. listFiles builds on it, keeping matching names that stand
 * for existing non-folders.
 */
#include "platform/Files.h"

#include "Wildcard.h"
#include "platform/FileErrors.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>

namespace cardpress {

namespace files {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

DirHandle openFolder(const std::string& folder, const std::string& source) {
    DirHandle dir(::opendir(folder.c_str()));
    if (!dir)
        throw cardpress::fileError(errno, folder, source);
    return dir;
}

// Only A to Z are lowered; other bytes, UTF-8 sequences among them, stay as they are.
std::string foldedAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

} // namespace

bool listsBefore(const std::string& a, const std::string& b) {
    const std::string foldedA = foldedAscii(a);
    const std::string foldedB = foldedAscii(b);
    // Names equal once folded fall back to their raw bytes, so no two names tie: "README" comes
    // before "Readme", since 'E' sorts before 'e'.
    return foldedA != foldedB ? foldedA < foldedB : a < b;
}

void forEachEntry(const std::string& folder, const std::string& source,
                  const std::function<void(const std::string& name)>& onName) {
    const DirHandle dir = openFolder(folder, source);
    // readdir returns null both at the end and on a failure; errno, cleared before each call,
    // tells the two apart.
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            onName(name);
        errno = 0;
    }
    if (errno != 0)
        throw cardpress::fileError(errno, folder, source);
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern,
                                   char sep) {
    // Each name is joined to this prefix so that the file test sees a full path.
    const std::string prefix = withTrailingSeparator(folder, sep);
    std::vector<std::string> names;
    // Hidden files are listed like any other; folders fall out through the file test.
    forEachEntry(prefix, "ListFiles", [&](const std::string& name) {
        if (cardpress::detail::matchesWildcard(name, pattern) && isExistingFile(prefix + name))
            names.push_back(name);
    });
    std::sort(names.begin(), names.end(), listsBefore);
    return names;
}

} // namespace files

} // namespace cardpress
