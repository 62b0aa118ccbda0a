#include "TelephoneRule.h"

#include <array>

#include "ByteWords.h"
#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

// The first letters of the marks, in either case: the walk passes every other byte by.
constexpr std::array<bool, 256> MarkLetters = byteSet("FCPWfcpw");

} // namespace

// One walk over the name notes every mark it holds; the marks then decide in their order.
TelephoneKind classifyTelephone(std::string_view name) {
    bool mobile = false, pager = false, business = false;
    for (std::size_t pos = 0; pos < name.size(); ++pos) {
        if (!MarkLetters[static_cast<unsigned char>(name[pos])])
            continue;
        const std::string_view rest = name.substr(pos);
        switch (upperChar(name[pos])) {
        case 'F':
            if (startsWithNoCase(rest, "FAX"))
                return TelephoneKind::Fax;
            break;
        case 'C':
            mobile = mobile || startsWithNoCase(rest, "CELL");
            break;
        case 'P':
            pager = pager || startsWithNoCase(rest, "PAGER");
            break;
        case 'W':
            business = business || startsWithNoCase(rest, "WORK");
            break;
        default:
            break;
        }
    }
    if (mobile)
        return TelephoneKind::Mobile;
    if (pager)
        return TelephoneKind::Pager;
    return business ? TelephoneKind::Business : TelephoneKind::Home;
}

} // namespace vcf

} // namespace cardpress
