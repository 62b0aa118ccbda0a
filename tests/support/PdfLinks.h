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

// What `qpdf --check` finds wrong with the file: empty when the file is clean.
std::string qpdfProblems(const std::string& pdfPath);

} // namespace testing_support

} // namespace cardpress
