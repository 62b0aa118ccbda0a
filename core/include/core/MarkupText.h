#pragma once

#include <string>
#include <string_view>

namespace cardpress {

// The text with & < > " ' replaced by character references, as HTML and XML both read them,
// so contact data shows as written and cannot add markup, scripts or addresses to a page or
// to a PDF's metadata.
std::string escapeMarkup(std::string_view text);

} // namespace cardpress
