#pragma once

#include <functional>
#include <string>
#include <vector>

#include "conversion/ConversionRun.h"

namespace cardpress {

namespace conversion {

// The window's options and file list as plain values, for a run without a window: the command
// line, the tests and the benchmarks. What the run shows goes to the callbacks that are set.
class PlainRunView final : public RunView {
public:
    bool emailsChecked() const override { return emails; }
    bool phonesChecked() const override { return phones; }
    bool namesChecked() const override { return names; }
    bool addressesChecked() const override { return addresses; }
    bool saveToFolderSelected() const override { return saveToFolder; }
    bool saveBesideOriginalSelected() const override { return saveBesideOriginal; }
    std::string folderText() const override { return folder; }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    std::string rowText(int row) const override;
    void showFileProgress(int row, int rowCount) override;
    void clearProgress() override;
    void pdfAppeared(const std::string& pdfPath) override;
    void tellAside(const std::string& line) override;
    ConversionMode conversionMode() const override { return mode; }
    void setProgressText(const std::string& text) override;
    void setBusyCursor(bool busy) override;
    bool stopRequested() const override { return stop || (stopWhen && stopWhen()); }

    // "Save results to this folder:" with the folder given.
    void chooseFolder(const std::string& path);
    // "Save results in folder of original file".
    void chooseOriginalFolders();

    bool emails = false;
    bool phones = false;
    bool names = false;
    bool addresses = false;
    bool saveToFolder = true;
    bool saveBesideOriginal = false;
    std::string folder;
    // The file list; row n of the view is rows[n - 1].
    std::vector<std::string> rows;
    ConversionMode mode = ConversionMode::EachContact;
    bool stop = false;
    // Asked besides `stop` whenever the run looks whether to go on.
    std::function<bool()> stopWhen;

    std::function<void(int row, int rowCount)> onFileProgress;
    std::function<void()> onProgressCleared;
    std::function<void(const std::string& text)> onProgressText;
    std::function<void(bool busy)> onBusyCursor;
    std::function<void(const std::string& pdfPath)> onPdfAppeared;
    std::function<void(const std::string& line)> onAside;
};

} // namespace conversion

} // namespace cardpress
