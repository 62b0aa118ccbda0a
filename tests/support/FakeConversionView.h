#pragma once

#include <functional>
#include <string>
#include <vector>

#include "render/ConversionView.h"

namespace testing_support {

// The window's controls as plain values a test sets; records every progress value shown.
class FakeConversionView : public modVCF::ConversionView {
public:
    explicit FakeConversionView(cardpress::PageLoader& browser) : m_browser(browser) {}

    bool emailsChecked() const override { return emails; }
    bool phonesChecked() const override { return phones; }
    bool namesChecked() const override { return names; }
    bool addressesChecked() const override { return addresses; }
    bool saveToFolderSelected() const override { return saveToFolder; }
    bool saveBesideOriginalSelected() const override { return saveBesideOriginal; }
    std::string folderText() const override { return folder; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    std::string rowText(int row) const override { return rows.at(static_cast<size_t>(row - 1)); }
    void setProgressValue(double percent) override;
    cardpress::PageLoader& browser() override { return m_browser; }

    // Saves to the given folder ("Save results to this folder:").
    void chooseFolder(const std::string& path);
    // Saves beside each source ("Save results in folder of original file").
    void chooseOriginalFolders();

    bool emails = false;
    bool phones = false;
    bool names = false;
    bool addresses = false;
    bool saveToFolder = true;
    bool saveBesideOriginal = false;
    std::string folder;
    std::vector<std::string> rows;
    std::vector<double> progress;
    // Runs after each progress value, as the window's events would between two files.
    std::function<void()> onProgress;

private:
    cardpress::PageLoader& m_browser;
};

} // namespace testing_support
