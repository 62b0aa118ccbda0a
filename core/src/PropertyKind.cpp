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

// Base names are a few letters long: a plain walk finds a held name sooner than a library
// search sets out.
bool holds(std::string_view text, std::string_view part) {
    for (std::size_t pos = 0; pos + part.size() <= text.size(); ++pos) {
        if (text[pos] == part.front() && text.substr(pos, part.size()) == part)
            return true;
    }
    return false;
}

PropertyKind kindOfUpper(std::string_view upper) {
    for (const auto& [name, kind] : ExactNames) {
        if (upper.size() == name.size() && upper.front() == name.front() && upper == name)
            return kind;
    }
    for (const auto& [name, kind] : HeldNames) {
        if (holds(upper, name))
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
