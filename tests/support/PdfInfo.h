#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace testing_support {

// What poppler's pdfinfo says about a PDF.
struct PdfInfo {
    int pages = 0;
    std::string title;
    std::string pageSize; // as printed, e.g. "595 x 842 pts (A4)"
    std::string author;
    std::string creator;
};
PdfInfo pdfInfo(const std::string& pdfPath);

// The fonts of a PDF (pdffonts), each with whether it is embedded.
struct PdfFont {
    std::string name;
    bool embedded = false;
};
std::vector<PdfFont> pdfFonts(const std::string& pdfPath);

// The object number of every picture shown, in order of use (pdfimages -list): a picture
// stored once and shown twice appears twice with the same number.
std::vector<int> pdfImageObjects(const std::string& pdfPath);

// The text of some pages as `pdftotext -layout` lays it out (columns kept apart);
// lastPage 0 means to the end.
std::string pdfPageText(const std::string& pdfPath, int firstPage = 1, int lastPage = 0);

} // namespace testing_support

} // namespace cardpress
