#include "AddressRule.h"

#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

// Line breaks a street still spells out once its value is decoded (2.1 writes "\n" as it
// stands; some writers put "=0D" without declaring quoted-printable) become spaces.
void toAddressLine(std::string& component) {
    for (const std::string_view lineBreak : {"\\n", "=0D"}) {
        if (component.find(lineBreak) != std::string::npos)
            component = replaceAll(component, lineBreak, " ");
    }
    removeCRInPlace(component);
}

void decodeAddressLine(std::string& slot, std::string_view raw, const ValueCoding& coding) {
    decodeValueInto(slot, raw, coding);
    toAddressLine(slot);
}

} // namespace

// The extended address, when it is empty once decoded, leaves the first line to the street.
void fillAddress(std::span<const std::string_view> parts, const ValueCoding& coding,
                 const AddressSlots& slots) {
    const std::size_t count = parts.size();
    if (count >= 3) {
        std::string extended = decodeValue(parts[1], coding);
        if (!extended.empty()) {
            toAddressLine(extended);
            slots.address1 = std::move(extended);
            decodeAddressLine(slots.address2, parts[2], coding);
        } else {
            decodeAddressLine(slots.address1, parts[2], coding);
        }
    }
    if (count >= 4)
        decodeWithoutCRInto(slots.city, parts[3], coding);
    if (count >= 5)
        decodeWithoutCRInto(slots.state, parts[4], coding);
    if (count >= 6)
        decodeWithoutCRInto(slots.postal, parts[5], coding);
    if (count >= 7)
        decodeWithoutCRInto(slots.country, parts[6], coding);
}

} // namespace vcf

} // namespace cardpress
