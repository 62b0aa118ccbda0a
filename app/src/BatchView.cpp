/*
 * Fills a PlainRunView from a batch Request: it copies the four field filters, the folder choice,
 * the mode and the rows, then wires callbacks. Asides become uncounted notes, each file's progress
 * sets the StreamDialogs subject and optionally writes a progress line, and cleared progress
 * empties the subject again.
 */
#include "BatchView.h"

#include "app/StreamDialogs.h"
#include "core/Version.h"
#include "platform/Files.h"

#include <ostream>

namespace cardpress {

namespace BatchConvert {

namespace {

const std::string& rowPath(const std::vector<std::string>& rows, int row) {
    // Rows are numbered from 1, so row 1 is rows[0]; callers must keep row within 1..rows.size().
    return rows[static_cast<std::size_t>(row - 1)];
}

void writeProgressLine(std::ostream& progress, const std::vector<std::string>& rows, int row) {
    // Row 2 of three rows gives the program's name, then "Processing: ", the file name without its
    // folder and "(2 of 3)".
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
    view.mode = request.mode;
    // The rows are moved into the view, so the progress callback below refers to view.rows and not
    // to the moved-from parameter.
    view.rows = std::move(rows);
    view.onAside = [&messages](const std::string& line) {
        messages.note(line);
    };
    // Every mode reports each file before converting it; the rows never change during a batch.
    view.onFileProgress = [progress, &messages, &rows = view.rows](int row, int /*rowCount*/) {
        // Out-of-range rows are ignored so that rowPath never indexes outside the vector.
        if (row < 1 || row > static_cast<int>(rows.size()))
            return;
        messages.setSubject(rowPath(rows, row));
        if (progress)
            writeProgressLine(*progress, rows, row);
    };
    view.onProgressCleared = [&messages] {
        messages.setSubject(std::string());
    };
}

} // namespace BatchConvert

} // namespace cardpress
