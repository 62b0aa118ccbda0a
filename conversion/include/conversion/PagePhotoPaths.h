#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "conversion/NumberedPath.h"

namespace cardpress {

namespace conversion {

// The photo files referenced by the page being built. A photo that several contacts share
// (one picture for a whole company, say) is written once and its file referenced by each, so
// the printer reads and scales it once and the PDF holds it once.
class PagePhotoPaths {
public:
    // A path of its own for a new photo file, as PathClaims hands them out.
    std::string claim(const std::string& path) { return m_paths.claim(path); }
    bool contains(const std::string& path) const { return m_paths.contains(path); }
    bool empty() const { return m_paths.empty(); }

    // The photo file of this page that holds exactly these photo bytes and ends in this
    // extension, or empty.
    std::string fileHolding(const std::string& photo, const std::string& extension) const;
    // The file at `path` now holds these photo bytes.
    void remember(const std::string& photo, const std::string& path);

private:
    PathClaims m_paths;
    // hash of the photo bytes -> a file holding bytes of that hash
    std::unordered_multimap<std::size_t, std::string> m_files;
};

} // namespace conversion

} // namespace cardpress
