#pragma once

#include <string>

#include "FileBytes.h"

namespace cardpress {

namespace testing_support {

// The folder every test works in: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR and
// TMPDIR point inside it, so no test reaches the user's settings, desktop or temporary folder;
// fonts come from the suites' own font configuration, the same on every machine.
const std::string& sandboxRoot();

// Sets up the sandbox and the environment; called once before any test runs.
void installSandbox();

// A fresh, empty folder inside the sandbox for one test.
std::string makeTempDir(const std::string& hint = "t");

// The path of a fixture under tests/data.
std::string fixturePath(const std::string& name);

} // namespace testing_support

} // namespace cardpress
