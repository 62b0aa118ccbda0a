/*
 * Reads a card file's bytes and turns them into text. The path's status is checked first: a
 * missing file gives an empty string, while a folder, a path that is not a regular file or a
 * permission failure throws an AppError tagged with Source. The file is then read whole in binary,
 * and the bytes go to TextDecoding::decodeFileBytes. An empty file gives a fixed text instead.
 */
#include "core/clsVCF.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "core/TextDecoding.h"

namespace cardpress {

namespace {

constexpr const char* Source = "clsVCF.ReadVcfText";

// The file is closed when the handle leaves scope, also when a read error is thrown.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

bool isPermissionError(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

AppError folderError(const std::string& path) {
    return AppError(ErrorNumber::PathFileAccessError,
                    "Path/File access error: " + path + " is a folder, not a file.", Source);
}

// Maps an error code to PermissionDenied, the folder message or a general access error that
// carries the system's message.
AppError readError(const std::string& path, const std::error_code& error) {
    if (isPermissionError(error))
        return AppError(ErrorNumber::PermissionDenied, "Permission denied: " + path, Source);
    if (error == std::errc::is_a_directory)
        return folderError(path);
    return AppError(ErrorNumber::PathFileAccessError,
                    "Path/File access error: " + path + " (" + error.message() + ")", Source);
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::string readWholeFile(const std::string& path, std::uintmax_t expectedSize) {
    // Cleared so that a failure which sets no errno is reported as code zero.
    errno = 0;
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw readError(path, lastError());
    std::string bytes;
    // The expected size only reserves room; zero when the size could not be read.
    bytes.reserve(static_cast<std::size_t>(expectedSize));
    char buffer[1 << 16];
    std::size_t count = 0;
    // fread gives zero both at the end and on failure, so ferror below tells them apart.
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    if (std::ferror(file.get()))
        throw readError(path, lastError());
    return bytes;
}

} // namespace

std::string clsVCF::ReadVcfText(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Uses the error-code form, so a failed status query does not throw here.
    const fs::file_status status = fs::status(path, error);
    if (isPermissionError(error))
        throw readError(path, error);
    // Any status failure other than a permission error leaves a status that does not exist, so the
    // path is treated as missing.
    if (!fs::exists(status))
        return {};
    if (fs::is_directory(status))
        throw folderError(path);
    // A pipe or a device would block or never end.
    if (!fs::is_regular_file(status))
        throw AppError(ErrorNumber::PathFileAccessError,
                       "Path/File access error: " + path + " is not a regular file.", Source);
    const std::uintmax_t size = fs::file_size(path, error);
    // A failed size query still reads the file, only without reserving room.
    std::string bytes = readWholeFile(path, error ? 0 : size);
    // The text holds no colon, so nothing is taken from an empty file.
    if (bytes.empty())
        return "empty file";
    return TextDecoding::decodeFileBytes(std::move(bytes));
}

} // namespace cardpress
