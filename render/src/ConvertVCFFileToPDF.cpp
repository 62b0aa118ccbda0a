/*
 * Converts one vCard file into one PDF per contact. Each step runs under a Trap with its own
 * statement label, which names that step in the short error report. Labels advance by two. The
 * photo and block stages reserve two labels for each of their statements, so the labels after them
 * follow from PhotoStatementCount and BlockStatementCount.
 */
#include "platform/ErrorReport.h"
#include "platform/Services.h"
#include "render/ContactFields.h"
#include "render/FileContacts.h"
#include "render/OutputPaths.h"
#include "render/Page.h"
#include "render/PhotoFile.h"
#include "render/modVCF.h"

#include <utility>

namespace cardpress {

namespace modVCF {

namespace {

// Statement labels of the routine, as its error reports name them.
constexpr int ReadFilterLabel = 100;
constexpr int ReadContactLabel = 102;
constexpr int StartPageLabel = 104;
constexpr int NameOutputsLabel = 106;
constexpr int ChooseFolderLabel = 108;
constexpr int HtmlPathLabel = 110;
constexpr int PdfPathLabel = 112;
constexpr int PhotoLabel = 114;
constexpr int BlockLabel = PhotoLabel + 2 * PhotoStatementCount;
constexpr int EndPageLabel = BlockLabel + 2 * BlockStatementCount;
constexpr int HandOffLabel = EndPageLabel + 2;

// One contact's page and PDF, named after the contact.
void convertContact(ConversionContext& context, cardpress::Trap& trap, const FieldFilter& filter,
                    const clsVCF& contact, const std::string& sourcePath) {
    const ConversionView& view = context.view;
    std::string page, baseName, folder, htmlPath, pdfPath, photoPath;

    // The PDF is titled with the name the page shows.
    trap.step(StartPageLabel, [&] { page = pagePrologue(displayName(contact)); });
    trap.step(NameOutputsLabel, [&] { baseName = contactBaseName(contact); });
    trap.step(ChooseFolderLabel, [&] { folder = destinationFolder(view, sourcePath); });
    trap.step(HtmlPathLabel, [&] { htmlPath = intermediatePagePath(baseName + ".html"); });
    trap.step(PdfPathLabel,
              [&] { pdfPath = claimPdfPath(context, pathInFolder(folder, baseName + ".pdf")); });
    // The photo is written only when no filter is active, matching isPhotoWritten.
    if (isPhotoWritten(filter)) {
        PagePhotoPaths pagePhotos;
        photoPath = WritePhotoFile(contact, sourcePath, pagePhotos, Steps(trap, PhotoLabel));
    }
    // The filter's boxes are read again for this contact, so a change made during the run applies
    // from here on.
    page += RenderContactBlock(contact, filterForNextContact(filter, view), photoPath,
                               Steps(trap, BlockLabel));
    trap.step(EndPageLabel, [&] { page += PageEpilogue; });
    // The page is moved, since nothing here uses it afterwards.
    PrintHtmlToPdf(context, Steps(trap, HandOffLabel), std::move(page), htmlPath, pdfPath);
}

} // namespace

// Every contact of the file gets its own PDF.
void ConvertVCFFileToPDF(ConversionContext& context, const std::string& sourcePath) {
    cardpress::Trap trap(context.services.dialogs, {.location = "modVCF.ConvertVCFFileToPDF",
                                                    .form = cardpress::ReportForm::Short});
    FieldFilter filter;
    // If reading fails, the default filter remains; it is inactive, so every field and the photo
    // are written.
    trap.step(ReadFilterLabel, [&] { filter = ReadFieldFilter(context.view); });
    forEachContact(
        Steps(trap, ReadContactLabel), context.services, sourcePath,
        [&](const clsVCF& contact) { convertContact(context, trap, filter, contact, sourcePath); });
}

} // namespace modVCF

} // namespace cardpress
