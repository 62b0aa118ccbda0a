#include "AddressRule.h"

#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

// Line breaks a street still spells out once its value is decoded (2.1 writes "\n" as it
// stands; some writers put "=0D" without declaring quoted-printable) become spaces, and its CRs
// go. Each gives less than it takes, so one walk rewrites the text where it stands.
void spelledLineBreaksToSpaces(std::string& component) {
    const std::string_view text = component;
    std::size_t kept = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '\\' && text.substr(pos).starts_with("\\n")) {
            component[kept++] = ' ';
            pos += 1;
        } else if (c == '=' && text.substr(pos).starts_with("=0D")) {
            component[kept++] = ' ';
            pos += 2;
        } else if (c != '\r') {
            component[kept++] = c;
        }
    }
    component.resize(kept);
}

// Most components hold neither, and at most the CR their decoding counted.
void toAddressLine(std::string& component, std::size_t crCount) {
    if (component.find('\\') != std::string::npos || component.find('=') != std::string::npos)
        spelledLineBreaksToSpaces(component);
    else
        removeCRInPlace(component, crCount);
}

void decodeAddressLine(std::string& slot, std::string_view raw, const ValueCoding& coding) {
    toAddressLine(slot, decodeValueInto(slot, raw, coding));
}

} // namespace

// The extended address, when it is empty once decoded, leaves the first line to the street.
void fillAddress(std::span<const std::string_view> parts, const ValueCoding& coding,
                 const AddressSlots& slots) {
    const std::size_t count = parts.size();
    if (count >= 3) {
        const std::size_t crs = decodeValueInto(slots.address1, parts[1], coding);
        if (!slots.address1.empty()) {
            toAddressLine(slots.address1, crs);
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
