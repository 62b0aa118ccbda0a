#pragma once

#include "Document.h"

#include <string>
#include <vector>

namespace cardpress::pdf {

class ObjectFile;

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

// A page's link annotations, each opening its address, as the value of its /Annots.
std::string linkAnnotations(const std::vector<Link>& links);

// Writes the outline (one entry per bookmark, in the order given, each going to its place
// on the page objects numbered `pages`) and returns its number.
int writeOutline(ObjectFile& file, const std::vector<Bookmark>& bookmarks,
                 const std::vector<int>& pages);

} // namespace cardpress::pdf
