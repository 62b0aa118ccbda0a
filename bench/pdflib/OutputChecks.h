#pragma once

#include <string>
#include <vector>

namespace cardpress::bench {

// Whether pdftotext reads every one of `texts` back out of the PDF.
bool textReadsBack(const std::string& pdfPath, const std::vector<std::string>& texts);

// Whether `qpdf --check` finds the PDF's structure sound (no error, no warning).
bool structureChecks(const std::string& pdfPath);

} // namespace cardpress::bench
