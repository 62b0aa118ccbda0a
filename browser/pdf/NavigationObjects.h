#pragma once

#include "Document.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <vector>

namespace cardpress::pdf {

struct Link {
    int page = 0;
    Box area;
    std::string address;
};

struct Bookmark {
    std::string title;
    int page = 0;
    double top = 0;
};

// Gives each page its links as link annotations that open their address.
void addLinks(const std::vector<Link>& links, const std::vector<QPDFObjectHandle>& pages);

// The catalog's outline: one entry per bookmark, in the order given, each going to its place;
// readers open the file with the outline shown.
void addOutline(QPDF& pdf, const std::vector<Bookmark>& bookmarks,
                const std::vector<QPDFObjectHandle>& pages);

} // namespace cardpress::pdf
