#pragma once

#include <string_view>

namespace cardpress {

namespace vcf {

// The rule a line's base name (before its parameters, in any letter case) selects.
enum class PropertyKind {
    Version,
    Photo,
    formattedName,
    organization,
    birthday,
    nickname,
    Title,
    Role,
    Email,
    Name,
    Url,
    Note,
    Address,
    Telephone,
    Other
};

// Exact names first; then a name holding EMAIL, URL, ADR or TEL (in that order), with or
// without a group prefix such as item1.
PropertyKind propertyKind(std::string_view base);

} // namespace vcf

} // namespace cardpress
