#pragma once

#include <string>
#include <vector>

namespace cardpress {

class FileListView;

namespace testing_support {

// The file list's rows from top to bottom.
std::vector<std::string> rowsOf(const FileListView& list);

} // namespace testing_support

} // namespace cardpress
