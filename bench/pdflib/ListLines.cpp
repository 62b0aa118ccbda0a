/*
 * Reads the contacts through the vCard reader and prints each field as its label followed by the
 * shown value.
 */
#include "ListLines.h"

#include "conversion/ContactFields.h"
#include "platform/VcfFile.h"

namespace cardpress::bench {

std::vector<std::string> contactListLines(const std::string& vcfPath) {
    const VcfContacts contacts = readVcfContacts(vcfPath);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        // The blank line goes before every contact but the first, so none trails the last.
        if (i > 0)
            lines.emplace_back();
        const Contact contact = contacts.contact(i);
        for (const conversion::ContactField& field : conversion::contactFields())
            lines.push_back(field.label + conversion::shownValue(field, contact));
    }
    return lines;
}

} // namespace cardpress::bench
