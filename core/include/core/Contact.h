#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AppError.h"
#include "core/CharsetDecoders.h"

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
class Contact {
public:
    const std::string& photo() const { return m_photo; }
    const std::string& photoExtension() const { return m_photoExtension; }
    // The name as the card writes it (FN), empty when it writes none.
    const std::string& formattedName() const { return m_formattedName; }
    const std::string& firstName() const { return m_firstName; }
    const std::string& lastName() const { return m_lastName; }
    const std::string& nickname() const { return m_nickname; }
    const std::string& organization() const { return m_organization; }
    const std::string& birthday() const { return m_birthday; }
    const std::string& title() const { return m_title; }
    const std::string& role() const { return m_role; }
    std::vector<std::string> emails() const { return m_emails; }
    std::vector<std::string> urls() const { return m_urls; }
    std::vector<std::string> businessPhones() const { return m_businessPhones; }
    std::vector<std::string> homePhones() const { return m_homePhones; }
    const std::string& notes() const { return m_notes; }
    const std::string& businessAddress1() const { return m_businessAddress1; }
    const std::string& businessAddress2() const { return m_businessAddress2; }
    const std::string& businessCity() const { return m_businessCity; }
    const std::string& businessState() const { return m_businessState; }
    const std::string& businessCountry() const { return m_businessCountry; }
    const std::string& businessPostal() const { return m_businessPostal; }
    const std::string& homeAddress1() const { return m_homeAddress1; }
    const std::string& homeAddress2() const { return m_homeAddress2; }
    const std::string& homeCity() const { return m_homeCity; }
    const std::string& homeState() const { return m_homeState; }
    const std::string& homeCountry() const { return m_homeCountry; }
    const std::string& homePostal() const { return m_homePostal; }
    const std::string& homeFax() const { return m_homeFax; }
    const std::string& mobile() const { return m_mobile; }
    const std::string& pager() const { return m_pager; }

    const std::string& fileName() const { return m_filename; }
    // The fault of the first photo line of this contact that could not be decoded; the rest of
    // the contact is read all the same.
    const std::optional<AppError>& photoFault() const { return m_photoFault; }
    // The character sets this contact's lines name that no decoder knows: their text is read as
    // UTF-8 where it is valid, else as Windows-1252, and may show wrong letters.
    const std::vector<std::string>& unreadableCharsets() const { return m_unreadableCharsets; }

private:
    friend class VcfContacts;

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
