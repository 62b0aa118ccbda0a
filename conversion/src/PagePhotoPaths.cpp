#include "conversion/PagePhotoPaths.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <system_error>

namespace cardpress {

namespace conversion {

namespace {

// What files::writeTextFile puts after the photo bytes.
constexpr std::string_view LineEnd = "\r\n";

// Equal hashes are only a hint: the file itself is compared, so no contact ever shows
// another's photo.
bool fileHolds(const std::string& path, const std::string& photo) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) != photo.size() + LineEnd.size() || error)
        return false;
    std::ifstream file(path, std::ios::binary);
    std::string content(photo.size() + LineEnd.size(), '\0');
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    return file && std::string_view(content).substr(0, photo.size()) == photo &&
           content.ends_with(LineEnd);
}

std::size_t hashOf(const std::string& photo) {
    return std::hash<std::string>()(photo);
}

} // namespace

std::string PagePhotoPaths::fileHolding(const std::string& photo,
                                        const std::string& extension) const {
    const auto [first, last] = m_files.equal_range(hashOf(photo));
    for (auto file = first; file != last; ++file)
        if (file->second.ends_with(extension) && fileHolds(file->second, photo))
            return file->second;
    return {};
}

void PagePhotoPaths::remember(const std::string& photo, const std::string& path) {
    m_files.emplace(hashOf(photo), path);
}

} // namespace conversion

} // namespace cardpress
