#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "render/ConversionRun.h"
#include "ui/BatchConvert.h"

// The window as a batch conversion presents it to the run: options fixed from the request, the
// rows as given, and a progress line per file instead of a bar.
class BatchView final : public modVCF::RunView {
public:
    // progress: where the progress lines go, or nullptr for none.
    BatchView(const BatchConvert::Request& request, std::vector<std::string> rows,
              std::unique_ptr<cardpress::PageLoader> browser, std::ostream* progress);
    ~BatchView() override;

    bool emailsChecked() const override { return m_request.only.emails; }
    bool phonesChecked() const override { return m_request.only.phones; }
    bool namesChecked() const override { return m_request.only.names; }
    bool addressesChecked() const override { return m_request.only.addresses; }
    bool saveToFolderSelected() const override { return m_request.outFolder.has_value(); }
    bool saveBesideOriginalSelected() const override { return !m_request.outFolder; }
    std::string folderText() const override { return m_request.outFolder.value_or(""); }
    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    std::string rowText(int row) const override;
    void setProgressValue(double percent) override;
    cardpress::PageLoader& browser() override { return *m_browser; }
    bool oneFilePerPdfSelected() const override;
    bool manyToOnePdfSelected() const override { return !oneFilePerPdfSelected(); }
    int tableCheckValue() const override;
    // The bar's text repeats what the progress line shows.
    void setProgressText(const std::string&) override {}
    void setBusyCursor(bool) override {}

private:
    BatchConvert::Request m_request;
    std::vector<std::string> m_rows;
    std::unique_ptr<cardpress::PageLoader> m_browser;
    std::ostream* m_progress;
};
