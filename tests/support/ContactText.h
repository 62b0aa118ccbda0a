#pragma once

#include <string>

#include "core/Contact.h"

namespace cardpress {

namespace testing_support {

// A contact record parsed from vCard lines written to a fresh file (lines joined by CR LF).
Contact contactFromLines(const std::string& lines);

} // namespace testing_support

} // namespace cardpress
