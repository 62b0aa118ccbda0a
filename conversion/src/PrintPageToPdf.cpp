#include "conversion/PrintPageToPdf.h"

#include "conversion/ConvertListedFiles.h"
#include "conversion/Waiting.h"
#include "core/AppError.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/Files.h"
#include "platform/PageLoader.h"
#include "platform/PdfWriterLoan.h"
#include "platform/PdfWriterLock.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"
#include "platform/Services.h"

#include <memory>
#include <utility>

namespace cardpress {

namespace conversion {

namespace {

// The printer signals completion only by the file appearing. A PDF left at the path by an
// earlier run ends the wait at once; the writer replaces it while the page is printed, before
// this wait starts, so the file found is the new one. True when the file came.
bool waitForPdf(ConversionContext& context, const std::string& pdfPath) {
    const double start = context.services.clock.secondsSinceMidnight();
    while (!files::isFilePresent(pdfPath)) {
        if (secondsBetween(start, context.services.clock.secondsSinceMidnight()) >=
            context.pdfWaitLimitSeconds) {
            context.services.dialogs.messageBox("The PDF file was not created:\r\n" + pdfPath,
                                                cardpress::MsgButtons::Ok,
                                                cardpress::MsgIcon::Exclamation);
            return false;
        }
        waitPass();
    }
    return true;
}

// The PDF writer for one job: no other process changes its orders or the default printer
// until the PDF is whole and the user's printer is back.
struct HeldWriter {
    HeldWriter(cardpress::RegistryStore& registry, cardpress::Printers& printers)
        : lock(registry.filePath()), loan(printers, registry) {}
    cardpress::PdfWriterLock lock;
    cardpress::PdfWriterLoan loan;
};

// A store that cannot be written is said once per run: every job after would fail the same.
// The writer would otherwise print to whatever path the store still names, another run's.
template <typename Body> void unlessStoreRefused(ConversionContext& context, Body&& body) {
    try {
        body();
    } catch (...) {
        if (context.handOffRefused)
            return;
        context.handOffRefused = true;
        throw;
    }
}

// The writer reads the orders back from the store: what it would read is what counts.
void checkOrdersStand(const cardpress::RegistryStore& registry, const std::string& pdfPath) {
    if (registry.value(cardpress::pdfWriterKey(), "OutputFile") == pdfPath &&
        registry.value(cardpress::pdfWriterKey(), "BypassSaveAs") == "1")
        return;
    throw AppError(ErrorNumber::PathFileAccessError,
                   "Cannot write the registry store " + registry.filePath() +
                       ": the values written do not read back",
                   "RegistryStore");
}

} // namespace

void printPageToPdf(ConversionContext& context, std::string page, const std::string& htmlPath,
                    const std::string& pdfPath) {
    printPageToPdf(context, Steps(), std::move(page), htmlPath, pdfPath);
}

void printPageToPdf(ConversionContext& context, const Steps& steps, std::string page,
                    const std::string& htmlPath, const std::string& pdfPath) {
    bool pageWritten = false;
    steps.run(0, [&] {
        files::writeTextFile(htmlPath, page);
        pageWritten = true;
    });
    std::string().swap(page);
    // Printing without the page would put an error page over the user's PDF of that name.
    if (!pageWritten)
        return;
    cardpress::RegistryStore& registry = context.services.registry;
    // The printer reads where to write before the job arrives.
    std::unique_ptr<HeldWriter> writer;
    steps.run(1, [&] {
        unlessStoreRefused(context, [&] {
            writer = std::make_unique<HeldWriter>(registry, context.services.printers);
            registry.setValue(cardpress::pdfWriterKey(), "OutputFile", pdfPath);
        });
    });
    bool ordersWritten = false;
    steps.run(2, [&] {
        if (!writer)
            return;
        unlessStoreRefused(context, [&] {
            registry.setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
            checkOrdersStand(registry, pdfPath);
            ordersWritten = true;
        });
    });
    // Without its own orders the job would go where the store still points.
    if (!ordersWritten) {
        writer.reset();
        steps.run(7, [&] { files::deleteFileQuietly(htmlPath); });
        return;
    }
    steps.run(3, [] { cardpress::pumpEvents(); });
    steps.run(4, [&] { convertListedFiles(context, htmlPath); });
    const PrintOutcome outcome = context.services.browser.lastPrintOutcome();
    // A printer that says the job is done, or that it failed, needs no time to take the page.
    const bool jobSettled = outcome == PrintOutcome::Written || outcome == PrintOutcome::Failed;
    steps.run(5, [&] {
        if (!jobSettled)
            waitSeconds(context.services.clock, 1);
    });
    // A failed job has been reported by the printer already, and no PDF will come.
    steps.run(6, [&] {
        if (outcome != PrintOutcome::Failed && waitForPdf(context, pdfPath))
            context.view.pdfAppeared(pdfPath);
    });
    writer.reset();
    steps.run(7, [&] { files::deleteFileQuietly(htmlPath); });
}

} // namespace conversion

} // namespace cardpress
