#pragma once

#include <functional>
#include <memory_resource>
#include <string>

#include "core/clsVCF.h"
#include "render/Steps.h"

namespace cardpress {

class Dialogs;

namespace modVCF {

// Hands each contact of one vCard file, in file order, to `convert`. Reading the file and
// taking each contact are one statement of the calling routine (`readContact`): a file that
// cannot be read, or a contact's photo that cannot be decoded, is reported there and the
// routine goes on (the contact still converts, without the photo). A file that holds no
// contact is named in one message and gives nothing. A contact with a value too long to show
// whole is named in a message too, and converts with the value cut short. The file's bytes are
// read into `fileMemory`.
void forEachContact(const Steps& readContact, cardpress::Dialogs& dialogs,
                    std::pmr::memory_resource& fileMemory, const std::string& path,
                    const std::function<void(const clsVCF&)>& convert);

// The message for a file that holds no contact.
std::string noContactMessage(const std::string& path);

} // namespace modVCF

} // namespace cardpress
