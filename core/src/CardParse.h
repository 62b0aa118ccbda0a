#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PhotoValue.h"
#include "PropertyKind.h"
#include "ValueDecoding.h"
#include "VcfText.h"
#include "core/AppError.h"
#include "core/CharsetDecoders.h"

namespace cardpress {

namespace vcf {

// One logical line of a contact's text with how its value is written.
struct PropertyLine {
    LineParts parts;
    // What the base name ("TEL", "item1.EMAIL": trimmed, before the first ";") selects.
    PropertyKind kind = PropertyKind::Other;
    // Whether the name is its base alone, without parameters.
    bool bare = false;
    ValueCoding coding;
};

// What parsing one contact's text keeps besides the record's fields.
class CardParse {
public:
    // `charsets` read the sets the card's lines name; a text that is not UTF-8 as a whole has
    // each of its lines decided on its own.
    CardParse(const CharsetDecoders& charsets, bool textIsUtf8)
        : m_charsets(charsets), m_textIsUtf8(textIsUtf8) {}
    // Lines of a card nested in this one (2.1's AGENT) are deeper than 1.
    int depth = 0;
    bool version21 = false;
    // Whether any line was taken by a rule: a text without one holds no contact.
    bool tookProperty = false;

    // Keeps the outcome of a photo decoded from its own line for as long as it may be the last.
    PhotoOutcome& keep(PhotoOutcome outcome);
    // Takes one photo line's outcome and returns the line's kind: the bytes' own kind when they
    // show one, else the kind declared, else "jpg". The bytes of the last line that decoded and
    // the fault of the first that did not are kept.
    std::string takePhoto(PhotoOutcome& outcome, const std::string& declaredKind);

    // The line as UTF-8 text: as it is when it is, or when the whole text is; otherwise read in
    // the character set its CHARSET names, or as Windows-1252 when it names none or one no
    // decoder knows. A photo line (`photo`, told from the line as it stands) stays as it is, its
    // data read as it stands. The view lasts until the next call.
    std::string_view decidedLine(std::string_view line, bool photo);
    // How a line's value is written, a set no decoder knows read as UTF-8 where valid, as before.
    ValueCoding codingOf(const LineParts& parts);
    // The sets lines named that no decoder knows, each once, in the order first named.
    const std::vector<std::string>& unreadableCharsets() const { return m_unreadableCharsets; }

    // The bytes of the last photo line that decoded, null when none did. They are the parse's
    // own, so the record can take them without a copy once the contact is read.
    std::string* lastPhoto() const { return m_lastPhoto; }
    const std::optional<AppError>& fault() const { return m_fault; }

private:
    void noteUnreadable(std::string_view charsetName);

    const CharsetDecoders& m_charsets;
    bool m_textIsUtf8;
    std::string m_decidedLine;
    std::vector<std::string> m_unreadableCharsets;
    PhotoOutcome m_kept, m_keptFailure;
    std::string* m_lastPhoto = nullptr;
    std::optional<AppError> m_fault;
};

} // namespace vcf

} // namespace cardpress
