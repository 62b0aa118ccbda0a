#include "platform/VcfFile.h"

#include "core/AppError.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <system_error>
#include <utility>

namespace cardpress {

namespace {

constexpr const char* Source = "clsVCF.ReadVcfText";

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

// Bytes left in the file after `read` (it grew since its size was taken), appended to them.
void readRest(std::FILE* file, std::string& bytes) {
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, count);
}

// The whole file, in one block of `memory` the size it had when asked; a file that has grown
// since is read to its end all the same, into a text of its own.
FileText readWholeFile(const std::string& path, std::size_t expectedSize,
                       std::pmr::memory_resource& memory) {
    errno = 0;
    const FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw readError(path, lastError());
    // One byte more than expected tells a file that grew from one that did not.
    const std::size_t capacity = expectedSize + 1;
    std::shared_ptr<char> bytes = FileText::takeBlock(capacity, memory);
    const std::size_t count = std::fread(bytes.get(), 1, capacity, file.get());
    if (count < capacity) {
        if (std::ferror(file.get()))
            throw readError(path, lastError());
        return FileText::fromBytes(std::move(bytes), count);
    }
    std::string grown(bytes.get(), count);
    readRest(file.get(), grown);
    if (std::ferror(file.get()))
        throw readError(path, lastError());
    return FileText::fromString(std::move(grown));
}

} // namespace

FileText readVcfFile(const std::string& path, std::pmr::memory_resource& memory) try {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (isPermissionError(error))
        throw readError(path, error);
    if (!fs::exists(status))
        return {};
    if (fs::is_directory(status))
        throw folderError(path);
    // A pipe or a device would block or never end.
    if (!fs::is_regular_file(status))
        throw AppError(ErrorNumber::PathFileAccessError,
                       "Path/File access error: " + path + " is not a regular file.", Source);
    const std::uintmax_t size = fs::file_size(path, error);
    FileText text = readWholeFile(path, error ? 0 : static_cast<std::size_t>(size), memory);
    // The text holds no colon, so nothing is taken from an empty file.
    if (text.view().empty())
        return FileText::fromString("empty file");
    return text;
} catch (const std::bad_alloc&) {
    throw VcfContacts::outOfMemory(path);
}

VcfContacts readVcfContacts(const std::string& path, std::pmr::memory_resource& memory,
                            const CharsetDecoders& charsets) {
    return VcfContacts(path, readVcfFile(path, memory), charsets);
}

} // namespace cardpress
