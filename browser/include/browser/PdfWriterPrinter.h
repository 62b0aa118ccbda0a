#pragma once

#include <functional>
#include <string>

#include "browser/Paper.h"

class QPainter;
class QPagedPaintDevice;

namespace cardpress {

class Dialogs;
class RegistryStore;

// What a print job does: paint its pages with a painter active on a paged device.
using PrintJob = std::function<void(QPainter&, QPagedPaintDevice&)>;

// The PDF-writing printer "Quarnel PDF Writer". For every job it reads "OutputFile" and
// "BypassSaveAs" afresh; it asks for a file name only when "BypassSaveAs" is not "1" (or no
// output file is set). The PDF is written to a temporary file in the target folder and
// renamed into place when complete, so the file appears only whole: its appearance is the
// program's sign that the job is done. Fonts are embedded; the paper is the one chosen,
// the locale's unless a run chose another.
// Failures are reported to the user at once, naming the file.
class PdfWriterPrinter {
public:
    PdfWriterPrinter(RegistryStore& registry, Dialogs& dialogs, Paper paper = Paper::Locale)
        : m_registry(registry), m_dialogs(dialogs), m_paper(paper) {}

    // The path written, or empty text when the user cancelled or the file could not be
    // written (reported already).
    std::string print(const PrintJob& job);

private:
    std::string outputPath();
    bool writePdf(const std::string& path, const PrintJob& job);
    void reportFailure(const std::string& path, const std::string& reason);

    RegistryStore& m_registry;
    Dialogs& m_dialogs;
    Paper m_paper;
};

} // namespace cardpress
