#include "render/NumberedPath.h"

namespace cardpress {

namespace modVCF {

std::string numberedPath(const std::string& path, int number, char sep) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    const std::size_t lastSep = path.rfind(sep);
    const std::size_t nameStart = lastSep == std::string::npos ? 0 : lastSep + 1;
    const std::size_t dot = path.rfind('.');
    // A dot that starts the name (".vcf") is part of the name, not an extension.
    if (dot == std::string::npos || dot <= nameStart)
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

std::string firstFreePath(const std::string& path,
                          const std::function<bool(const std::string&)>& isTaken, char sep) {
    if (!isTaken(path))
        return path;
    for (int number = 2;; ++number) {
        std::string candidate = numberedPath(path, number, sep);
        if (!isTaken(candidate))
            return candidate;
    }
}

} // namespace modVCF

} // namespace cardpress
