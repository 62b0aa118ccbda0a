/*
 * Holds the table of every field a contact's page can show, each with its group, its label, the
 * function that reads its value and, for phones, e-mails and web addresses, a link kind and often
 * a list of separate values. ContactBlock walks contactFields() in this order and asks
 * isGroupWritten and isPhotoWritten with the run's FieldFilter. shownValue cuts a value at
 * ShownValueLimit, and shortenedFields names the fields that cut would touch. filterForNextContact
 * rereads the boxes for each contact while keeping whether the run began filtered.
 */
#include "conversion/ContactFields.h"

#include "core/Utf8.h"

namespace cardpress {

namespace conversion {

// Appends "; " after every value, then drops the last two bytes: {"a", "b"} gives "a; b; ", then
// "a; b". An empty list gives an empty string, and an empty value still adds its separator.
std::string joinListValues(const std::vector<std::string>& values) {
    std::string joined;
    for (const std::string& value : values)
        joined += value + "; ";
    if (!joined.empty())
        joined.resize(joined.size() - 2);
    return joined;
}

// Without a formatted name, first and last name are joined by a blank, which leaves a single blank
// when both are empty.
std::string displayName(const Contact& contact) {
    if (!contact.formattedName().empty())
        return contact.formattedName();
    return contact.firstName() + " " + contact.lastName();
}

namespace {

using G = FieldGroup;

// The order here is the order of a block's lines, and ContactBlock labels each field's statement
// by its index, so inserting or moving an entry shifts the error labels of every later field.
const auto Fields = std::to_array<ContactField>({
    {G::Names, "Display Name: ", displayName},
    {G::Names, "Last Name: ",
     [](const Contact& c) {
         return c.lastName();
     }},
    {G::Names, "First Name: ",
     [](const Contact& c) {
         return c.firstName();
     }},
    {G::Names, "Nickname: ",
     [](const Contact& c) {
         return c.nickname();
     }},
    {G::Details, "Birthday: ",
     [](const Contact& c) {
         return c.birthday();
     }},
    {G::Details, "Organization: ",
     [](const Contact& c) {
         return c.organization();
     }},
    {G::Details, "Role: ",
     [](const Contact& c) {
         return c.role();
     }},
    {G::Details, "Title: ",
     [](const Contact& c) {
         return c.title();
     }},
    {G::Addresses, "Home Address 1: ",
     [](const Contact& c) {
         return c.homeAddress1();
     }},
    {G::Addresses, "Home Address 2: ",
     [](const Contact& c) {
         return c.homeAddress2();
     }},
    {G::Addresses, "Home State: ",
     [](const Contact& c) {
         return c.homeState();
     }},
    {G::Addresses, "Home City: ",
     [](const Contact& c) {
         return c.homeCity();
     }},
    {G::Addresses, "Home Country: ",
     [](const Contact& c) {
         return c.homeCountry();
     }},
    {G::Addresses, "Home Postal: ",
     [](const Contact& c) {
         return c.homePostal();
     }},
    {G::Addresses, "Business Address 1: ",
     [](const Contact& c) {
         return c.businessAddress1();
     }},
    {G::Addresses, "Business Address 2: ",
     [](const Contact& c) {
         return c.businessAddress2();
     }},
    {G::Addresses, "Business State: ",
     [](const Contact& c) {
         return c.businessState();
     }},
    {G::Addresses, "Business City: ",
     [](const Contact& c) {
         return c.businessCity();
     }},
    {G::Addresses, "Business Country: ",
     [](const Contact& c) {
         return c.businessCountry();
     }},
    {G::Addresses, "Business Postal: ",
     [](const Contact& c) {
         return c.businessPostal();
     }},
    {G::Phones, "Home Phones: ", [](const Contact& c) { return joinListValues(c.homePhones()); },
     LinkKind::Phone,
     [](const Contact& c) {
         return c.homePhones();
     }},
    {G::Phones, "Home Fax: ", [](const Contact& c) { return c.homeFax(); }, LinkKind::Phone},
    {G::Phones, "Business Phones: ",
     [](const Contact& c) { return joinListValues(c.businessPhones()); }, LinkKind::Phone,
     [](const Contact& c) {
         return c.businessPhones();
     }},
    // The record keeps one fax number; it serves both fax lines.
    {G::Phones, "Business Fax: ", [](const Contact& c) { return c.homeFax(); }, LinkKind::Phone},
    {G::Phones, "Mobile No: ", [](const Contact& c) { return c.mobile(); }, LinkKind::Phone},
    {G::Phones, "Pager: ", [](const Contact& c) { return c.pager(); }, LinkKind::Phone},
    {G::Emails, "Email(s): ", [](const Contact& c) { return joinListValues(c.emails()); },
     LinkKind::Email,
     [](const Contact& c) {
         return c.emails();
     }},
    {G::Web, "Website(s): ", [](const Contact& c) { return joinListValues(c.urls()); },
     LinkKind::Web,
     [](const Contact& c) {
         return c.urls();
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
    // Cuts the label at its first colon: "Home Phones: " gives "Home Phones". A label without a
    // colon stays whole, since find returns npos and substr then takes all of it.
    std::string_view label = field.label;
    return std::string(label.substr(0, label.find(':')));
}

} // namespace

std::string shownValue(const ContactField& field, const Contact& contact) {
    return utf8::shortened(field.value(contact), ShownValueLimit);
}

// Checks every field, whatever the filter, and keeps the label name of each value longer than
// ShownValueLimit characters, which a cut point other than npos shows.
std::vector<std::string> shortenedFields(const Contact& contact) {
    std::vector<std::string> labels;
    for (const ContactField& field : Fields) {
        if (utf8::cutPoint(field.value(contact), ShownValueLimit) != std::string::npos)
            labels.push_back(labelName(field));
    }
    return labels;
}

bool isGroupWritten(FieldGroup group, const FieldFilter& filter) {
    // With no box ticked every group is written, Details and Web included. Once any box is ticked,
    // only the ticked groups are written, and Details and Web, which have no box, never are.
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
    return false;
}

bool isPhotoWritten(const FieldFilter& filter) {
    // The photo goes only with the unfiltered block: ticking any box drops it.
    return !filter.active;
}

FieldFilter filterForNextContact(const FieldFilter& started, const ConversionView& view) {
    // The boxes are read again, but active stays as the run began. A run started with no box
    // ticked keeps writing every group, and one started filtered writes no group if every box is
    // then cleared.
    FieldFilter current = readFieldFilter(view);
    current.active = started.active;
    return current;
}

} // namespace conversion

} // namespace cardpress
