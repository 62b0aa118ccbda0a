/*
 * Runs poppler's command-line tools for the test probes, turning failures into exceptions, and
 * splits their tabular listings into rows.
 */
#include "PopplerTool.h"

#include <QProcess>

#include <sstream>
#include <stdexcept>

namespace cardpress {

namespace testing_support {

std::string popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // After two minutes the run counts as failed, as do a crash and a non-zero exit; each raises
    // with what the tool wrote to standard error.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error(tool.toStdString() + " failed on " +
                                 arguments.join(' ').toStdString() + ": " +
                                 process.readAllStandardError().toStdString());
    // A file poppler finds fault with is no good, whatever it makes of it.
    const std::string complaints = process.readAllStandardError().toStdString();
    // Only these two phrases raise; other messages on standard error are ignored.
    if (complaints.find("Syntax Error") != std::string::npos ||
        complaints.find("Syntax Warning") != std::string::npos)
        throw std::runtime_error(tool.toStdString() + " found fault with " +
                                 arguments.join(' ').toStdString() + ": " + complaints);
    return process.readAllStandardOutput().toStdString();
}

std::vector<std::string> listingRows(const std::string& listing) {
    std::istringstream lines(listing);
    std::vector<std::string> rows;
    std::string line;
    // This skips at most two lines, the heading and the rule under it; a listing with two lines or
    // fewer yields no rows.
    for (int heading = 0; heading < 2 && std::getline(lines, line); ++heading) {
    }
    while (std::getline(lines, line))
        rows.push_back(line);
    return rows;
}

} // namespace testing_support

} // namespace cardpress
