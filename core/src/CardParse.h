#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "PhotoExtraction.h"
#include "PropertyKind.h"
#include "ValueDecoding.h"
#include "VcfText.h"
#include "core/AppError.h"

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
    explicit CardParse(std::string_view text) : m_text(text) {}

    // Lines of a card nested in this one (2.1's AGENT) are deeper than 1.
    int depth = 0;
    bool version21 = false;
    // Whether any line was taken by a rule: a text without one holds no contact.
    bool tookProperty = false;

    // The photos of the specified header spellings, cut from this text; made at the first.
    PhotoExtraction& extraction();
    // Keeps the outcome of a photo decoded from its own line for as long as it may be the last.
    PhotoOutcome& keep(PhotoOutcome outcome);
    // Takes one photo line's outcome and returns the line's kind: the bytes' own kind when they
    // show one, else the kind declared, else "jpg". The bytes of the last line that decoded and
    // the fault of the first that did not are kept.
    std::string takePhoto(PhotoOutcome& outcome, const std::string& declaredKind);

    // The bytes of the last photo line that decoded, null when none did. They are the parse's
    // own, so the record can take them without a copy once the contact is read.
    std::string* lastPhoto() const { return m_lastPhoto; }
    const std::optional<AppError>& fault() const { return m_fault; }

private:
    std::string_view m_text;
    std::optional<PhotoExtraction> m_extraction;
    PhotoOutcome m_kept, m_keptFailure;
    std::string* m_lastPhoto = nullptr;
    std::optional<AppError> m_fault;
};

} // namespace vcf

} // namespace cardpress
