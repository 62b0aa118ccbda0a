#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "conversion/Steps.h"
#include "core/Contact.h"

namespace cardpress {

struct Services;

namespace conversion {

// Hands each contact of one vCard file, in file order, to `convert`. Reading the file and
// taking each contact are one statement of the calling routine (`readContact`): a file that
// cannot be read, or a contact's photo that cannot be decoded, is reported there and the
// routine goes on (the contact still converts, without the photo). A file that holds no
// contact is named in one message and gives nothing. A contact with a value too long to show
// whole is named in a message too, and converts with the value cut short, and so, once per
// file, is a character set its lines name that no decoder knows. Returns how many contacts
// were handed over.
std::size_t forEachContact(const Steps& readContact, const cardpress::Services& services,
                           const std::string& path,
                           const std::function<void(const Contact&)>& convert);

// The message for a file that holds no contact.
std::string noContactMessage(const std::string& path);

} // namespace conversion

} // namespace cardpress
