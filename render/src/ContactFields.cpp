/*
 * Describes every contact field once, as a table of group, label and a function that reads the
 * value from a clsVCF. The table's order is the order in which fields are shown. The static_assert
 * ties its length to ContactFieldCount, so a field added to one but not the other does not
 * compile. The functions around the table answer what renderers need: a contact's display name,
 * which groups and whether the photo a filter writes, and which values are cut for exceeding
 * ShownValueLimit.
 */
#include "render/ContactFields.h"

#include "core/Utf8.h"

namespace cardpress {

namespace modVCF {

std::string JoinListValues(const std::vector<std::string>& values) {
    std::string joined;
    for (const std::string& value : values)
        joined += value + "; ";
    // Drops the last "; ": {"a","b"} first gives "a; b; " and then "a; b". No values give "".
    if (!joined.empty())
        joined.resize(joined.size() - 2);
    return joined;
}

std::string displayName(const clsVCF& contact) {
    if (!contact.FormattedName().empty())
        return contact.FormattedName();
    // Without a formatted name, first and last name are joined by a space; when both are empty the
    // result is a single space.
    return contact.FirstName() + " " + contact.LastName();
}

namespace {

using G = FieldGroup;

const auto Fields = std::to_array<ContactField>({
    {G::Names, "Display Name: ", displayName},
    {G::Names, "Last Name: ",
     [](const clsVCF& c) {
         return c.LastName();
     }},
    {G::Names, "First Name: ",
     [](const clsVCF& c) {
         return c.FirstName();
     }},
    {G::Names, "Nickname: ",
     [](const clsVCF& c) {
         return c.Nickname();
     }},
    {G::Details, "Birthday: ",
     [](const clsVCF& c) {
         return c.Birthday();
     }},
    {G::Details, "Organization: ",
     [](const clsVCF& c) {
         return c.Organization();
     }},
    {G::Details, "Role: ",
     [](const clsVCF& c) {
         return c.Role();
     }},
    {G::Details, "Title: ",
     [](const clsVCF& c) {
         return c.Title();
     }},
    {G::Addresses, "Home Address 1: ",
     [](const clsVCF& c) {
         return c.HomeAddress1();
     }},
    {G::Addresses, "Home Address 2: ",
     [](const clsVCF& c) {
         return c.HomeAddress2();
     }},
    {G::Addresses, "Home State: ",
     [](const clsVCF& c) {
         return c.HomeState();
     }},
    {G::Addresses, "Home City: ",
     [](const clsVCF& c) {
         return c.HomeCity();
     }},
    {G::Addresses, "Home Country: ",
     [](const clsVCF& c) {
         return c.HomeCountry();
     }},
    {G::Addresses, "Home Postal: ",
     [](const clsVCF& c) {
         return c.HomePostal();
     }},
    {G::Addresses, "Business Address 1: ",
     [](const clsVCF& c) {
         return c.BusinessAddress1();
     }},
    {G::Addresses, "Business Address 2: ",
     [](const clsVCF& c) {
         return c.BusinessAddress2();
     }},
    {G::Addresses, "Business State: ",
     [](const clsVCF& c) {
         return c.BusinessState();
     }},
    {G::Addresses, "Business City: ",
     [](const clsVCF& c) {
         return c.BusinessCity();
     }},
    {G::Addresses, "Business Country: ",
     [](const clsVCF& c) {
         return c.BusinessCountry();
     }},
    {G::Addresses, "Business Postal: ",
     [](const clsVCF& c) {
         return c.BusinessPostal();
     }},
    {G::Phones, "Home Phones: ",
     [](const clsVCF& c) {
         return JoinListValues(c.HomePhones());
     }},
    {G::Phones, "Home Fax: ",
     [](const clsVCF& c) {
         return c.HomeFax();
     }},
    {G::Phones, "Business Phones: ",
     [](const clsVCF& c) {
         return JoinListValues(c.BusinessPhones());
     }},
    // The record keeps one fax number; it serves both fax lines.
    {G::Phones, "Business Fax: ",
     [](const clsVCF& c) {
         return c.HomeFax();
     }},
    {G::Phones, "Mobile No: ",
     [](const clsVCF& c) {
         return c.Mobile();
     }},
    {G::Phones, "Pager: ",
     [](const clsVCF& c) {
         return c.Pager();
     }},
    {G::Emails, "Email(s): ",
     [](const clsVCF& c) {
         return JoinListValues(c.Emails());
     }},
    {G::Web, "Website(s): ",
     [](const clsVCF& c) {
         return JoinListValues(c.Urls());
     }},
});
static_assert(Fields.size() == ContactFieldCount, "every field of the table has its line");

} // namespace

const std::array<ContactField, ContactFieldCount>& contactFields() {
    return Fields;
}

namespace {

// Bytes taken by the first `limit` characters of the text, or npos when it has no more than that.
std::string labelName(const ContactField& field) {
    // The label up to its colon: "Home Phones: " gives "Home Phones". A label with no colon is
    // kept whole.
    std::string_view label = field.label;
    return std::string(label.substr(0, label.find(':')));
}

} // namespace

std::string shownValue(const ContactField& field, const clsVCF& contact) {
    return utf8::shortened(field.value(contact), ShownValueLimit);
}

std::vector<std::string> shortenedFields(const clsVCF& contact) {
    std::vector<std::string> labels;
    for (const ContactField& field : Fields) {
        // npos from cutPoint means the value fits within the limit. Any other position means
        // shownValue will shorten it, so the field's label is listed.
        if (utf8::cutPoint(field.value(contact), ShownValueLimit) != std::string::npos)
            labels.push_back(labelName(field));
    }
    return labels;
}

bool isGroupWritten(FieldGroup group, const FieldFilter& filter) {
    // An inactive filter writes every group, Details and Web included. An active filter writes
    // only the groups whose box is set, and never Details or Web.
    if (!filter.active)
        return true;
    switch (group) {
    case FieldGroup::Names:
        return filter.names;
    case FieldGroup::Addresses:
        return filter.addresses;
    case FieldGroup::Phones:
        return filter.phones;
    case FieldGroup::Emails:
        return filter.emails;
    case FieldGroup::Details:
    case FieldGroup::Web:
        return false;
    }
    // Reached only for a value outside the listed groups.
    return false;
}

bool isPhotoWritten(const FieldFilter& filter) {
    // The photo belongs to no group, so it is written only when no filter is active.
    return !filter.active;
}

FieldFilter filterForNextContact(const FieldFilter& started, const ConversionView& view) {
    // The boxes are read again for each contact, so a change made during a run applies to the
    // contacts that follow. Whether the filter is active stays as it was when the run started.
    FieldFilter current = ReadFieldFilter(view);
    current.active = started.active;
    return current;
}

} // namespace modVCF

} // namespace cardpress
