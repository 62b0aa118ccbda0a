// Reads any bytes as a vCard file, the way a conversion reads each file of the list: the text
// decodings, the split into cards, the line rules of every contact and its photo. A fault the
// user would see as an error report is fine; a crash, a hang or a sanitizer report is not.

#include "core/AppError.h"
#include "core/Utf8.h"
#include "core/VcfContacts.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The reader takes a path, so the bytes go into a file that lives only in memory: no folder
// is touched, however many inputs are tried.
class MemoryFile {
public:
    MemoryFile() : m_fd(memfd_create("cardpress-fuzz.vcf", 0)) {
        if (m_fd < 0)
            std::abort();
        m_path = "/proc/self/fd/" + std::to_string(m_fd);
    }

    const std::string& hold(const std::uint8_t* data, std::size_t size) {
        if (ftruncate(m_fd, 0) != 0)
            std::abort();
        std::size_t written = 0;
        while (written < size) {
            const ssize_t count =
                pwrite(m_fd, data + written, size - written, static_cast<off_t>(written));
            if (count <= 0)
                std::abort();
            written += static_cast<std::size_t>(count);
        }
        return m_path;
    }

private:
    int m_fd;
    std::string m_path;
};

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
    static MemoryFile file;
    try {
        const cardpress::VcfContacts contacts(file.hold(data, size));
        for (std::size_t index = 0; index < contacts.size(); ++index)
            checkIsText(contacts.contact(index));
    } catch (const cardpress::AppError&) {
        // A read fault: reported to the user, the run goes on.
    }
    return 0;
}
