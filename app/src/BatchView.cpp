#include "BatchView.h"

#include "app/StreamDialogs.h"
#include "core/Version.h"
#include "platform/Files.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

namespace cardpress {

namespace BatchConvert {

namespace {

// Every mode sets the bar once per file, before that file is converted, and resets it when
// the run ends; the rows never change during a batch, so the share names the row (1-based).
std::optional<int> rowAt(const std::vector<std::string>& rows, double percent) {
    if (percent <= 0.0 || rows.empty())
        return std::nullopt;
    const int count = static_cast<int>(rows.size());
    return std::clamp(static_cast<int>(std::lround(percent * count / 100.0)), 1, count);
}

const std::string& rowPath(const std::vector<std::string>& rows, int row) {
    return rows[static_cast<std::size_t>(row - 1)];
}

void writeProgressLine(std::ostream& progress, const std::vector<std::string>& rows, int row) {
    progress << ProgramName << ": Processing: " << files::fileNameOf(rowPath(rows, row)) << " ("
             << row << " of " << rows.size() << ")\n"
             << std::flush;
}

} // namespace

void setUpBatchView(conversion::PlainRunView& view, const Request& request,
                    std::vector<std::string> rows, std::ostream* progress,
                    StreamDialogs& messages) {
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
    view.onAside = [&messages](const std::string& line) {
        messages.note(line);
    };
    view.onProgressValue = [progress, &messages, &rows = view.rows](double percent) {
        const std::optional<int> row = rowAt(rows, percent);
        messages.setSubject(row ? rowPath(rows, *row) : std::string());
        if (row && progress)
            writeProgressLine(*progress, rows, *row);
    };
}

} // namespace BatchConvert

} // namespace cardpress
