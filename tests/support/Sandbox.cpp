#include "Sandbox.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace cardpress {

namespace fs = std::filesystem;

namespace testing_support {

namespace {
std::string g_root;
std::atomic<int> g_counter{0};
} // namespace

const std::string& sandboxRoot() {
    return g_root;
}

void installSandbox() {
    if (!g_root.empty())
        return;
    // Inside the build tree, never the user's temporary folder.
    fs::create_directories(CARDPRESS_TEST_SANDBOX);
    std::string pattern = std::string(CARDPRESS_TEST_SANDBOX) + "/run-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create the test sandbox");
    g_root = pattern;
    for (const char* sub : {"home", "home/Desktop", "config", "data", "tmp"})
        fs::create_directories(fs::path(g_root) / sub);
    setenv("HOME", (g_root + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (g_root + "/data").c_str(), 1);
    setenv("TMPDIR", (g_root + "/tmp").c_str(), 1);
    // Qt's runtime folder must be the user's alone, or Qt warns about it.
    const fs::path runtime = fs::path(g_root) / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Only the fonts the set-up installs, so pages come out the same on every machine.
    setenv("FONTCONFIG_FILE", CARDPRESS_TEST_FONTCONFIG, 1);
    setenv("CARDPRESS_TESTING", "1", 1);
}

std::string makeTempDir(const std::string& hint) {
    fs::path dir = fs::path(g_root) / "work" / (hint + "-" + std::to_string(++g_counter));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

std::string fixturePath(const std::string& name) {
    return std::string(CARDPRESS_TEST_DATA) + "/" + name;
}

} // namespace testing_support

} // namespace cardpress
