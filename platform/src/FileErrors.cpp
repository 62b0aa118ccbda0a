/*
 * Maps an errno value from a file call to an AppError with the program's own number, naming the
 * path and the calling source.
 */
#include "platform/FileErrors.h"

#include <cerrno>

namespace cardpress {

namespace {
constexpr int DiskFull = 61;
}

AppError fileError(int errnoValue, const std::string& path, const std::string& source) {
    // Missing or unreachable paths, refused access, and a full disk or quota each get their own
    // number; every other errno becomes a general access error.
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return AppError(ErrorNumber::PathNotFound, "Path not found: " + path, source);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
        return AppError(ErrorNumber::PermissionDenied, "Permission denied: " + path, source);
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return AppError(DiskFull, "Disk full: " + path, source);
    default:
        return AppError(ErrorNumber::PathFileAccessError, "Path/File access error: " + path,
                        source);
    }
}

} // namespace cardpress
