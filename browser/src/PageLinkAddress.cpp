/*
 * Compares the trimmed address with four allowed prefixes, ignoring case; it must be longer than
 * its prefix, so a bare "mailto:" is refused.
 */
#include "PageLinkAddress.h"

#include <array>

namespace cardpress {

std::optional<QString> acceptedLinkAddress(QStringView address) {
    static constexpr std::array<QStringView, 4> schemes = {u"mailto:", u"tel:", u"http://",
                                                           u"https://"};
    const QStringView trimmed = address.trimmed();
    for (const QStringView scheme : schemes)
        if (trimmed.size() > scheme.size() && trimmed.startsWith(scheme, Qt::CaseInsensitive))
            return trimmed.toString();
    return std::nullopt;
}

} // namespace cardpress
