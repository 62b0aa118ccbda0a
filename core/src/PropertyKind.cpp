#include "PropertyKind.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

constexpr std::array<std::pair<std::string_view, PropertyKind>, 11> ExactNames = {{
    {"VERSION", PropertyKind::Version},
    {"PHOTO", PropertyKind::Photo},
    {"X-MS-CARDPICTURE", PropertyKind::Photo},
    {"FN", PropertyKind::FormattedName},
    {"ORG", PropertyKind::Organization},
    {"BDAY", PropertyKind::Birthday},
    {"NICKNAME", PropertyKind::Nickname},
    {"TITLE", PropertyKind::Title},
    {"ROLE", PropertyKind::Role},
    {"N", PropertyKind::Name},
    {"NOTE", PropertyKind::Note},
}};

constexpr std::array<std::pair<std::string_view, PropertyKind>, 4> HeldNames = {{
    {"EMAIL", PropertyKind::Email},
    {"URL", PropertyKind::Url},
    {"ADR", PropertyKind::Address},
    {"TEL", PropertyKind::Telephone},
}};

PropertyKind kindOfUpper(std::string_view upper) {
    for (const auto& [name, kind] : ExactNames) {
        if (upper == name)
            return kind;
    }
    for (const auto& [name, kind] : HeldNames) {
        if (upper.find(name) != std::string_view::npos)
            return kind;
    }
    return PropertyKind::Other;
}

} // namespace

// Every line has a base name, so the usual short ones are put in capitals on the stack.
PropertyKind propertyKind(std::string_view base) {
    std::array<char, 32> buffer{};
    if (base.size() > buffer.size())
        return kindOfUpper(upperAscii(base));
    std::transform(base.begin(), base.end(), buffer.begin(), upperChar);
    return kindOfUpper(std::string_view(buffer.data(), base.size()));
}

} // namespace vcf

} // namespace cardpress
