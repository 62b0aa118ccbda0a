#pragma once

#include <string>

#include "core/clsVCF.h"
#include "render/ContactFields.h"
#include "render/Steps.h"

namespace cardpress {

namespace modVCF {

// The header cells (header-cell tags) of every written group: one statement per column,
// written or not.
std::string RenderTableHeaderCells(const FieldFilter& filter, const Steps& steps = {});
// One contact's data cells in the header's order; a cell whose value cannot be read is left
// out of the row.
std::string RenderTableDataCells(const clsVCF& contact, const FieldFilter& filter,
                                 const Steps& steps = {});

} // namespace modVCF

} // namespace cardpress
