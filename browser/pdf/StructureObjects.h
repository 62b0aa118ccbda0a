#pragma once

#include "StructureTree.h"

#include <vector>

namespace cardpress::pdf {

class ObjectFile;

// Writes the tree as a structure tree (an element object for each element that holds
// anything, the parent tree that leads from each page's marked content back to its element)
// and returns the number of its root. Page i's marked content is listed under key i: the page
// objects numbered `pages` say so with /StructParents.
int writeStructureTree(ObjectFile& file, const StructureTree& tree, const std::vector<int>& pages);

} // namespace cardpress::pdf
