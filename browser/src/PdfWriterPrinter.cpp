#include "browser/PdfWriterPrinter.h"

#include "PdfUpdate.h"
#include "PdfWriterPaper.h"
#include "core/Version.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <exception>

namespace cardpress {

namespace {

const char* const outputFileValue = "OutputFile";
const char* const bypassSaveAsValue = "BypassSaveAs";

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

// Read from the pages as written; a file whose writing failed gets none, and its commit says
// why.
QByteArray closingUpdate(WholeFile& file, const PrintedText& printed, const PdfDocumentInfo& info) {
    const std::string_view written = file.written();
    if (written.empty())
        return {};
    const QByteArray pages =
        QByteArray::fromRawData(written.data(), static_cast<qsizetype>(written.size()));
    return pdfUpdate(pages, printed, info);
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
    // The pages go straight to the file; what the PDF says about its text and itself is
    // added once they are all painted, from the pages read back in place.
    PdfDocumentInfo info{job.title(), QString::fromUtf8(ProgramName),
                         QString::fromUtf8(ProgramNameAndVersion),
                         QStringLiteral("Qt ") + QString::fromLatin1(qVersion())};
    if (info.title.isEmpty())
        info.title = QFileInfo(filePath).completeBaseName();
    QPdfWriter writer(&file);
    writer.setPageSize(paperSize(m_paper));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    writer.setTitle(info.title);
    writer.setCreator(info.creator);
    job.layOut(writer);
    QPainter painter;
    if (!painter.begin(&writer)) {
        file.discard();
        reportFailure(path, "the PDF could not be started.");
        return false;
    }
    const PrintedText printed = job.paint(painter, writer);
    // Closing a document of thousands of pages takes a while at each of these steps: the
    // window handles its events between them.
    painter.end();
    pumpEvents();
    file.write(closingUpdate(file, printed, info));
    pumpEvents();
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
