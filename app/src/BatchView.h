#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/BatchConvert.h"
#include "conversion/PlainRunView.h"

namespace cardpress {

class StreamDialogs;

namespace BatchConvert {

// Sets the view up as the window a batch conversion presents to the run: options fixed from
// the request, the rows as given, and a progress line per file on `progress` (when not null)
// instead of a bar. The messages learn which file each one is about from the progress.
// `progress` and `messages` must outlive the view.
void setUpBatchView(conversion::PlainRunView& view, const Request& request,
                    std::vector<std::string> rows, std::ostream* progress, StreamDialogs& messages);

} // namespace BatchConvert

} // namespace cardpress
