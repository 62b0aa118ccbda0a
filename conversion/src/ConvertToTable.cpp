#include "conversion/ContactFields.h"
#include "conversion/Conversion.h"
#include "conversion/FileContacts.h"
#include "conversion/ListProgress.h"
#include "conversion/OutputPaths.h"
#include "conversion/Page.h"
#include "conversion/TableLayout.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"

#include <cstddef>
#include <utility>

namespace cardpress {

namespace conversion {

namespace {

// Statement labels of the routine, as its error reports name them.
constexpr int ReadFilterLabel = 100;
constexpr int ChooseFolderLabel = 102;
constexpr int PdfPathLabel = 104;
constexpr int HtmlPathLabel = 106;
constexpr int StartTableLabel = 108;
constexpr int HeaderCellsLabel = 110;
constexpr int EndHeaderLabel = HeaderCellsLabel + 2 * ContactFieldCount;
// Per file:
constexpr int ProgressLabel = EndHeaderLabel + 2;
constexpr int ReadContactLabel = ProgressLabel + 2;
constexpr int StartRowLabel = ReadContactLabel + 2;
constexpr int DataCellsLabel = StartRowLabel + 2;
constexpr int EndRowLabel = DataCellsLabel + 2 * ContactFieldCount;
// After the files:
constexpr int EndPageLabel = EndRowLabel + 2;
constexpr int HandOffLabel = EndPageLabel + 2;

} // namespace

void convertToTable(ConversionContext& context, const std::string& sourcePath) {
    cardpress::Trap trap(context.services.dialogs, {.location = "modVCF.ConvertVCFToTable",
                                                    .form = cardpress::ReportForm::Short});
    ConversionView& view = context.view;
    FieldFilter filter;
    std::string page, folder, htmlPath, pdfPath;

    trap.step(ReadFilterLabel, [&] { filter = readFieldFilter(view); });
    trap.step(ChooseFolderLabel,
              [&] { folder = destinationFolder(view, manyToOneSource(view, sourcePath)); });
    trap.step(PdfPathLabel, [&] { pdfPath = pathInFolder(folder, "contacts.pdf"); });
    std::size_t contactCount = 0;
    trap.step(HtmlPathLabel, [&] { htmlPath = intermediatePagePath("contacts.html"); });
    trap.step(StartTableLabel, [&] {
        page = pagePrologue(ManyContactsTitle) + std::string(TableStart) + std::string(RowStart);
    });
    page += tableHeaderCells(filterForNextContact(filter, view), Steps(trap, HeaderCellsLabel));
    trap.step(EndHeaderLabel, [&] { page += RowEnd; });
    const int fileCount = view.rowCount();
    for (int row = 1; row <= fileCount; ++row) {
        trap.step(ProgressLabel, [&] { showListProgress(view, row); });
        std::string filePath;
        trap.step(ReadContactLabel, [&] { filePath = view.rowText(row); });
        // One row per contact of the file.
        contactCount += forEachContact(
            Steps(trap, ReadContactLabel), context.services, filePath, [&](const Contact& contact) {
                trap.step(StartRowLabel, [&] { page += RowStart; });
                page += tableDataCells(contact, filterForNextContact(filter, view),
                                       Steps(trap, DataCellsLabel));
                trap.step(EndRowLabel, [&] { page += RowEnd; });
            });
    }
    // A run that found no contact leaves an earlier contacts.pdf as it was.
    if (contactCount == 0)
        return;
    pdfPath = claimPdfPath(context, pdfPath);
    trap.step(EndPageLabel, [&] {
        page += TableEnd;
        page += PageEpilogue;
    });
    printPageToPdf(context, Steps(trap, HandOffLabel), std::move(page), htmlPath, pdfPath);
}

} // namespace conversion

} // namespace cardpress
