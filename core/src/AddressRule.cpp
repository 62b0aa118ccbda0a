#include "AddressRule.h"

#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

// Line breaks a street still spells out once its value is decoded (2.1 writes "\n" as it
// stands; some writers put "=0D" without declaring quoted-printable) become spaces.
std::string addressLine(std::string&& component) {
    for (const std::string_view lineBreak : {"\\n", "=0D"}) {
        if (component.find(lineBreak) != std::string::npos)
            component = replaceAll(component, lineBreak, " ");
    }
    return removeCR(std::move(component));
}

} // namespace

void fillAddress(std::vector<std::string>&& parts, const AddressSlots& slots) {
    const std::size_t count = parts.size();
    if (count >= 3) {
        if (!parts[1].empty()) {
            slots.address1 = addressLine(std::move(parts[1]));
            slots.address2 = addressLine(std::move(parts[2]));
        } else {
            slots.address1 = addressLine(std::move(parts[2]));
        }
    }
    if (count >= 4)
        slots.city = removeCR(std::move(parts[3]));
    if (count >= 5)
        slots.state = removeCR(std::move(parts[4]));
    if (count >= 6)
        slots.postal = removeCR(std::move(parts[5]));
    if (count >= 7)
        slots.country = removeCR(std::move(parts[6]));
}

} // namespace vcf

} // namespace cardpress
