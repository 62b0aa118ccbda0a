#include "browser/PdfWriterPrinter.h"

#include "PdfCanvas.h"
#include "PdfWriterPaper.h"
#include "core/Version.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"
#include "platform/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>

#include <exception>

namespace cardpress {

namespace {

const char* const outputFileValue = "OutputFile";
const char* const bypassSaveAsValue = "BypassSaveAs";
// Pages are laid out in twelve-hundredths of an inch: text placed that finely reads as set.
constexpr int layoutDpi = 1200;

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// Why a file could not be created: the folder's state says more than the system's message.
std::string creationFailure(const QString& path, const QString& systemMessage) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists())
        return "the folder " + QDir::toNativeSeparators(folder.filePath()).toStdString() +
               " does not exist.";
    if (!folder.isDir())
        return QDir::toNativeSeparators(folder.filePath()).toStdString() + " is not a folder.";
    if (!folder.isWritable())
        return "the folder " + QDir::toNativeSeparators(folder.filePath()).toStdString() +
               " cannot be written to.";
    return systemMessage.toStdString() + ".";
}

// Whatever the printer chose, the page is the whole sheet: the pages set their own margins.
QPageLayout sheet(Paper paper) {
    return QPageLayout(paperSize(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

std::string PdfWriterPrinter::print(PrintJob& job) {
    std::string path;
    try {
        path = outputPath();
        if (path.empty())
            return {};
        return writePdf(path, job) ? path : std::string();
    } catch (const std::exception& error) {
        if (path.empty())
            m_dialogs.messageBox(std::string(PdfPrinterName) + " could not read its settings:\r\n" +
                                     error.what(),
                                 MsgButtons::Ok, MsgIcon::Exclamation, std::string(PdfPrinterName));
        else
            reportFailure(path, error.what());
    }
    return {};
}

std::string PdfWriterPrinter::outputPath() {
    const std::string key = pdfWriterKey();
    const std::string outputFile = m_registry.value(key, outputFileValue).value_or("");
    const bool bypassSaveAs = m_registry.value(key, bypassSaveAsValue) == "1";
    if (bypassSaveAs && !outputFile.empty())
        return outputFile;
    return m_dialogs.saveFileName("Save PDF File As", outputFile);
}

bool PdfWriterPrinter::writePdf(const std::string& path, PrintJob& job) {
    const QString filePath = toQString(path);
    // The job is written beside its target and renamed into place only when every byte is on
    // the disk; until then an earlier PDF at the path stays as it was.
    WholeFile file(path);
    if (!file.create()) {
        reportFailure(path, creationFailure(filePath, QString::fromStdString(file.failure())));
        return false;
    }
    PdfDocumentInfo info{job.title(), QString::fromUtf8(ProgramName),
                         QString::fromUtf8(ProgramNameAndVersion), QDateTime::currentDateTime()};
    if (info.title.isEmpty())
        info.title = QFileInfo(filePath).completeBaseName();
    PagePaper paper(sheet(m_paper), layoutDpi);
    job.layOut(paper);
    PdfCanvas canvas(paper, info, [&file](std::string_view bytes) {
        return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
    });
    job.paint(canvas, paper);
    // Closing a document of thousands of pages takes a while: the window handles its events
    // before and after.
    pumpEvents();
    const bool finished = canvas.finish();
    pumpEvents();
    if (!finished) {
        file.discard();
        reportFailure(path, file.failure().empty() ? canvas.failure() + "." : file.failure() + ".");
        return false;
    }
    if (!file.commit()) {
        reportFailure(path, file.failure() + ".");
        return false;
    }
    return true;
}

void PdfWriterPrinter::reportFailure(const std::string& path, const std::string& reason) {
    m_dialogs.messageBox(std::string(PdfPrinterName) + " could not write the file " + path +
                             ":\r\n" + reason,
                         MsgButtons::Ok, MsgIcon::Exclamation, std::string(PdfPrinterName));
}

} // namespace cardpress
