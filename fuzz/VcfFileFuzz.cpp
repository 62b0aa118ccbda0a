// Reads any bytes as a vCard file, the way a conversion reads each file of the list: the text
// decodings, the split into cards, the line rules of every contact and its photo. A fault the
// user would see as an error report is fine; a crash, a hang or a sanitizer report is not.

#include "core/AppError.h"
#include "core/Utf8.h"
#include "core/VcfContacts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Text inside the program is UTF-8, whichever decoding each line took.
void checkIsText(const cardpress::Contact& contact) {
    for (const std::string* field :
         {&contact.formattedName(), &contact.firstName(), &contact.lastName(),
          &contact.organization(), &contact.title(), &contact.notes(), &contact.homeAddress1(),
          &contact.homeCity(), &contact.mobile()}) {
        if (!cardpress::utf8::isValid(*field))
            std::abort();
    }
    for (const std::string& email : contact.emails()) {
        if (!cardpress::utf8::isValid(email))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const cardpress::VcfContacts contacts(
            "fuzz.vcf", cardpress::FileText::fromString(
                            std::string(reinterpret_cast<const char*>(data), size)));
        for (std::size_t index = 0; index < contacts.size(); ++index)
            checkIsText(contacts.contact(index));
    } catch (const cardpress::AppError&) {
        // A read fault: reported to the user, the run goes on.
    }
    return 0;
}
