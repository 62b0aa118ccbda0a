#include "core/clsVCF.h"

#include <algorithm>
#include <array>
#include <new>

#include "AddressRule.h"
#include "PhotoExtraction.h"
#include "TelephoneRule.h"
#include "VcfText.h"

namespace cardpress {

namespace {

// Only these spellings (in any letter case) make a photo line; parameters in another order
// do not.
constexpr std::array<std::string_view, 5> PhotoHeaders = {
    "PHOTO", "PHOTO;VALUE=URL;TYPE=GIF", "PHOTO;TYPE=JPEG;ENCODING=BASE64",
    "PHOTO;ENCODING=B;TYPE=JPEG", "X-MS-CARDPICTURE;TYPE=JPEG;ENCODING=BASE64"};

constexpr std::string_view GifHeader = "PHOTO;VALUE=URL;TYPE=GIF";

bool isPhotoHeader(std::string_view name) {
    for (const std::string_view header : PhotoHeaders) {
        if (vcf::equalsNoCase(name, header))
            return true;
    }
    return false;
}

template <typename LineHandler> void forEachLine(std::string_view text, LineHandler&& handle) {
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        handle(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

} // namespace

void clsVCF::setFilename(const std::string& path) {
    m_filename = path;
    try {
        ParseVcf();
    } catch (const std::bad_alloc&) {
        throw AppError(7, "Out of memory: " + path, "clsVCF.ParseVcf");
    }
}

void clsVCF::ParseVcf() {
    const std::string text = ReadVcfText(m_filename);
    m_emails.clear();
    m_urls.clear();
    m_businessPhones.clear();
    m_homePhones.clear();
    m_namesFromN = false;

    vcf::PhotoExtraction photos(text);
    forEachLine(text, [&](std::string_view line) { parseLine(line, photos); });

    // An undecodable photo is reported only now, so no field after it is lost.
    if (const std::string* photo = photos.lastPhoto())
        m_photo = *photo;
    if (photos.firstError())
        throw *photos.firstError();
}

void clsVCF::parseLine(std::string_view line, vcf::PhotoExtraction& photos) {
    const std::optional<vcf::LineParts> parts = vcf::splitLine(line);
    if (!parts || vcf::trimSpaces(parts->name).empty())
        return;
    if (isPhotoHeader(parts->name)) {
        applyPhoto(parts->name, photos);
        return;
    }
    if (!applyBareProperty(*parts))
        applyProperty(*parts);
}

// Properties taken only without parameters (ORG also with them, in applyProperty).
bool clsVCF::applyBareProperty(const vcf::LineParts& line) {
    const std::string key = vcf::upperAscii(vcf::trimSpaces(line.name));
    if (key == "FN") {
        if (!m_namesFromN)
            m_firstName = vcf::clean(line.value);
    } else if (key == "N") {
        applyNames(line.value);
    } else if (key == "ORG") {
        m_organization = vcf::clean(line.value);
    } else if (key == "BDAY") {
        m_birthday = vcf::clean(line.value);
    } else if (key == "NICKNAME") {
        m_nickname = vcf::clean(line.value);
    } else if (key == "TITLE") {
        m_title = vcf::clean(line.value);
    } else if (key == "ROLE") {
        m_role = vcf::clean(line.value);
    } else {
        return false;
    }
    return true;
}

// Properties recognised by their base name, with or without parameters or a group prefix
// such as item1.
void clsVCF::applyProperty(const vcf::LineParts& line) {
    const std::string base =
        vcf::upperAscii(vcf::trimSpaces(vcf::firstPart(vcf::trimSpaces(line.name), ';')));
    if (base.find("EMAIL") != std::string::npos) {
        m_emails.push_back(vcf::clean(line.value));
    } else if (base == "N") {
        applyNames(line.value);
    } else if (base == "ORG") {
        m_organization = vcf::clean(vcf::firstPart(vcf::trimSpaces(line.value), ';'));
    } else if (base.find("URL") != std::string::npos) {
        m_urls.push_back(vcf::removeCR(line.afterName));
    } else if (base == "NOTE") {
        m_notes = std::string(
            vcf::trimSpaces(vcf::removeCR(vcf::replaceAll(line.afterName, "=0D=0A=", " "))));
    } else if (base.find("ADR") != std::string::npos) {
        applyAddress(line);
    } else if (base.find("TEL") != std::string::npos) {
        applyTelephone(line);
    }
}

void clsVCF::applyNames(std::string_view value) {
    // Middle names, prefixes and suffixes are not kept.
    const std::vector<std::string_view> parts = vcf::leadingParts(vcf::trimSpaces(value), ';', 2);
    m_lastName = vcf::clean(parts[0]);
    if (parts.size() >= 2)
        m_firstName = vcf::clean(parts[1]);
    m_namesFromN = true;
}

void clsVCF::applyAddress(const vcf::LineParts& line) {
    if (vcf::containsNoCase(line.name, "WORK")) {
        vcf::fillAddress(line.value, {m_businessAddress1, m_businessAddress2, m_businessCity,
                                      m_businessState, m_businessPostal, m_businessCountry});
    } else {
        vcf::fillAddress(line.value, {m_homeAddress1, m_homeAddress2, m_homeCity, m_homeState,
                                      m_homePostal, m_homeCountry});
    }
}

void clsVCF::applyTelephone(const vcf::LineParts& line) {
    std::string number = vcf::removeCR(line.value);
    switch (vcf::classifyTelephone(line.name)) {
    case vcf::TelephoneKind::Fax:
        m_homeFax = std::move(number);
        break;
    case vcf::TelephoneKind::Mobile:
        m_mobile = std::move(number);
        break;
    case vcf::TelephoneKind::Pager:
        m_pager = std::move(number);
        break;
    case vcf::TelephoneKind::Business:
        m_businessPhones.push_back(std::move(number));
        break;
    case vcf::TelephoneKind::Home:
        m_homePhones.push_back(std::move(number));
        break;
    }
}

void clsVCF::applyPhoto(std::string_view header, vcf::PhotoExtraction& photos) {
    if (photos.extract(header))
        m_photoExtension = header == GifHeader ? "gif" : "jpg";
}

} // namespace cardpress
