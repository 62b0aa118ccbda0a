#pragma once

#include <string>

#include "conversion/ConversionContext.h"

namespace cardpress {

namespace conversion {

// Every contact of the vCard file gets a PDF of its own, named after the contact.
void convertEachContact(ConversionContext& context, const std::string& sourcePath);

} // namespace conversion

} // namespace cardpress
