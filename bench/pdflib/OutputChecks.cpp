#include "OutputChecks.h"

#include <QProcess>
#include <QString>

namespace cardpress::bench {

namespace {

// The program's exit code and what it wrote, or no exit code when it did not run to the end.
struct ToolRun {
    int exitCode = -1;
    QByteArray output;
};

ToolRun runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    ToolRun run;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    return run;
}

} // namespace

bool textReadsBack(const std::string& pdfPath, const std::vector<std::string>& texts) {
    const ToolRun run =
        runTool("pdftotext", {"-q", "-enc", "UTF-8", QString::fromStdString(pdfPath), "-"});
    if (run.exitCode != 0)
        return false;
    for (const std::string& text : texts)
        if (!run.output.contains(QByteArray::fromStdString(text)))
            return false;
    return true;
}

bool structureChecks(const std::string& pdfPath) {
    return runTool("qpdf", {"--check", QString::fromStdString(pdfPath)}).exitCode == 0;
}

} // namespace cardpress::bench
