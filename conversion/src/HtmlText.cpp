/*
 * Escapes &, <, >, the double quote and the single quote into entities and copies every other
 * byte, so "a<b" becomes "a&lt;b". The reserve fits the usual text with nothing to escape.
 */
#include "conversion/HtmlText.h"

namespace cardpress {

namespace conversion {

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace conversion

} // namespace cardpress
