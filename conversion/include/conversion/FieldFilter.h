#pragma once

#include "conversion/ConversionView.h"

namespace cardpress {

namespace conversion {

// The filter boxes as a routine reads them once it begins: which groups of lines to write,
// and whether any box was ticked at all.
struct FieldFilter {
    bool emails = false;
    bool phones = false;
    bool names = false;
    bool addresses = false;
    bool active = false;
};

FieldFilter readFieldFilter(const ConversionView& view);

} // namespace conversion

} // namespace cardpress
