#pragma once

#include <string>

namespace cardpress {

// Conversions of stored setting texts into what the window's controls take. A text that cannot
// be converted raises AppError: 13 "Type mismatch", or 6 "Overflow" for a number out of range.
namespace SettingValues {

// The words True and False (any letter case) or a number, non-zero being true.
bool toBoolean(const std::string& text);
// A number rounded to a whole one (halves to even) within -32768..32767.
int toInteger16(const std::string& text);
// How a Boolean is stored: "True" or "False".
std::string booleanText(bool value);

} // namespace SettingValues

} // namespace cardpress
