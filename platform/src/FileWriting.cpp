#include "platform/Files.h"

#include "FileDescriptor.h"
#include "platform/EventPump.h"
#include "platform/FileErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace cardpress {

namespace files {

namespace {

// A page of every contact is over a hundred megabytes: it is written a piece at a time, with
// the window answering between pieces.
constexpr std::size_t WritePieceBytes = 4 * 1024 * 1024;

int writeInPieces(int fd, std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += WritePieceBytes) {
        if (at > 0)
            cardpress::pumpEvents();
        if (const int error = detail::writeAll(fd, bytes.substr(at, WritePieceBytes)); error != 0)
            return error;
    }
    return 0;
}

} // namespace

void writeTextFile(const std::string& path, const std::string& content) {
    cardpress::detail::FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0)
        throw cardpress::fileError(errno, path, "WriteTextFile");
    // The line end goes in a write of its own: a page or photo is not copied to gain it.
    int error = writeInPieces(file.get(), content);
    if (error == 0)
        error = detail::writeAll(file.get(), "\r\n");
    const int closeError = file.close();
    if (error == 0)
        error = closeError;
    if (error != 0) {
        // Half a page or photo is of no use to anyone: it goes, and the error is reported.
        ::unlink(path.c_str());
        throw cardpress::fileError(error, path, "WriteTextFile");
    }
}

void forceDeleteFile(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        throw AppError(ErrorNumber::FileNotFound, "File not found: " + path, "ForceDeleteFile");
    // A read-only file goes like any other: here the folder's permissions decide.
    if (::unlink(path.c_str()) != 0)
        throw cardpress::fileError(errno, path, "ForceDeleteFile");
}

void deleteFileQuietly(const std::string& path) {
    try {
        cardpress::pumpEvents();
        if (::unlink(path.c_str()) != 0)
            forceDeleteFile(path);
    } catch (...) {
        // Deleting is a courtesy: a file that stays behind is no reason to stop.
    }
}

} // namespace files

} // namespace cardpress
