#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace testing_support {

// The text of a PDF as poppler's pdftotext reads it (layout order).
std::string pdfText(const std::string& pdfPath);
// The same, keeping the physical layout: a table's rows come out as lines.
std::string pdfLayoutText(const std::string& pdfPath);
// The text as a reader gets it from the PDF: pdfText less the marks poppler puts around runs
// of right-to-left text.
std::string pdfReaderText(const std::string& pdfPath);

struct PdfImage {
    int width = 0;
    int height = 0;
};
// The images embedded in a PDF, as poppler's pdfimages lists them.
std::vector<PdfImage> pdfImages(const std::string& pdfPath);

// The colour at the centre of each embedded image, in order, as "#rrggbb".
std::vector<std::string> pdfImageCentreColours(const std::string& pdfPath);

// True when the pieces occur in the text in this order.
bool appearInOrder(const std::string& text, const std::vector<std::string>& pieces);

} // namespace testing_support

} // namespace cardpress
