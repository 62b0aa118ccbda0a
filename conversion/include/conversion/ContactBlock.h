#pragma once

#include <string>

#include "conversion/FieldFilter.h"
#include "conversion/Steps.h"
#include "core/Contact.h"

namespace cardpress {

namespace conversion {

// A contact's block of the list layout: the photo line, then one labelled line per field of
// the groups the filter writes.
std::string contactBlock(const Contact& contact, const FieldFilter& filter,
                         const std::string& photoPath);
// The same block with every line a statement of the calling routine: a line whose value
// cannot be read is reported and left out.
std::string contactBlock(const Contact& contact, const FieldFilter& filter,
                         const std::string& photoPath, const Steps& steps);

} // namespace conversion

} // namespace cardpress
