#include "TelephoneRule.h"

#include "VcfText.h"

namespace cardpress {

namespace vcf {

TelephoneKind classifyTelephone(std::string_view name) {
    if (containsNoCase(name, "FAX"))
        return TelephoneKind::Fax;
    if (containsNoCase(name, "CELL"))
        return TelephoneKind::Mobile;
    if (containsNoCase(name, "PAGER"))
        return TelephoneKind::Pager;
    if (containsNoCase(name, "WORK"))
        return TelephoneKind::Business;
    return TelephoneKind::Home;
}

} // namespace vcf

} // namespace cardpress
