#pragma once

#include "conversion/ContactFields.h"
#include "core/Contact.h"

#include <string>
#include <string_view>

namespace cardpress {

namespace conversion {

// The address a value of the kind links to: "mailto:" and the e-mail address, "tel:" and the
// number's digits (with its leading "+"), or the web address itself when it starts with
// "http://" or "https://". Empty when the value holds no such address, so that nothing else
// a card says (a script, a file) ever becomes a link.
std::string linkAddress(LinkKind kind, std::string_view value);

// The field's value as the page writes it: escaped, and each of its values that holds an
// address a link to it, the separators between them outside the links. A value cut short
// (see ShownValueLimit) is written without links: its addresses may be cut too.
std::string valueHtml(const ContactField& field, const Contact& contact);

} // namespace conversion

} // namespace cardpress
