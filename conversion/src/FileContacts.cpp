/*
 * Reads a vCard file and hands each contact to a callback, telling the user by message boxes about
 * an empty file, about character sets it cannot read, and about fields the page will shorten. The
 * read and each contact's retrieval both run as statement 0 of the caller's Steps. forEachContact
 * returns the file's contact count, or 0 when the read did not finish or found no contact.
 */
#include "conversion/FileContacts.h"

#include <optional>
#include <set>

#include "conversion/ContactFields.h"
#include "core/Utf8.h"
#include "core/VcfContacts.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/VcfFile.h"

namespace cardpress {

namespace conversion {

std::string noContactMessage(const std::string& path) {
    return path + " holds no contact.";
}

namespace {

// A message quotes at most this much of a name or value a card gives.
constexpr std::size_t QuotedCharacters = 200;

void reportShortenedFields(cardpress::Dialogs& dialogs, const std::string& path,
                           const Contact& contact) {
    const std::vector<std::string> labels = shortenedFields(contact);
    // No message when no field was shortened.
    if (labels.empty())
        return;
    std::string names;
    for (const std::string& label : labels)
        names += (names.empty() ? "" : ", ") + label;
    dialogs.messageBox(path + ": the page shows only the first " + std::to_string(ShownValueLimit) +
                           " characters of " + names + ".",
                       cardpress::MsgButtons::Ok, cardpress::MsgIcon::Exclamation);
}

// Each set is named once for the whole file, however many of its contacts name it.
void reportUnreadableCharsets(cardpress::Dialogs& dialogs, const std::string& path,
                              const Contact& contact, std::set<std::string>& reported) {
    for (const std::string& charset : contact.unreadableCharsets()) {
        // insert reports false for a set already named. The set lives for one forEachContact call,
        // so each file reports its sets anew.
        if (!reported.insert(charset).second)
            continue;
        dialogs.messageBox(path + " names the character set " +
                               utf8::shortened(charset, QuotedCharacters) +
                               ", which Cardpress cannot read; its text may show wrong letters.",
                           cardpress::MsgButtons::Ok, cardpress::MsgIcon::Exclamation);
    }
}

} // namespace

std::size_t forEachContact(const Steps& readContact, const cardpress::Services& services,
                           const std::string& path,
                           const std::function<void(const Contact&)>& convert) {
    cardpress::Dialogs& dialogs = services.dialogs;
    std::optional<VcfContacts> contacts;
    // If this step does not finish, contacts stays empty and the function returns 0 without a
    // message.
    readContact.run(0, [&] {
        contacts.emplace(readVcfContacts(path, services.fileMemory, services.charsets));
    });
    if (!contacts)
        return 0;
    if (contacts->empty()) {
        dialogs.messageBox(noContactMessage(path), cardpress::MsgButtons::Ok,
                           cardpress::MsgIcon::Exclamation);
        return 0;
    }
    std::set<std::string> reportedCharsets;
    for (std::size_t index = 0; index < contacts->size(); ++index) {
        Contact contact;
        // Each contact is taken as the same statement 0. A photo fault is thrown inside the step,
        // so it ends the step the same way a read failure does.
        readContact.run(0, [&] {
            contact = contacts->contact(index);
            if (contact.photoFault())
                throw *contact.photoFault();
        });
        reportUnreadableCharsets(dialogs, path, contact, reportedCharsets);
        reportShortenedFields(dialogs, path, contact);
        // The unreadable-charset and shortened-field messages come before the contact is
        // converted.
        convert(contact);
    }
    // This is the number of contacts in the file, not the number converted successfully.
    return contacts->size();
}

} // namespace conversion

} // namespace cardpress
