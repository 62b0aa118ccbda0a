#pragma once

#include <string>
#include <string_view>

namespace cardpress {

namespace conversion {

// The text with & < > " ' replaced by character references, so contact data shows as
// written and cannot add markup, scripts or addresses to a page.
std::string escapeHtml(std::string_view text);

} // namespace conversion

} // namespace cardpress
