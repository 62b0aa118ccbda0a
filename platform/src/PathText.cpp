#include "platform/Files.h"

namespace cardpress {

namespace files {

namespace {

// Each pair of separators becomes one, pairs taken left to right without overlap.
std::string collapsePairs(const std::string& text, char sep) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == sep && i + 1 < text.size() && text[i + 1] == sep)
            ++i;
    }
    return result;
}

// A leading run of backslashes marks a network path: it becomes exactly two.
std::string normalizeNetworkPrefix(const std::string& path, char sep) {
    const std::size_t firstOther = path.find_first_not_of(sep, 1);
    const std::string rest = firstOther == std::string::npos ? "" : path.substr(firstOther);
    return std::string(2, sep) + collapsePairs(rest, sep);
}

} // namespace

std::string fileNameOf(const std::string& path, char sep) {
    const std::size_t last = path.rfind(sep);
    return last == std::string::npos ? path : path.substr(last + 1);
}

std::string folderOf(const std::string& path, char sep) {
    const std::size_t last = path.rfind(sep);
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string withoutExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return name;
    return name.substr(0, dot);
}

std::string normalizedPath(const std::string& path, char sep) {
    // Only Windows paths have a network prefix; elsewhere a leading pair collapses too.
    if (sep == '\\' && !path.empty() && path.front() == sep)
        return normalizeNetworkPrefix(path, sep);
    return collapsePairs(path, sep);
}

std::string withTrailingSeparator(const std::string& folder, char sep) {
    if (!folder.empty() && folder.back() == sep)
        return folder;
    return folder + sep;
}

} // namespace files

} // namespace cardpress
