#include "render/FileContacts.h"

#include <optional>

#include "core/VcfContacts.h"
#include "platform/Dialogs.h"

namespace cardpress {

namespace modVCF {

std::string noContactMessage(const std::string& path) {
    return path + " holds no contact.";
}

void forEachContact(const Steps& readContact, cardpress::Dialogs& dialogs, const std::string& path,
                    const std::function<void(const clsVCF&)>& convert) {
    std::optional<VcfContacts> contacts;
    readContact.run(0, [&] { contacts.emplace(path); });
    if (!contacts)
        return;
    if (contacts->empty()) {
        dialogs.messageBox(noContactMessage(path), cardpress::MsgButtons::Ok,
                           cardpress::MsgIcon::Exclamation);
        return;
    }
    for (std::size_t index = 0; index < contacts->size(); ++index) {
        clsVCF contact;
        readContact.run(0, [&] {
            contact = contacts->contact(index);
            if (contact.PhotoFault())
                throw *contact.PhotoFault();
        });
        convert(contact);
    }
}

} // namespace modVCF

} // namespace cardpress
