/*
 * Prints an HTML page that has already been written to the PDF printer through the page loader. It
 * first makes the PDF printer the default, then navigates to the page, waits a bounded number of
 * event passes for loading, and prints without a dialog. Nothing is loaded or printed when the
 * printer step fails.
 */
#include "conversion/ConvertListedFiles.h"

#include "platform/ErrorReport.h"
#include "platform/EventPump.h"
#include "platform/PageLoader.h"
#include "platform/PrinterSelection.h"
#include "platform/Printers.h"
#include "platform/Services.h"

namespace cardpress {

namespace conversion {

namespace {

constexpr int DocumentComplete = 4;

// A page that never finishes loading is printed as it stands once the passes run out.
void waitUntilLoaded(cardpress::PageLoader& browser, long passLimit) {
    // Each pass pumps events once. A passLimit of 0 or less pumps none, so printing proceeds on
    // whatever state the page has reached.
    for (long passes = 0; browser.readyState() != DocumentComplete && passes < passLimit; ++passes)
        cardpress::pumpEvents();
}

} // namespace

void convertListedFiles(ConversionContext& context, const std::string& htmlPath) {
    cardpress::Trap trap(context.services.dialogs,
                         {.location = "modVCF.DoItByFile", .form = cardpress::ReportForm::Long});
    bool printerReady = false;
    trap.step(100, [&] {
        printerReady =
            files::makeDefaultPrinter(context.services.printers, cardpress::PdfPrinterName);
    });
    // printerReady stays false unless the step finishes and makeDefaultPrinter returns true.
    if (!printerReady)
        return;
    cardpress::PageLoader& browser = context.services.browser;
    trap.step(102, [&] { browser.navigate(htmlPath); });
    trap.step(104, [&] { waitUntilLoaded(browser, context.readyStatePassLimit); });
    trap.step(106, [&] { browser.printWithoutDialog(); });
}

} // namespace conversion

} // namespace cardpress
