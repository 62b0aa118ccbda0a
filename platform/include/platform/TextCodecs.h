#pragma once

#include "core/CharsetDecoders.h"

namespace cardpress {

// Decoders for every character set Qt's text converters know by name (with ICU: windows-1251,
// KOI8-R, Shift_JIS, GBK, GB18030, Big5, EUC-KR, the ISO-8859 family, ...). They hold no state,
// so one serves every reader of the program.
const CharsetDecoders& textCodecs();

} // namespace cardpress
