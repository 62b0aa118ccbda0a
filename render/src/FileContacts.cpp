/*
 * Opens one vCard file through the readContact step runner and warns when the file holds no
 * contact. Otherwise it hands each contact, in file order, to the caller's convert callback, first
 * warning about any fields the page shortens. A photo fault is thrown inside the step that reads
 * the contact, so it is raised where the runner handles the read.
 */
#include "render/FileContacts.h"

#include <optional>

#include "core/VcfContacts.h"
#include "platform/Dialogs.h"
#include "render/ContactFields.h"

namespace cardpress {

namespace modVCF {

// Also used for the batch report line, which the tests expect as "<path> holds no contact.".
std::string noContactMessage(const std::string& path) {
    return path + " holds no contact.";
}

namespace {

void reportShortenedFields(cardpress::Dialogs& dialogs, const std::string& path,
                           const clsVCF& contact) {
    const std::vector<std::string> labels = shortenedFields(contact);
    if (labels.empty())
        return;
    std::string names;
    for (const std::string& label : labels)
        names += (names.empty() ? "" : ", ") + label;
    dialogs.messageBox(path + ": the page shows only the first " + std::to_string(ShownValueLimit) +
                           " characters of " + names + ".",
                       cardpress::MsgButtons::Ok, cardpress::MsgIcon::Exclamation);
}

} // namespace

void forEachContact(const Steps& readContact, cardpress::Dialogs& dialogs,
                    std::pmr::memory_resource& fileMemory, const std::string& path,
                    const std::function<void(const clsVCF&)>& convert) {
    std::optional<VcfContacts> contacts;
    // Emplaced inside the step, so if the step does not complete, contacts stays empty and the
    // function returns with no message.
    readContact.run(0, [&] { contacts.emplace(path, fileMemory); });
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
            // Turns a stored photo fault into an exception inside the reading step, so it surfaces
            // with the other read errors of that step.
            if (contact.PhotoFault())
                throw *contact.PhotoFault();
        });
        reportShortenedFields(dialogs, path, contact);
        convert(contact);
    }
}

} // namespace modVCF

} // namespace cardpress
