#pragma once

#include <string>

#include "conversion/ConversionContext.h"

namespace cardpress {

namespace conversion {

// Every contact of every listed file, one row each, in one table in contacts.pdf.
void convertToTable(ConversionContext& context, const std::string& sourcePath);

} // namespace conversion

} // namespace cardpress
