#include "WorkFolder.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace cardpress::bench {

namespace fs = std::filesystem;

std::string useOwnWorkFolder(std::string work, const std::string& prefix) {
    if (work.empty())
        work = (fs::temp_directory_path() / (prefix + "-" + std::to_string(getpid()))).string();
    // The private temporary folder and the photo addresses need a whole path.
    work = fs::absolute(work).string();
    fs::create_directories(work + "/tmp");
    fs::create_directories(work + "/config");
    setenv("TMPDIR", (work + "/tmp").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (work + "/config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return work;
}

} // namespace cardpress::bench
