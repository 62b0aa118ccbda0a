#pragma once

#include <QProcessEnvironment>
#include <string>

namespace cardpress {

namespace testing_support {

// The environment the built program runs in as a user on a machine without a display would
// run it: no display named, settings in <dir>/config and a runtime folder <dir>/runtime of the
// user's own, both made here.
QProcessEnvironment programEnvironment(const std::string& dir);

} // namespace testing_support

} // namespace cardpress
