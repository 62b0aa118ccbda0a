/*
 * Copies the file list's rows, numbered 1 to rowCount, into standard strings from top to bottom.
 */
#include "ListRows.h"

#include "ui/FileListView.h"

namespace cardpress {

namespace testing_support {

std::vector<std::string> rowsOf(const FileListView& list) {
    std::vector<std::string> rows;
    for (int row = 1; row <= list.rowCount(); ++row)
        rows.push_back(list.rowText(row).toStdString());
    return rows;
}

} // namespace testing_support

} // namespace cardpress
