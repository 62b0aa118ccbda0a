#pragma once

#include <string_view>

namespace cardpress {

namespace vcf {

enum class TelephoneKind { Fax, Mobile, Pager, Business, Home };

// The kind of a TEL line from its name as written, parameters included. Fax wins over
// every other mark, so a work fax is a fax.
TelephoneKind classifyTelephone(std::string_view name);

} // namespace vcf

} // namespace cardpress
