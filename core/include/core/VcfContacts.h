#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CharsetDecoders.h"
#include "core/Contact.h"
#include "core/FileText.h"

namespace cardpress {

// The contacts of one vCard file, in file order: one per card (BEGIN:VCARD ... END:VCARD). A
// file without cards is one contact when a rule takes any of its lines, and so is the text
// outside the cards of a file that has them; a file holding neither holds no contact. Each
// contact is parsed when it is asked for, so a file of many cards is held once, as its text.
class VcfContacts {
public:
    VcfContacts() = default;
    // The contacts of a file's text, read by the caller (platform's readVcfFile); `path` names
    // the file in the records and in faults. An empty text holds no contact. `charsets` read the
    // character sets the cards name beyond the reader's own.
    VcfContacts(std::string path, FileText text,
                const CharsetDecoders& charsets = builtInCharsets());

    // The fault a file too large for memory gives, reading or parsing it.
    static AppError outOfMemory(const std::string& path);

    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // The first contact into a record as it stands, which keeps the single-valued fields the
    // contact does not set; a file without a contact leaves the record with its name and empty
    // lists. A photo that could not be decoded is left in the record's photoFault.
    void readFirstInto(Contact& record) const;

    // The record of one contact, its fileName the file's path. A photo that could not be
    // decoded is left in the record's photoFault.
    Contact contact(std::size_t index) const;

private:
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    // Parses the contact into a record as it stands (the record keeps the single-valued
    // fields the contact does not set).
    void parseInto(std::size_t index, Contact& record) const;
    std::string_view contactText(std::size_t index) const;
    std::string_view outsideText() const;

    std::string m_path;
    const CharsetDecoders* m_charsets = &builtInCharsets();
    FileText m_text;
    std::vector<Span> m_cards;
    // The text outside every card when it holds a contact (all of the file without cards),
    // and its place among the cards.
    std::string m_outside;
    std::optional<std::size_t> m_outsideAt;
    bool m_outsideIsWholeText = false;
};

} // namespace cardpress
