/*
 * Records each progress value, then runs the test's hook; the two save choices are set as a pair
 * so only one is selected.
 */
#include "FakeConversionView.h"

namespace testing_support {

void FakeConversionView::setProgressValue(double percent) {
    progress.push_back(percent);
    if (onProgress)
        onProgress();
}

void FakeConversionView::chooseFolder(const std::string& path) {
    saveToFolder = true;
    saveBesideOriginal = false;
    folder = path;
}

void FakeConversionView::chooseOriginalFolders() {
    saveToFolder = false;
    saveBesideOriginal = true;
}

} // namespace testing_support
