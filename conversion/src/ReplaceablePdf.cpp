#include "conversion/ReplaceablePdf.h"

#include "core/Version.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace cardpress {

namespace conversion {

namespace {

namespace fs = std::filesystem;

// The writer names the program in its document information, near one end of the file: as a
// plain literal string in the PDFs written now, and, in those of earlier versions, as a
// literal string of UTF-16 with its byte-order mark near the start, or hexadecimal UTF-16 in
// an update at the end. Each is looked for within this many bytes of either end.
constexpr std::streamsize EndWindow = 64 * 1024;

std::string plainCreator() {
    return "/Creator (" + std::string(ProgramName) + ' ';
}

std::string literalCreator() {
    std::string marker = "/Creator (\xFE\xFF";
    for (const char c : std::string_view(ProgramName))
        marker += {'\0', c};
    return marker;
}

std::string hexCreator() {
    static const char digits[] = "0123456789ABCDEF";
    std::string marker = "/Creator <FEFF";
    for (const char c : std::string_view(ProgramName)) {
        const auto byte = static_cast<unsigned char>(c);
        marker += {'0', '0', digits[byte >> 4], digits[byte & 0x0F]};
    }
    return marker;
}

std::string readAt(std::ifstream& file, std::streamoff from, std::streamsize count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.seekg(from);
    file.read(bytes.data(), count);
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    file.clear();
    return bytes;
}

bool namesCardpressAsCreator(const std::string& path, std::uintmax_t size) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    const auto length = static_cast<std::streamsize>(size);
    const std::string head = readAt(file, 0, std::min(length, EndWindow));
    if (!head.starts_with("%PDF-"))
        return false;
    const std::streamsize tailLength = std::min(length, EndWindow);
    const std::string tail = readAt(file, length - tailLength, tailLength);
    for (const std::string& marker : {plainCreator(), literalCreator(), hexCreator()})
        if (head.find(marker) != std::string::npos || tail.find(marker) != std::string::npos)
            return true;
    return false;
}

} // namespace

bool mayReplaceWithPdf(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found)
        return true;
    // A link is the user's: the writer's rename would replace it with a file.
    if (error || status.type() != fs::file_type::regular)
        return false;
    // Read-only is the owner's write permission, as the user sets it (the superuser's access
    // ignores it).
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        return false;
    const std::uintmax_t size = fs::file_size(path, error);
    return !error && namesCardpressAsCreator(path, size);
}

} // namespace conversion

} // namespace cardpress
