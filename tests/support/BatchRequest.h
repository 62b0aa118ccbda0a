#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/BatchConvert.h"

namespace cardpress {

namespace testing_support {

// A conversion without a window as the command line asks for it. FieldChoice's order: names,
// addresses, phones, emails.
BatchConvert::Request
batchRequest(std::vector<std::string> paths,
             conversion::ConversionMode mode = conversion::ConversionMode::EachContact,
             std::optional<std::string> outFolder = std::nullopt,
             BatchConvert::FieldChoice only = {});

} // namespace testing_support

} // namespace cardpress
