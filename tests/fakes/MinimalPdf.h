#pragma once

#include <cstddef>
#include <string>

namespace cardpress::testing_support {

// A whole PDF of no pages whose document information names its creator as given (a PDF
// string as it stands in the file: "(cardpress 1.0)", "<FEFF…>"), with `padding` bytes of
// comment after that information: in a PDF of many pages it stands far from either end.
std::string minimalPdf(const std::string& creator, std::size_t padding = 0);

} // namespace cardpress::testing_support
