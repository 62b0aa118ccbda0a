#include "PropertyKind.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

PropertyKind kindIfNamed(std::string_view upper, std::string_view name, PropertyKind kind) {
    return upper == name ? kind : PropertyKind::Other;
}

// The names a rule takes exactly, told apart by their first letter. The held names written
// alone are among them, so the usual lines need no search for them.
PropertyKind exactKind(std::string_view upper) {
    switch (upper.front()) {
    case 'E':
        return kindIfNamed(upper, "EMAIL", PropertyKind::Email);
    case 'U':
        return kindIfNamed(upper, "URL", PropertyKind::Url);
    case 'A':
        return kindIfNamed(upper, "ADR", PropertyKind::Address);
    case 'V':
        return kindIfNamed(upper, "VERSION", PropertyKind::Version);
    case 'P':
        return kindIfNamed(upper, "PHOTO", PropertyKind::Photo);
    case 'X':
        return kindIfNamed(upper, "X-MS-CARDPICTURE", PropertyKind::Photo);
    case 'F':
        return kindIfNamed(upper, "FN", PropertyKind::formattedName);
    case 'O':
        return kindIfNamed(upper, "ORG", PropertyKind::organization);
    case 'B':
        return kindIfNamed(upper, "BDAY", PropertyKind::birthday);
    case 'T':
        if (upper == "TEL")
            return PropertyKind::Telephone;
        return kindIfNamed(upper, "TITLE", PropertyKind::Title);
    case 'R':
        return kindIfNamed(upper, "ROLE", PropertyKind::Role);
    case 'N':
        if (upper.size() == 1)
            return PropertyKind::Name;
        if (upper == "NOTE")
            return PropertyKind::Note;
        return kindIfNamed(upper, "NICKNAME", PropertyKind::nickname);
    default:
        return PropertyKind::Other;
    }
}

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
    if (upper.empty())
        return PropertyKind::Other;
    if (const PropertyKind kind = exactKind(upper); kind != PropertyKind::Other)
        return kind;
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
