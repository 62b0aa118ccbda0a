/*
 * Wraps vCard lines in a 3.0 envelope, writes them to a file and reads the first contact back
 * through the program's reader.
 */
#include "ContactText.h"

#include "Sandbox.h"
#include "platform/VcfFile.h"

namespace cardpress {

namespace testing_support {

void readContactFile(Contact& record, const std::string& path) {
    readVcfContacts(path).readFirstInto(record);
    if (record.photoFault())
        throw *record.photoFault();
}

Contact contactFromLines(const std::string& lines) {
    const std::string path = makeTempDir("card") + "/card.vcf";
    // Lines are inserted as given, so each must already end in CR LF.
    writeFileBytes(path, "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n");
    Contact contact;
    readContactFile(contact, path);
    return contact;
}

} // namespace testing_support

} // namespace cardpress
