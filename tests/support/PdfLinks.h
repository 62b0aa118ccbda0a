#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace testing_support {

// A link annotation of a PDF, as qpdf reads it: its page (from 1), the address it opens and
// its rectangle in PDF points (from the page's bottom left).
struct PdfLink {
    int page = 0;
    std::string address;
    double left = 0, bottom = 0, right = 0, top = 0;
};

// The link annotations of every page, in page order.
std::vector<PdfLink> pdfLinks(const std::string& pdfPath);

// The addresses they open, each once (a link wrapped onto two lines has two), sorted.
std::vector<std::string> pdfLinkAddresses(const std::string& pdfPath);

// How a PDF is organised for those who navigate it or have it read aloud, as qpdf reads it.
struct PdfNavigation {
    std::string language;             // the document's language (the catalog's /Lang)
    std::string metadata;             // its XMP metadata packet
    bool tagged = false;              // marked as tagged (MarkInfo)
    std::vector<std::string> outline; // the bookmarks' titles, in order
    // Of the structure elements in reading order: each figure's alternate text, and the
    // scope of each header cell ("/Column").
    std::vector<std::string> figureDescriptions;
    std::vector<std::string> headerScopes;
};
PdfNavigation pdfNavigation(const std::string& pdfPath);

// What `qpdf --check` finds wrong with the file: empty when the file is clean.
std::string qpdfProblems(const std::string& pdfPath);

} // namespace testing_support

} // namespace cardpress
