#pragma once

#include <string>

#include "conversion/ConversionContext.h"
#include "conversion/Steps.h"

namespace cardpress {

namespace conversion {

// Untrapped: the first failing statement's error passes to the caller.
void printPageToPdf(ConversionContext& context, std::string page, const std::string& htmlPath,
                    const std::string& pdfPath);
// Runs the hand-off as statements of the calling routine's trap. The page's text is let go
// once it is written, before the page is printed: a page of every contact is large.
void printPageToPdf(ConversionContext& context, const Steps& steps, std::string page,
                    const std::string& htmlPath, const std::string& pdfPath);

} // namespace conversion

} // namespace cardpress
