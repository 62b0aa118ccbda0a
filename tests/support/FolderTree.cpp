/*
 * Creates folder and file trees below a root, joining paths with "/", and strips the owner's write
 * bit from a path.
 */
#include "FolderTree.h"

#include "Sandbox.h"

#include <filesystem>

namespace cardpress {

namespace fs = std::filesystem;

namespace testing_support {

std::string under(const std::string& root, const std::string& relative) {
    // Plain concatenation: under("r", "A/x.vcf") gives "r/A/x.vcf", without normalising slashes.
    return root + "/" + relative;
}

void makeFolders(const std::string& root, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        fs::create_directories(under(root, folder));
}

void makeFiles(const std::string& root, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const fs::path path = under(root, file);
        fs::create_directories(path.parent_path());
        // Each file holds its own relative path, so files differ and a test can tell which one was
        // read.
        writeFileBytes(path.string(), file);
    }
}

void makeReadOnly(const std::string& path) {
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
}

} // namespace testing_support

} // namespace cardpress
