#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace cardpress {

// The address a link on the page may open: only e-mail, telephone and web addresses
// ("mailto:", "tel:", "http://", "https://", in any case). Anything else a page names
// (scripts, files, data) is refused, so a contact's data can never make a printed file run or
// open something else. Blanks around the address are dropped, as a browser drops them.
std::optional<QString> acceptedLinkAddress(QStringView address);

} // namespace cardpress
