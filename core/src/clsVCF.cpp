#include "core/clsVCF.h"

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
#include "core/VcfContacts.h"

namespace cardpress {

namespace {

// These spellings (in any letter case) have their data cut from the card's text from the
// first place the header occurs, as the oldest exports need.
constexpr std::array<std::string_view, 5> SpecifiedPhotoHeaders = {
    "PHOTO", "PHOTO;VALUE=URL;TYPE=GIF", "PHOTO;TYPE=JPEG;ENCODING=BASE64",
    "PHOTO;ENCODING=B;TYPE=JPEG", "X-MS-CARDPICTURE;TYPE=JPEG;ENCODING=BASE64"};

constexpr std::string_view GifHeader = "PHOTO;VALUE=URL;TYPE=GIF";

bool isSpecifiedPhotoHeader(std::string_view name) {
    for (const std::string_view header : SpecifiedPhotoHeaders) {
        if (vcf::equalsNoCase(name, header))
            return true;
    }
    return false;
}

std::string_view trimBlanksAndLineEnds(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Only a name that holds a Q can declare quoted-printable, so only such a name is walked.
vcf::ValueCoding codingOf(const vcf::LineParts& parts, bool version21) {
    vcf::ValueCoding coding;
    coding.version21 = version21;
    if (parts.nameHoldsQ) {
        const vcf::DeclaredCoding declared = vcf::declaredCoding(parts.name);
        coding.quotedPrintable = declared.quotedPrintable;
        coding.charset = TextDecoding::charsetNamed(declared.charset);
    }
    return coding;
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
    vcf::splitComponents(vcf::trimSpaces(line.parts.value()), line.coding, parts);
    vcf::decodeCleanInto(field, parts[0], line.coding);
}

} // namespace

void clsVCF::setFilename(const std::string& path) {
    m_filename = path;
    ParseVcf();
    if (m_photoFault)
        throw *m_photoFault;
}

void clsVCF::ParseVcf() {
    const VcfContacts contacts(m_filename);
    if (contacts.empty())
        parseContactText({});
    else
        contacts.parseInto(0, *this);
}

bool clsVCF::parseContactText(std::string_view text) {
    m_emails.clear();
    m_urls.clear();
    m_businessPhones.clear();
    m_homePhones.clear();
    m_namesFromN = false;
    m_photoFault.reset();

    vcf::CardParse parse(text);
    vcf::LogicalLines lines(text);
    while (const std::optional<std::string_view> line = lines.next())
        parseLine(*line, parse);

    // An undecodable photo is kept for the caller to report only now, so no field after it is
    // lost.
    if (std::string* photo = parse.lastPhoto())
        m_photo = std::move(*photo);
    m_photoFault = parse.fault();
    return parse.tookProperty;
}

void clsVCF::parseLine(std::string_view text, vcf::CardParse& parse) {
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
    const std::optional<vcf::LineParts> parts = vcf::splitLine(text);
    if (!parts)
        return;
    const std::string_view name = vcf::trimSpaces(parts->name);
    if (name.empty())
        return;
    const std::string_view base = vcf::trimSpaces(parts->nameBeforeParameters);
    const vcf::PropertyLine line{.parts = *parts,
                                 .kind = vcf::propertyKind(base),
                                 .bare = name.size() == base.size(),
                                 .coding = codingOf(*parts, parse.version21)};
    if (line.kind == vcf::PropertyKind::Version) {
        parse.version21 = vcf::clean(parts->value()) == "2.1";
        return;
    }
    if (applyPhoto(line, parse) || applyTextProperty(line) || applyProperty(line))
        parse.tookProperty = true;
}

// Photo lines in any form. A data: address is decoded and a web or file address is no data;
// otherwise the specified spellings have their data cut from the card's text and every other
// spelling has it in its own value.
bool clsVCF::applyPhoto(const vcf::PropertyLine& line, vcf::CardParse& parse) {
    // Every specified spelling has one of these base names too.
    if (line.kind != vcf::PropertyKind::Photo)
        return false;
    const std::string_view header = line.parts.name;
    const bool specified = isSpecifiedPhotoHeader(header);
    const std::string_view value = trimBlanksAndLineEnds(line.parts.afterName);
    std::string declaredKind;
    vcf::PhotoOutcome* outcome = nullptr;
    if (vcf::isDataAddress(value)) {
        outcome = &parse.keep(vcf::decodeDataAddress(value, declaredKind));
    } else if (vcf::isPhotoAddress(value)) {
        return true;
    } else if (specified) {
        outcome = parse.extraction().extract(header);
        declaredKind = header == GifHeader ? "gif" : "jpg";
    } else if (!value.empty()) {
        outcome = &parse.keep(vcf::decodeInlineData(value));
        declaredKind = vcf::declaredImageKind(vcf::parametersOf(header));
    }
    if (outcome)
        m_photoExtension = parse.takePhoto(*outcome, declaredKind);
    return true;
}

// Single texts taken with or without parameters. ORG written bare keeps its whole value, ";"
// included; with parameters it is taken in applyProperty.
bool clsVCF::applyTextProperty(const vcf::PropertyLine& line) {
    std::string* field = nullptr;
    switch (line.kind) {
    case vcf::PropertyKind::FormattedName:
        if (m_namesFromN)
            return true;
        field = &m_firstName;
        break;
    case vcf::PropertyKind::Organization:
        if (!line.bare)
            return false;
        field = &m_organization;
        break;
    case vcf::PropertyKind::Birthday:
        field = &m_birthday;
        break;
    case vcf::PropertyKind::Nickname:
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
    vcf::decodeCleanInto(*field, line.parts.value(), line.coding);
    return true;
}

// Properties recognised by their base name, with or without parameters or a group prefix
// such as item1.
bool clsVCF::applyProperty(const vcf::PropertyLine& line) {
    switch (line.kind) {
    case vcf::PropertyKind::Email:
        vcf::decodeCleanInto(newEntry(m_emails), line.parts.value(), line.coding);
        break;
    case vcf::PropertyKind::Name:
        applyNames(line);
        break;
    case vcf::PropertyKind::Organization:
        decodeFirstComponentInto(m_organization, line);
        break;
    case vcf::PropertyKind::Url:
        vcf::decodeWithoutCRInto(newEntry(m_urls), line.parts.afterName, line.coding);
        break;
    case vcf::PropertyKind::Note:
        vcf::decodeWithoutCRInto(m_notes, line.parts.afterName, line.coding);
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

// Middle names, prefixes and suffixes are not kept. A given name left empty sets nothing, so
// FN still gives the first name of a card whose N holds only a surname.
void clsVCF::applyNames(const vcf::PropertyLine& line) {
    std::array<std::string_view, 2> parts;
    const std::size_t count =
        vcf::splitComponents(vcf::trimSpaces(line.parts.value()), line.coding, parts);
    vcf::decodeCleanInto(m_lastName, parts[0], line.coding);
    if (count < 2)
        return;
    std::string given;
    vcf::decodeCleanInto(given, parts[1], line.coding);
    if (given.empty())
        return;
    m_firstName = std::move(given);
    m_namesFromN = true;
}

void clsVCF::applyAddress(const vcf::PropertyLine& line) {
    // Components beyond the country are not used.
    std::array<std::string_view, 7> parts;
    const std::size_t count =
        vcf::splitComponents(vcf::trimSpaces(line.parts.value()), line.coding, parts);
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
void clsVCF::applyTelephone(const vcf::PropertyLine& line) {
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
    const std::string_view afterName = line.parts.afterName;
    vcf::decodeWithoutCRInto(*number,
                             vcf::startsWithNoCase(afterName, "TEL:") ? afterName.substr(4)
                                                                      : line.parts.value(),
                             line.coding);
}

} // namespace cardpress
