#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Parameters.h"
#include "core/AppError.h"

namespace cardpress {

namespace vcf {

// What decoding one photo's data gave: its bytes, or the fault that stopped it.
struct PhotoOutcome {
    std::string bytes;
    std::optional<AppError> error;
};

// A photo line's value, with the data lines that follow it, read by itself.

// "data:image/png;base64,..." (any letter case).
bool isDataAddress(std::string_view value);
// A web or file address (http:, https:, file:, or any value holding "://"): no data, and
// nothing to fetch.
bool isPhotoAddress(std::string_view value);

// The bytes of a data: address, Base64 or percent-encoded; `declaredKind` gets the kind its
// media type names ("jpg", "png", "gif"), empty for any other.
PhotoOutcome decodeDataAddress(std::string_view value, std::string& declaredKind);
// Base64 data written in the value itself, blanks and line ends left out.
PhotoOutcome decodeInlineData(std::string_view value);

// The kind the parameters name: TYPE or MEDIATYPE of JPEG, PNG, GIF or image/..., or 2.1's bare
// type words; empty when they name none of these.
std::string declaredImageKind(const std::vector<Parameter>& parameters);
// The kind the bytes' own signature shows, empty when they carry none of the three.
std::string_view imageSignatureKind(std::string_view bytes);

} // namespace vcf

} // namespace cardpress
