#pragma once

#include <map>
#include <string>

#include "core/Contact.h"

namespace cardpress {

namespace testing_support {

// Every non-empty field of a contact record by its property name, list elements as
// "Emails[0]", "Emails[1]", ...; comparing two of these compares whole records.
using RecordFields = std::map<std::string, std::string>;

RecordFields recordFields(const Contact& record);

} // namespace testing_support

} // namespace cardpress
