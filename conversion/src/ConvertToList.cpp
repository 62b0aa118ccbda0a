#include "conversion/ContactFields.h"
#include "conversion/Conversion.h"
#include "conversion/FileContacts.h"
#include "conversion/ListProgress.h"
#include "conversion/OutputPaths.h"
#include "conversion/Page.h"
#include "conversion/PhotoFile.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"

#include <cstddef>
#include <utility>

namespace cardpress {

namespace conversion {

namespace {

// Statement labels of the routine, as its error reports name them.
constexpr int ReadFilterLabel = 100;
constexpr int StartPageLabel = 102;
constexpr int ChooseFolderLabel = 104;
constexpr int PdfPathLabel = 106;
// Per file:
constexpr int ProgressLabel = 108;
constexpr int ReadContactLabel = 110;
constexpr int HtmlPathLabel = 112;
constexpr int PhotoLabel = 114;
constexpr int BlockLabel = PhotoLabel + 2 * PhotoStatementCount;
constexpr int SeparatorLabel = BlockLabel + 2 * BlockStatementCount;
// After the files:
constexpr int EndPageLabel = SeparatorLabel + 2;
constexpr int HandOffLabel = EndPageLabel + 2;

} // namespace

void convertToList(ConversionContext& context, const std::string& sourcePath) {
    cardpress::Trap trap(context.services.dialogs, {.location = "modVCF.ConvertVCFToOnePDF",
                                                    .form = cardpress::ReportForm::Short});
    ConversionView& view = context.view;
    FieldFilter filter;
    std::string page, folder, htmlPath, pdfPath;
    PagePhotoPaths pagePhotos;

    trap.step(ReadFilterLabel, [&] { filter = readFieldFilter(view); });
    trap.step(StartPageLabel, [&] { page = pagePrologue(ManyContactsTitle); });
    trap.step(ChooseFolderLabel,
              [&] { folder = destinationFolder(view, manyToOneSource(view, sourcePath)); });
    trap.step(PdfPathLabel, [&] { pdfPath = pathInFolder(folder, "contacts.pdf"); });
    std::size_t contactCount = 0;
    const int fileCount = view.rowCount();
    for (int row = 1; row <= fileCount; ++row) {
        trap.step(ProgressLabel, [&] { showListProgress(view, row); });
        std::string filePath;
        trap.step(ReadContactLabel, [&] { filePath = view.rowText(row); });
        trap.step(HtmlPathLabel, [&] { htmlPath = intermediatePagePath("contacts.html"); });
        // One block per contact of the file.
        contactCount += forEachContact(
            Steps(trap, ReadContactLabel), context.services, filePath, [&](const Contact& contact) {
                std::string photoPath;
                if (isPhotoWritten(filter))
                    photoPath =
                        writePhotoFile(contact, filePath, pagePhotos, Steps(trap, PhotoLabel));
                page += keptTogether(contactBlock(contact, filterForNextContact(filter, view),
                                                  photoPath, Steps(trap, BlockLabel)));
                trap.step(SeparatorLabel, [&] { page += BlockSeparator; });
            });
    }
    // A run that found no contact leaves an earlier contacts.pdf as it was.
    if (contactCount == 0)
        return;
    pdfPath = claimPdfPath(context, pdfPath);
    trap.step(EndPageLabel, [&] { page += PageEpilogue; });
    printPageToPdf(context, Steps(trap, HandOffLabel), std::move(page), htmlPath, pdfPath);
}

} // namespace conversion

} // namespace cardpress
