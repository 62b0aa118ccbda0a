/*
 * Prints a job on a named printer: the job is laid out on the printer's paper, whose possibly
 * turned layout is set back on the printer before painting begins.
 */
#include "PageSystemPrinter.h"

#include "PrinterCanvas.h"
#include "platform/Dialogs.h"

#include <QPainter>
#include <QPrinter>

namespace cardpress {

bool printOnSystemPrinter(const std::string& printerName, PrintJob& job, Dialogs& dialogs) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromStdString(printerName));
    printer.setDocName(job.title());
    PagePaper paper(printer.pageLayout(), printer);
    job.layOut(paper);
    printer.setPageLayout(paper.layout());
    QPainter painter;
    // A printer that is invalid or would write anything but native output is reported as
    // unavailable.
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat ||
        !painter.begin(&printer)) {
        dialogs.messageBox("The page could not be printed: the printer " + printerName +
                               " is not available.",
                           MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    PrinterCanvas canvas(painter, printer);
    job.paint(canvas, paper);
    return painter.end();
}

} // namespace cardpress
