#pragma once

#include <string>

#include "browser/Paper.h"
#include "browser/PrintJob.h"

namespace cardpress {

class Dialogs;
class RegistryStore;

// The PDF-writing printer "Quarnel PDF Writer". For every job it reads "OutputFile" and
// "BypassSaveAs" afresh; it asks for a file name only when "BypassSaveAs" is not "1" (or no
// output file is set). The PDF is written to a temporary file in the target folder and
// renamed into place when complete, so the file appears only whole: its appearance is the
// program's sign that the job is done. Fonts are embedded; the paper is the one chosen,
// the locale's unless a run chose another, turned as the job asks. The PDF is titled as the
// job is (after its file when the job has no title), names the program as its author and
// creator, and gives back the text of shaped scripts as written (see PrintedText).
// Failures are reported to the user at once, naming the file.
class PdfWriterPrinter {
public:
    PdfWriterPrinter(RegistryStore& registry, Dialogs& dialogs, Paper paper = Paper::Locale)
        : m_registry(registry), m_dialogs(dialogs), m_paper(paper) {}

    // The path written, or empty text when the user cancelled or the file could not be
    // written (reported already).
    std::string print(PrintJob& job);

private:
    std::string outputPath();
    bool writePdf(const std::string& path, PrintJob& job);
    void reportFailure(const std::string& path, const std::string& reason);

    RegistryStore& m_registry;
    Dialogs& m_dialogs;
    Paper m_paper;
};

} // namespace cardpress
