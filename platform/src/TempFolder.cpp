#include "platform/TempFolder.h"

#include "FileDescriptor.h"
#include "core/AppError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace cardpress {

namespace {

constexpr const char* Source = "privateTempFolder";

AppError unsafeFolder(const std::string& folder, const std::string& reason) {
    return AppError(ErrorNumber::PathFileAccessError,
                    "The temporary folder " + folder + " cannot be used: " + reason, Source);
}

std::string runFolderName() {
    return "run-" + std::to_string(::getpid());
}

std::string tempBase() {
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir ? tmpdir : "/tmp";
}

// Checks the folder through one open handle, so that what is checked is what is used: a
// real folder (a planted link is refused), ours, and closed to everybody else.
void ensurePrivate(const std::string& folder) {
    const detail::FileDescriptor handle(
        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (handle.get() < 0)
        throw unsafeFolder(folder,
                           errno == ELOOP || errno == ENOTDIR
                               ? "it is not a real folder (a link or a file is in its place)"
                               : std::strerror(errno));
    struct stat info {};
    if (::fstat(handle.get(), &info) != 0)
        throw unsafeFolder(folder, std::strerror(errno));
    if (info.st_uid != ::getuid())
        throw unsafeFolder(folder, "it belongs to another user");
    // Others who could write into it could have planted files or links there.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        throw unsafeFolder(folder, "other users may write into it");
    if ((info.st_mode & 0777) != S_IRWXU && ::fchmod(handle.get(), S_IRWXU) != 0)
        throw unsafeFolder(folder, std::strerror(errno));
}

void makePrivate(const std::string& folder) {
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        throw unsafeFolder(folder, std::strerror(errno));
    ensurePrivate(folder);
}

} // namespace

std::string privateTempFolder() {
    std::string base = tempBase();
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    const std::string folder =
        base + (base.back() == '/' ? "" : "/") + "cardpress-" + std::to_string(::getuid());
    makePrivate(folder);
    return folder;
}

std::string privateTempSubfolder(const std::string& name) {
    const std::string folder = privateTempFolder() + "/" + name;
    makePrivate(folder);
    return folder;
}

} // namespace cardpress

namespace cardpress {

std::string runTempFolder() {
    return privateTempSubfolder(runFolderName());
}

void removeRunTempFolder() {
    try {
        std::error_code ignored;
        // A link is removed, not followed.
        std::filesystem::remove_all(privateTempFolder() + "/" + runFolderName(), ignored);
    } catch (...) {
        // An unusable temporary folder held nothing of the run.
    }
}

} // namespace cardpress
