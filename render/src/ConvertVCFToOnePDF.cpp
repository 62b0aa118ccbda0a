/*
 * Gathers the contacts of every file listed in the view into one page and a single contacts.pdf.
 * The setup steps run once. Then, for each row, the progress bar moves, the row's path is read,
 * and each contact of that file adds a block kept together, followed by a separator. The page is
 * closed and printed only after all rows are done. Labels advance as in the per-contact routine,
 * with the photo and block stages reserving two labels per statement.
 */
#include "platform/ErrorReport.h"
#include "platform/Services.h"
#include "render/ContactFields.h"
#include "render/FileContacts.h"
#include "render/ListProgress.h"
#include "render/OutputPaths.h"
#include "render/Page.h"
#include "render/PhotoFile.h"
#include "render/modVCF.h"

#include <cstddef>
#include <utility>

namespace cardpress {

namespace modVCF {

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

void ConvertVCFToOnePDF(ConversionContext& context, const std::string& sourcePath) {
    cardpress::Trap trap(context.services.dialogs, {.location = "modVCF.ConvertVCFToOnePDF",
                                                    .form = cardpress::ReportForm::Short});
    ConversionView& view = context.view;
    FieldFilter filter;
    std::string page, folder, htmlPath, pdfPath;
    // One set of photo paths serves the whole page, shared by the contacts of every file.
    PagePhotoPaths pagePhotos;

    trap.step(ReadFilterLabel, [&] { filter = ReadFieldFilter(view); });
    trap.step(StartPageLabel, [&] { page = pagePrologue(ManyContactsTitle); });
    trap.step(ChooseFolderLabel,
              [&] { folder = destinationFolder(view, manyToOneSource(view, sourcePath)); });
    // This is only the wanted path; it is claimed at the end, once contacts have been found.
    trap.step(PdfPathLabel, [&] { pdfPath = pathInFolder(folder, "contacts.pdf"); });
    std::size_t contactCount = 0;
    const int fileCount = view.rowCount();
    // Rows are numbered from 1 to rowCount, both included.
    for (int row = 1; row <= fileCount; ++row) {
        trap.step(ProgressLabel, [&] { showListProgress(view, row); });
        std::string filePath;
        trap.step(ReadContactLabel, [&] { filePath = view.rowText(row); });
        // Every row sets the same name, so the value from the last row is the one printed.
        trap.step(HtmlPathLabel, [&] { htmlPath = intermediatePagePath("contacts.html"); });
        // One block per contact of the file.
        contactCount += forEachContact(
            Steps(trap, ReadContactLabel), context.services, filePath, [&](const clsVCF& contact) {
                std::string photoPath;
                if (isPhotoWritten(filter))
                    photoPath =
                        WritePhotoFile(contact, filePath, pagePhotos, Steps(trap, PhotoLabel));
                // Each block is passed through keptTogether before it is appended to the page.
                page += keptTogether(RenderContactBlock(contact, filterForNextContact(filter, view),
                                                        photoPath, Steps(trap, BlockLabel)));
                trap.step(SeparatorLabel, [&] { page += BlockSeparator; });
            });
    }
    // A run that found no contact leaves an earlier contacts.pdf as it was.
    if (contactCount == 0)
        return;
    // Claiming here gives a numbered path when an earlier PDF of this run already took
    // contacts.pdf.
    pdfPath = claimPdfPath(context, pdfPath);
    trap.step(EndPageLabel, [&] { page += PageEpilogue; });
    // The page is moved, since nothing here uses it afterwards.
    PrintHtmlToPdf(context, Steps(trap, HandOffLabel), std::move(page), htmlPath, pdfPath);
}

} // namespace modVCF

} // namespace cardpress
