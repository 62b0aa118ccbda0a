#pragma once

#include <string>

#include "core/Contact.h"

namespace cardpress {

namespace testing_support {

// Reads a file's first contact into a record as it stands, as the reader does for every contact
// of a file; a photo that could not be decoded passes out as AppError once the contact is read.
void readContactFile(Contact& record, const std::string& path);

// A contact record parsed from vCard lines written to a fresh file (lines joined by CR LF).
Contact contactFromLines(const std::string& lines);

} // namespace testing_support

} // namespace cardpress
