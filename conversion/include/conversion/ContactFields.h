#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "conversion/ConversionView.h"
#include "conversion/FieldFilter.h"
#include "core/Contact.h"

namespace cardpress {

namespace conversion {

// The groups of a contact's lines, in page order; the photo goes before them all.
enum class FieldGroup { Names, Details, Addresses, Phones, Emails, Web };

// The kind of address a field's values are, which the page makes links of.
enum class LinkKind { None, Email, Phone, Web };

// One labelled line of the list layout, which is also one column of the table layout.
struct ContactField {
    FieldGroup group;
    const char* label;
    std::string (*value)(const Contact& contact);
    LinkKind link = LinkKind::None;
    // The values a list field's value joins; null for a field of one value.
    std::vector<std::string> (*values)(const Contact& contact) = nullptr;
};

// The table's columns and the list's labelled lines: checked against the table itself.
inline constexpr int ContactFieldCount = 28;
// The statements a contact's block runs: the photo line, then one per labelled line.
inline constexpr int BlockStatementCount = 1 + ContactFieldCount;

// The values of a list field (phones, e-mails, web addresses) as one line shows them.
std::string joinListValues(const std::vector<std::string>& values);

// The contact's name as its "Display Name: " line shows it: first name, blank, last name.
std::string displayName(const Contact& contact);

// The lines in page order, "Display Name: " to "Website(s): ".
const std::array<ContactField, ContactFieldCount>& contactFields();

// The most characters a page shows of one value. The page engine needs many times a value's
// size to lay it out, so one enormous field (a runaway note, a file pasted into a name) would
// take the machine's memory and print thousands of pages; past this, the value is cut and ends
// in "…".
inline constexpr std::size_t ShownValueLimit = 100'000;

// The field's value as the page shows it: whole, or its first ShownValueLimit characters
// followed by "…".
std::string shownValue(const ContactField& field, const Contact& contact);

// The labels, without their colon, of the fields whose values the page shows cut short.
std::vector<std::string> shortenedFields(const Contact& contact);

bool isGroupWritten(FieldGroup group, const FieldFilter& filter);
bool isPhotoWritten(const FieldFilter& filter);

// The filter for the next contact (or the table's header): the boxes as they are ticked now,
// with the "active" flag the run started with.
FieldFilter filterForNextContact(const FieldFilter& started, const ConversionView& view);

} // namespace conversion

} // namespace cardpress
