#include "platform/Files.h"

#include "platform/FileErrors.h"

#include <cerrno>
#include <sys/stat.h>

namespace cardpress {

namespace files {

namespace {

// The last part of a path, trailing separators ignored.
std::string lastComponent(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return fileNameOf(path, '/');
}

bool isHiddenName(const std::string& name) {
    return !name.empty() && name.front() == '.' && name != "." && name != "..";
}

// The bits a file of this kind and mode shows; a link takes its target's kind.
int kindAndModeBits(const struct stat& info) {
    int bits = 0;
    if (S_ISDIR(info.st_mode))
        bits |= Attribute::Directory;
    else if (S_ISREG(info.st_mode))
        bits |= Attribute::Archive;
    if ((info.st_mode & S_IWUSR) == 0)
        bits |= Attribute::ReadOnly;
    return bits;
}

} // namespace

int attributesOf(const std::string& path) {
    struct stat own {};
    if (::lstat(path.c_str(), &own) != 0) {
        const int error = errno;
        if (error == ENOENT && !path.empty())
            throw AppError(ErrorNumber::FileNotFound, "File not found: " + path, "GetAttr");
        throw cardpress::fileError(error, path, "GetAttr");
    }
    int bits = 0;
    if (S_ISLNK(own.st_mode)) {
        // A link to a folder reads as a folder that is a reparse point, as on Windows, so
        // the folder scan can see it and leave it alone.
        struct stat target {};
        bits = Attribute::ReparsePoint |
               (::stat(path.c_str(), &target) == 0 ? kindAndModeBits(target) : Attribute::Archive);
    } else {
        bits = kindAndModeBits(own);
    }
    if (isHiddenName(lastComponent(path)))
        bits |= Attribute::Hidden;
    return bits;
}

bool isFilePresent(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool folderExists(const std::string& path) {
    try {
        return !path.empty() && (attributesOf(path) & Attribute::Directory) != 0;
    } catch (...) {
        return false;
    }
}

bool isExistingFile(const std::string& path) {
    // Opening an existing file without asking for access succeeds for any file that is not
    // a folder, whatever its permissions.
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

} // namespace files

} // namespace cardpress
