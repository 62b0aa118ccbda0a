/*
 * Builds the environment for launching the built program as a child process: its settings and
 * runtime folders live under the given folder, and it carries no display settings.
 */
#include "ProgramEnvironment.h"

#include <filesystem>

namespace cardpress {

namespace fs = std::filesystem;

namespace testing_support {

QProcessEnvironment programEnvironment(const std::string& dir) {
    const std::string config = dir + "/config";
    const std::string runtime = dir + "/runtime";
    fs::create_directories(config);
    fs::create_directories(runtime);
    // owner_all alone gives the folder mode 0700, the private runtime folder Qt expects.
    fs::permissions(runtime, fs::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This drops any platform or display inherited from the tests' own process, such as the
    // sandbox's offscreen setting.
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(display);
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
    return environment;
}

} // namespace testing_support

} // namespace cardpress
