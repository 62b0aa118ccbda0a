#include "platform/Main.h"

#include "FileErrors.h"
#include "Wildcard.h"

#include <cerrno>
#include <dirent.h>
#include <memory>

namespace Main {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

DirHandle openFolder(const std::string& folder) {
    DirHandle dir(::opendir(folder.c_str()));
    if (!dir)
        throw cardpress::detail::fileError(errno, folder, "ListFiles");
    return dir;
}

} // namespace

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern,
                                   char sep) {
    const std::string prefix = folder.empty() || folder.back() != sep ? folder + sep : folder;
    const DirHandle dir = openFolder(prefix);
    std::vector<std::string> names;
    errno = 0;
    // Hidden files are listed like any other; folders fall out through the file test.
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (cardpress::detail::matchesWildcard(name, pattern) && IsExistingFile(prefix + name))
            names.push_back(name);
        errno = 0;
    }
    if (errno != 0)
        throw cardpress::detail::fileError(errno, folder, "ListFiles");
    return names;
}

} // namespace Main
