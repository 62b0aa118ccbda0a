#include "ContactText.h"

#include "Sandbox.h"

namespace cardpress {

namespace testing_support {

Contact contactFromLines(const std::string& lines) {
    const std::string path = makeTempDir("card") + "/card.vcf";
    writeFileBytes(path, "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n");
    Contact contact;
    contact.readFile(path);
    return contact;
}

} // namespace testing_support

} // namespace cardpress
