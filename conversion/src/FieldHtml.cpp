/*
 * Renders a contact field's values as HTML. Unlinked fields are escaped text. Linked fields get
 * one anchor per value when linkAddress can build an email, phone or web address from it, and stay
 * escaped text otherwise. valueHtml joins several values with "; ". When the joined text is longer
 * than ShownValueLimit, the whole field is shown shortened and unlinked, so no link is ever built
 * from a cut value.
 */
#include "conversion/FieldHtml.h"

#include "core/MarkupText.h"
#include "core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

namespace cardpress {

namespace conversion {

namespace {

bool isBlankOrControl(char c) {
    // Covers space, the C0 controls and DEL. Bytes of multi-byte UTF-8 characters are 0x80 or
    // above, so they never count as blanks.
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // Only the text side is lowered, so the prefix must be passed in lower case; this
               // is why "TEL:" matches "tel:".
               return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
           });
}

// An address holds no blanks or control characters.
bool isOneWord(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), isBlankOrControl);
}

std::string emailAddress(std::string_view value) {
    const std::string_view address = trimmed(value);
    if (!isOneWord(address) || address.find('@') == std::string_view::npos)
        return {};
    return "mailto:" + std::string(address);
}

// Cards may write a number as a "tel:" address already.
std::string phoneAddress(std::string_view value) {
    std::string_view number = trimmed(value);
    if (startsWithNoCase(number, "tel:"))
        number = trimmed(number.substr(4));
    std::string digits;
    if (!number.empty() && number.front() == '+')
        digits += '+';
    std::copy_if(number.begin(), number.end(), std::back_inserter(digits), isDigit);
    // A lone "+" or a value with no digits gives no link.
    if (std::none_of(digits.begin(), digits.end(), isDigit))
        return {};
    return "tel:" + digits;
}

std::string webAddress(std::string_view value) {
    const std::string_view address = trimmed(value);
    for (const std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://")})
        if (startsWithNoCase(address, scheme) && address.size() > scheme.size() &&
            isOneWord(address))
            return std::string(address);
    return {};
}

std::string linkedValue(LinkKind kind, const std::string& value) {
    const std::string address = linkAddress(kind, value);
    // A value from which no address can be derived is still shown, as escaped text without a link.
    if (address.empty())
        return escapeMarkup(value);
    return "<a href='" + escapeMarkup(address) + "'>" + escapeMarkup(value) + "</a>";
}

} // namespace

std::string linkAddress(LinkKind kind, std::string_view value) {
    switch (kind) {
    case LinkKind::Email:
        return emailAddress(value);
    case LinkKind::Phone:
        return phoneAddress(value);
    case LinkKind::Web:
        return webAddress(value);
    case LinkKind::None:
        break;
    }
    return {};
}

std::string valueHtml(const ContactField& field, const Contact& contact) {
    if (field.link == LinkKind::None)
        return escapeMarkup(shownValue(field, contact));
    const std::vector<std::string> values =
        field.values ? field.values(contact) : std::vector<std::string>{field.value(contact)};
    const std::string joined = joinListValues(values);
    // cutPoint finds a cut only when the joined text exceeds the limit.
    if (utf8::cutPoint(joined, ShownValueLimit) != std::string::npos)
        return escapeMarkup(utf8::shortened(joined, ShownValueLimit));
    std::string html;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            html += "; ";
        html += linkedValue(field.link, values[i]);
    }
    return html;
}

} // namespace conversion

} // namespace cardpress
