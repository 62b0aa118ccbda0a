#include "AddressRule.h"

#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

// Line breaks a street still spells out once its value is decoded (2.1 writes "\n" as it
// stands; some writers put "=0D" without declaring quoted-printable) become spaces.
std::string addressLine(std::string_view component) {
    return removeCR(replaceAll(replaceAll(component, "\\n", " "), "=0D", " "));
}

} // namespace

void fillAddress(const std::vector<std::string>& parts, const AddressSlots& slots) {
    const std::size_t count = parts.size();
    if (count >= 3) {
        if (!parts[1].empty()) {
            slots.address1 = addressLine(parts[1]);
            slots.address2 = addressLine(parts[2]);
        } else {
            slots.address1 = addressLine(parts[2]);
        }
    }
    if (count >= 4)
        slots.city = removeCR(parts[3]);
    if (count >= 5)
        slots.state = removeCR(parts[4]);
    if (count >= 6)
        slots.postal = removeCR(parts[5]);
    if (count >= 7)
        slots.country = removeCR(parts[6]);
}

} // namespace vcf

} // namespace cardpress
