#pragma once

#include <string>
#include <vector>

namespace cardpress {

namespace testing_support {

// The path of a relative path ("A/A1/x.vcf") below a folder.
std::string under(const std::string& root, const std::string& relative);

// Creates the folders (relative paths, parents made as needed) below root.
void makeFolders(const std::string& root, const std::vector<std::string>& folders);

// Creates small files (relative paths, parents made as needed) below root.
void makeFiles(const std::string& root, const std::vector<std::string>& files);

// Removes the owner's write permission, as a read-only file has it.
void makeReadOnly(const std::string& path);

} // namespace testing_support

} // namespace cardpress
