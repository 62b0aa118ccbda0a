#pragma once

#include <string>

#include "conversion/ConversionContext.h"

namespace cardpress {

namespace conversion {

// Makes the PDF writer the default printer, loads the page into the browser control and
// prints it without a dialog.
void convertListedFiles(ConversionContext& context, const std::string& htmlPath);

} // namespace conversion

} // namespace cardpress
