#include "BatchView.h"

#include "platform/Main.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace cardpress {

namespace BatchConvert {

namespace {

// Every mode sets the bar once per file, before that file is converted; the rows never change
// during a batch, so the share names the row.
void writeProgressLine(std::ostream& progress, const std::vector<std::string>& rows,
                       double percent) {
    if (percent <= 0.0 || rows.empty())
        return;
    const int count = static_cast<int>(rows.size());
    const int row = std::clamp(static_cast<int>(std::lround(percent * count / 100.0)), 1, count);
    progress << "Processing: " << Main::GetFileName(rows[static_cast<std::size_t>(row - 1)]) << " ("
             << row << " of " << count << ")\n"
             << std::flush;
}

} // namespace

void setUpBatchView(modVCF::PlainRunView& view, const Request& request,
                    std::vector<std::string> rows, std::ostream* progress) {
    view.emails = request.only.emails;
    view.phones = request.only.phones;
    view.names = request.only.names;
    view.addresses = request.only.addresses;
    if (request.outFolder)
        view.chooseFolder(*request.outFolder);
    else
        view.chooseOriginalFolders();
    if (request.mode != Mode::OneVcfToOnePdf)
        view.chooseManyToOne(request.mode == Mode::ManyVcfsToTable);
    view.rows = std::move(rows);
    if (progress)
        view.onProgressValue = [progress, &rows = view.rows](double percent) {
            writeProgressLine(*progress, rows, percent);
        };
}

} // namespace BatchConvert

} // namespace cardpress
