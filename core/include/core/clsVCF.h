#pragma once

#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AppError.h"
#include "core/CharsetDecoders.h"
#include "core/FileText.h"

namespace cardpress {

namespace vcf {
struct LineParts;
struct PropertyLine;
class CardParse;
class LogicalLines;
} // namespace vcf

// The contact record of one card of a vCard file. VcfContacts gives the records of every card
// of a file; assigning the file name reads the file at once and parses its first contact. The
// fields are then read through the accessors. Text is UTF-8, the photo raw bytes.
class clsVCF {
public:
    const std::string& Photo() const { return m_photo; }
    const std::string& PhotoExtension() const { return m_photoExtension; }
    // The name as the card writes it (FN), empty when it writes none.
    const std::string& FormattedName() const { return m_formattedName; }
    const std::string& FirstName() const { return m_firstName; }
    const std::string& LastName() const { return m_lastName; }
    const std::string& Nickname() const { return m_nickname; }
    const std::string& Organization() const { return m_organization; }
    const std::string& Birthday() const { return m_birthday; }
    const std::string& Title() const { return m_title; }
    const std::string& Role() const { return m_role; }
    std::vector<std::string> Emails() const { return m_emails; }
    std::vector<std::string> Urls() const { return m_urls; }
    std::vector<std::string> BusinessPhones() const { return m_businessPhones; }
    std::vector<std::string> HomePhones() const { return m_homePhones; }
    const std::string& Notes() const { return m_notes; }
    const std::string& BusinessAddress1() const { return m_businessAddress1; }
    const std::string& BusinessAddress2() const { return m_businessAddress2; }
    const std::string& BusinessCity() const { return m_businessCity; }
    const std::string& BusinessState() const { return m_businessState; }
    const std::string& BusinessCountry() const { return m_businessCountry; }
    const std::string& BusinessPostal() const { return m_businessPostal; }
    const std::string& HomeAddress1() const { return m_homeAddress1; }
    const std::string& HomeAddress2() const { return m_homeAddress2; }
    const std::string& HomeCity() const { return m_homeCity; }
    const std::string& HomeState() const { return m_homeState; }
    const std::string& HomeCountry() const { return m_homeCountry; }
    const std::string& HomePostal() const { return m_homePostal; }
    const std::string& HomeFax() const { return m_homeFax; }
    const std::string& Mobile() const { return m_mobile; }
    const std::string& Pager() const { return m_pager; }

    const std::string& Filename() const { return m_filename; }
    // Stores the path and parses the file's first contact; read errors and an undecodable
    // photo (after the whole contact has been parsed) pass out as AppError.
    void setFilename(const std::string& path);

    // The fault of the first photo line of this contact that could not be decoded; the rest of
    // the contact is read all the same.
    const std::optional<AppError>& PhotoFault() const { return m_photoFault; }
    // The character sets this contact's lines name that no decoder knows: their text is read as
    // UTF-8 where it is valid, else as Windows-1252, and may show wrong letters.
    const std::vector<std::string>& UnreadableCharsets() const { return m_unreadableCharsets; }

private:
    friend class VcfContacts;

    static FileText ReadVcfText(const std::string& path, std::pmr::memory_resource& memory);
    void ParseVcf();
    // Fills the fields from the text of one contact; true when a rule took any of its lines.
    bool parseContactText(std::string_view text, const CharsetDecoders& charsets, bool textIsUtf8);
    void parseLine(std::string_view line, vcf::LogicalLines& lines, vcf::CardParse& parse);
    void applyPhoto(std::string_view line, vcf::CardParse& parse);
    bool applyTextProperty(const vcf::PropertyLine& line);
    bool applyProperty(const vcf::PropertyLine& line);
    void applyNames(const vcf::PropertyLine& line);
    void applyAddress(const vcf::PropertyLine& line);
    void applyTelephone(const vcf::PropertyLine& line);

    // FN gives the first name only to a card without N: with N, the names are N's parts.
    bool m_cardHasN = false;
    std::optional<AppError> m_photoFault;
    std::vector<std::string> m_unreadableCharsets;
    std::string m_photo, m_photoExtension, m_formattedName, m_firstName, m_lastName, m_nickname,
        m_organization, m_birthday, m_title, m_role, m_notes;
    std::vector<std::string> m_emails, m_urls, m_businessPhones, m_homePhones;
    std::string m_businessAddress1, m_businessAddress2, m_businessCity, m_businessState,
        m_businessCountry, m_businessPostal;
    std::string m_homeAddress1, m_homeAddress2, m_homeCity, m_homeState, m_homeCountry,
        m_homePostal;
    std::string m_homeFax, m_mobile, m_pager;
    std::string m_filename;
};

} // namespace cardpress
