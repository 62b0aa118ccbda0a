#pragma once

#include <string>
#include <string_view>

namespace cardpress {

// The fixed pieces of the pages the conversions write.
namespace conversion {

inline constexpr std::string_view LineEnd = "\r\n";
inline constexpr std::string_view BlockSeparator = "<hr><br><br>\r\n";
inline constexpr std::string_view PageEpilogue = "</body></html>";

inline constexpr std::string_view TableStart = "<table>\r\n";
inline constexpr std::string_view TableEnd = "</table>\r\n";
inline constexpr std::string_view RowStart = "<tr>\r\n";
inline constexpr std::string_view RowEnd = "</tr>\r\n";

// The opening of a page, carrying its title: the printed document is titled after it.
std::string pagePrologue(std::string_view title);
// The title of the pages that hold every contact of a run.
inline constexpr std::string_view ManyContactsTitle = "Contacts";

// A contact's block marked so that it is printed on one page whenever it fits on one, and
// named after the contact: the PDF makes it a section of that name, which its outline leads
// to.
std::string keptTogether(std::string_view block, std::string_view name);

// The start of a table row named after its contact, which the PDF's outline leads to.
std::string namedRowStart(std::string_view name);

// The image line of a contact's block: a 100 by 100 pixel image of the photo file, followed
// by a line-break tag and no line end.
std::string photoLine(const std::string& photoPath);

} // namespace conversion

} // namespace cardpress
