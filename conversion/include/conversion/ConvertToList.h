#pragma once

#include <string>

#include "conversion/ConversionContext.h"

namespace cardpress {

namespace conversion {

// Every contact of every listed file, one block after another, in one contacts.pdf.
void convertToList(ConversionContext& context, const std::string& sourcePath);

} // namespace conversion

} // namespace cardpress
