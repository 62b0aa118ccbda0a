#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace testing_support {

// A word of a PDF page as poppler's `pdftotext -bbox` finds it, with its box in points from
// the page's top left corner. The box spans the font's ascent and descent: 1.107 times the
// text size for the pages' serif font.
struct PdfWord {
    std::string text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double height() const { return bottom - top; }
};

struct PdfPageWords {
    double width = 0;
    double height = 0;
    std::vector<PdfWord> words;

    bool has(const std::string& word) const;
    // The words that start within `margin` points of the page's foot, joined by blanks: the
    // page number when there is one.
    std::string foot(double margin = 36) const;
};

// The words of every page of a PDF, page by page.
std::vector<PdfPageWords> pdfWords(const std::string& pdfPath);

// How much of a box of a page is dark, from 0 to 1, as poppler paints the page at `dpi`:
// an outline leaves most of its box light, a filled bar none.
double darkShare(const std::string& pdfPath, int page, const PdfWord& box, int dpi = 300);

} // namespace testing_support

} // namespace cardpress
