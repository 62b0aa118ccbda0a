/*
 * Fills a BatchConvert::Request field by field from the given paths, mode, output folder and field
 * choice.
 */
#include "BatchRequest.h"

#include <utility>

namespace cardpress {

namespace testing_support {

BatchConvert::Request batchRequest(std::vector<std::string> paths, conversion::ConversionMode mode,
                                   std::optional<std::string> outFolder,
                                   BatchConvert::FieldChoice only) {
    BatchConvert::Request request;
    request.mode = mode;
    request.only = only;
    // Parameters come by value and are moved in, so passing temporaries costs no extra copy.
    request.outFolder = std::move(outFolder);
    request.paths = std::move(paths);
    return request;
}

} // namespace testing_support

} // namespace cardpress
