#pragma once

#include "ShapedDocument.h"

#include <string>

namespace cardpress::bench {

// The file fontconfig picks for the family, so both writers embed the very file the lines
// were shaped with. Throws when fontconfig finds none.
FontFile findFontFile(const std::string& family);

} // namespace cardpress::bench
