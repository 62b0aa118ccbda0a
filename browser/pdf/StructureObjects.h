#pragma once

#include "StructureTree.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <vector>

namespace cardpress::pdf {

// Writes the tree as the catalog's structure tree: an element object for each element, the
// parent tree that leads from each page's marked content back to its element, and each
// page's key into it. Marks the document as tagged.
void addStructureTree(QPDF& pdf, const StructureTree& tree,
                      const std::vector<QPDFObjectHandle>& pages);

} // namespace cardpress::pdf
