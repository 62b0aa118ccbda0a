#include "core/Contact.h"

#include <array>
#include <span>

#include "AddressRule.h"
#include "CardParse.h"
#include "LogicalLines.h"
#include "Parameters.h"
#include "PhotoValue.h"
#include "TelephoneRule.h"
#include "ValueDecoding.h"
#include "VcfText.h"
#include "core/TextDecoding.h"

namespace cardpress {

namespace {

// The oldest exports' photo headers (in any letter case) declare no kind: their photos are JPEG,
// but for this spelling in capitals, which means GIF.
constexpr std::array<std::string_view, 5> LegacyPhotoHeaders = {
    "PHOTO", "PHOTO;VALUE=URL;TYPE=GIF", "PHOTO;TYPE=JPEG;ENCODING=BASE64",
    "PHOTO;ENCODING=B;TYPE=JPEG", "X-MS-CARDPICTURE;TYPE=JPEG;ENCODING=BASE64"};

constexpr std::string_view GifHeader = "PHOTO;VALUE=URL;TYPE=GIF";

bool isLegacyPhotoHeader(std::string_view name) {
    for (const std::string_view header : LegacyPhotoHeaders) {
        if (vcf::equalsNoCase(name, header))
            return true;
    }
    return false;
}

// The kind a photo header declares, empty when it declares none.
std::string declaredPhotoKind(std::string_view header) {
    if (isLegacyPhotoHeader(header))
        return header == GifHeader ? "gif" : "jpg";
    return vcf::declaredImageKind(vcf::parametersOf(header));
}

std::string_view trimBlanksAndLineEnds(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A new entry of a list field. Cards list a few numbers or addresses of a kind: room for those
// is made at the first instead of by growing one at a time.
std::string& newEntry(std::vector<std::string>& list) {
    constexpr std::size_t UsualEntries = 4;
    if (list.capacity() == 0)
        list.reserve(UsualEntries);
    return list.emplace_back();
}

// ORG with parameters keeps its first component only.
void decodeFirstComponentInto(std::string& field, const vcf::PropertyLine& line) {
    std::array<std::string_view, 1> parts;
    vcf::splitComponents(vcf::trimSpaces(line.parts.value), line.coding, parts);
    vcf::decodeCleanInto(field, parts[0], line.coding);
}

} // namespace

bool Contact::parseContactText(std::string_view text, const CharsetDecoders& charsets,
                               bool textIsUtf8) {
    m_emails.clear();
    m_urls.clear();
    m_businessPhones.clear();
    m_homePhones.clear();
    m_cardHasN = false;
    m_photoFault.reset();

    vcf::CardParse parse(charsets, textIsUtf8);
    vcf::LogicalLines lines(text);
    while (const std::optional<std::string_view> line = lines.next())
        parseLine(*line, lines, parse);

    // An undecodable photo is kept for the caller to report only now, so no field after it is
    // lost.
    if (std::string* photo = parse.lastPhoto())
        m_photo = std::move(*photo);
    m_photoFault = parse.fault();
    m_unreadableCharsets = parse.unreadableCharsets();
    // The name as written is the first name of a card that gives no name by its parts.
    if (!m_cardHasN && !m_formattedName.empty())
        m_firstName = m_formattedName;
    return parse.tookProperty;
}

void Contact::parseLine(std::string_view text, vcf::LogicalLines& lines, vcf::CardParse& parse) {
    if (vcf::isCardMarker(text, "BEGIN:VCARD")) {
        ++parse.depth;
        return;
    }
    if (vcf::isCardMarker(text, "END:VCARD")) {
        parse.depth = parse.depth > 0 ? parse.depth - 1 : 0;
        return;
    }
    // A card nested in this one (2.1's AGENT) describes someone else.
    if (parse.depth > 1)
        return;
    std::optional<vcf::LineParts> parts = vcf::splitLine(text);
    if (!parts)
        return;
    // Whether the line is a photo's is told before it is decided, so its data is never converted.
    vcf::PropertyKind kind = vcf::propertyKind(vcf::trimSpaces(parts->nameBeforeParameters));
    const std::string_view decided = parse.decidedLine(text, kind == vcf::PropertyKind::Photo);
    if (decided.data() != text.data()) {
        parts = vcf::splitLine(decided);
        kind = vcf::propertyKind(vcf::trimSpaces(parts->nameBeforeParameters));
    }
    const std::string_view name = vcf::trimSpaces(parts->name);
    if (name.empty())
        return;
    const std::string_view base = vcf::trimSpaces(parts->nameBeforeParameters);
    const vcf::PropertyLine line{.parts = *parts,
                                 .kind = kind,
                                 .bare = name.size() == base.size(),
                                 .coding = parse.codingOf(*parts)};
    if (line.kind == vcf::PropertyKind::Version) {
        parse.version21 = vcf::clean(parts->value) == "2.1";
        return;
    }
    if (line.kind == vcf::PropertyKind::Photo) {
        // Photo data is Base64 text, read as it stands with the data lines after it.
        applyPhoto(lines.withDataLines(text), parse);
        parse.tookProperty = true;
        return;
    }
    if (applyTextProperty(line) || applyProperty(line))
        parse.tookProperty = true;
}

// A photo line in any form, with the data lines that follow it. A data: address is decoded and
// a web or file address is no data; any other value is Base64 data.
void Contact::applyPhoto(std::string_view text, vcf::CardParse& parse) {
    const std::optional<vcf::LineParts> parts = vcf::splitLine(text);
    const std::string_view value = trimBlanksAndLineEnds(parts->value);
    std::string declaredKind;
    vcf::PhotoOutcome* outcome = nullptr;
    if (vcf::isDataAddress(value)) {
        outcome = &parse.keep(vcf::decodeDataAddress(value, declaredKind));
    } else if (!value.empty() && !vcf::isPhotoAddress(value)) {
        outcome = &parse.keep(vcf::decodeInlineData(value));
        declaredKind = declaredPhotoKind(parts->name);
    }
    if (outcome)
        m_photoExtension = parse.takePhoto(*outcome, declaredKind);
}

// Single texts taken with or without parameters. ORG written bare keeps its whole value, ";"
// included; with parameters it is taken in applyProperty.
bool Contact::applyTextProperty(const vcf::PropertyLine& line) {
    std::string* field = nullptr;
    switch (line.kind) {
    case vcf::PropertyKind::formattedName:
        field = &m_formattedName;
        break;
    case vcf::PropertyKind::organization:
        if (!line.bare)
            return false;
        field = &m_organization;
        break;
    case vcf::PropertyKind::birthday:
        field = &m_birthday;
        break;
    case vcf::PropertyKind::nickname:
        field = &m_nickname;
        break;
    case vcf::PropertyKind::Title:
        field = &m_title;
        break;
    case vcf::PropertyKind::Role:
        field = &m_role;
        break;
    default:
        return false;
    }
    vcf::decodeCleanInto(*field, line.parts.value, line.coding);
    return true;
}

// Properties recognised by their base name, with or without parameters or a group prefix
// such as item1.
bool Contact::applyProperty(const vcf::PropertyLine& line) {
    switch (line.kind) {
    case vcf::PropertyKind::Email:
        vcf::decodeCleanInto(newEntry(m_emails), line.parts.value, line.coding);
        break;
    case vcf::PropertyKind::Name:
        applyNames(line);
        break;
    case vcf::PropertyKind::organization:
        decodeFirstComponentInto(m_organization, line);
        break;
    case vcf::PropertyKind::Url:
        vcf::decodeWithoutCRInto(newEntry(m_urls), line.parts.value, line.coding);
        break;
    case vcf::PropertyKind::Note:
        vcf::decodeWithoutCRInto(m_notes, line.parts.value, line.coding);
        vcf::trimSpacesInPlace(m_notes);
        break;
    case vcf::PropertyKind::Address:
        applyAddress(line);
        break;
    case vcf::PropertyKind::Telephone:
        applyTelephone(line);
        break;
    default:
        return false;
    }
    return true;
}

// Middle names, prefixes and suffixes are not kept. A card with N takes both names from it,
// the given name empty when N has none.
void Contact::applyNames(const vcf::PropertyLine& line) {
    std::array<std::string_view, 2> parts;
    const std::size_t count =
        vcf::splitComponents(vcf::trimSpaces(line.parts.value), line.coding, parts);
    vcf::decodeCleanInto(m_lastName, parts[0], line.coding);
    vcf::decodeCleanInto(m_firstName, count < 2 ? std::string_view() : parts[1], line.coding);
    m_cardHasN = true;
}

void Contact::applyAddress(const vcf::PropertyLine& line) {
    // Components beyond the country are not used.
    std::array<std::string_view, 7> parts;
    const std::size_t count =
        vcf::splitComponents(vcf::trimSpaces(line.parts.value), line.coding, parts);
    const std::span<const std::string_view> given(parts.data(), count);
    if (vcf::containsNoCase(line.parts.name, "WORK")) {
        vcf::fillAddress(given, line.coding,
                         {m_businessAddress1, m_businessAddress2, m_businessCity, m_businessState,
                          m_businessPostal, m_businessCountry});
    } else {
        vcf::fillAddress(
            given, line.coding,
            {m_homeAddress1, m_homeAddress2, m_homeCity, m_homeState, m_homePostal, m_homeCountry});
    }
}

// A tel: address gives the number after "tel:".
void Contact::applyTelephone(const vcf::PropertyLine& line) {
    std::string* number = nullptr;
    switch (vcf::classifyTelephone(line.parts.name)) {
    case vcf::TelephoneKind::Fax:
        number = &m_homeFax;
        break;
    case vcf::TelephoneKind::Mobile:
        number = &m_mobile;
        break;
    case vcf::TelephoneKind::Pager:
        number = &m_pager;
        break;
    case vcf::TelephoneKind::Business:
        number = &newEntry(m_businessPhones);
        break;
    case vcf::TelephoneKind::Home:
        number = &newEntry(m_homePhones);
        break;
    }
    const std::string_view value = line.parts.value;
    vcf::decodeWithoutCRInto(
        *number, vcf::startsWithNoCase(value, "TEL:") ? value.substr(4) : value, line.coding);
}

} // namespace cardpress
