#include "BatchView.h"

#include "platform/Main.h"
#include "platform/PageLoader.h"

#include <algorithm>
#include <cmath>
#include <ostream>

BatchView::BatchView(const BatchConvert::Request& request, std::vector<std::string> rows,
                     std::unique_ptr<cardpress::PageLoader> browser, std::ostream* progress)
    : m_request(request), m_rows(std::move(rows)), m_browser(std::move(browser)),
      m_progress(progress) {}

BatchView::~BatchView() = default;

std::string BatchView::rowText(int row) const {
    return m_rows.at(static_cast<std::size_t>(row - 1));
}

// Every mode sets the bar once per file, before that file is converted; the rows never change
// during a batch, so the share names the row.
void BatchView::setProgressValue(double percent) {
    if (!m_progress || percent <= 0.0 || m_rows.empty())
        return;
    const int count = rowCount();
    const int row = std::clamp(static_cast<int>(std::lround(percent * count / 100.0)), 1, count);
    *m_progress << "Processing: " << Main::GetFileName(rowText(row)) << " (" << row << " of "
                << count << ")\n"
                << std::flush;
}

bool BatchView::oneFilePerPdfSelected() const {
    return m_request.mode == BatchConvert::Mode::OneVcfToOnePdf;
}

int BatchView::tableCheckValue() const {
    return m_request.mode == BatchConvert::Mode::ManyVcfsToTable ? 1 : 0;
}
