#pragma once

#include <string>
#include <string_view>

namespace cardpress {

namespace base64 {

// Decodes the Base64 text of a contact photo into raw bytes (one char per byte).
// Throws AppError 1 "Bad Base64 string." or 2 "Bad character In Base64 string.",
// source "Base64Decode"; a group of four "=" throws 3 "Bad Base64 padding.".
std::string decodeBase64(std::string_view text);

} // namespace base64

} // namespace cardpress
