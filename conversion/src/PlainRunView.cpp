/*
 * Each report is passed to its callback when one is set and otherwise dropped; row texts come from
 * a stored list, and the choice of save folder is kept in two opposite flags.
 */
#include "conversion/PlainRunView.h"

namespace cardpress {

namespace conversion {

// Rows count from 1, so row 1 is rows[0]; row 0 or a row past the list makes at() throw
// std::out_of_range.
std::string PlainRunView::rowText(int row) const {
    return rows.at(static_cast<std::size_t>(row - 1));
}

void PlainRunView::showFileProgress(int row, int rowCount) {
    if (onFileProgress)
        onFileProgress(row, rowCount);
}

void PlainRunView::clearProgress() {
    if (onProgressCleared)
        onProgressCleared();
}

void PlainRunView::pdfAppeared(const std::string& pdfPath) {
    if (onPdfAppeared)
        onPdfAppeared(pdfPath);
}

void PlainRunView::tellAside(const std::string& line) {
    if (onAside)
        onAside(line);
}

void PlainRunView::setProgressText(const std::string& text) {
    if (onProgressText)
        onProgressText(text);
}

void PlainRunView::setBusyCursor(bool busy) {
    if (onBusyCursor)
        onBusyCursor(busy);
}

void PlainRunView::chooseFolder(const std::string& path) {
    saveToFolder = true;
    saveBesideOriginal = false;
    folder = path;
}

// The folder chosen before is left as it was.
void PlainRunView::chooseOriginalFolders() {
    saveToFolder = false;
    saveBesideOriginal = true;
}

} // namespace conversion

} // namespace cardpress
