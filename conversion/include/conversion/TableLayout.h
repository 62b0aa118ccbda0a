#pragma once

#include <string>

#include "conversion/ContactFields.h"
#include "conversion/Steps.h"
#include "core/Contact.h"

namespace cardpress {

namespace conversion {

// The header cells (header-cell tags) of every written group: one statement per column,
// written or not.
std::string tableHeaderCells(const FieldFilter& filter, const Steps& steps = {});
// One contact's data cells in the header's order; a cell whose value cannot be read is left
// out of the row.
std::string tableDataCells(const Contact& contact, const FieldFilter& filter,
                           const Steps& steps = {});

} // namespace conversion

} // namespace cardpress
