/*
 * Converts every contact of one vCard file into its own PDF. convertEachContact reads the field
 * filter once, and forEachContact then passes each contact to convertContact. That function builds
 * a page titled with the contact's name, derives the output paths from the contact, writes the
 * photo when the filter asks for it, and prints the page to a PDF. Every step runs through one
 * Trap, shared by all contacts of the file, under a fixed statement label.
 */
#include "conversion/ConvertEachContact.h"
#include "conversion/ContactBlock.h"
#include "conversion/ContactFields.h"
#include "conversion/FieldFilter.h"
#include "conversion/FileContacts.h"
#include "conversion/OutputPaths.h"
#include "conversion/Page.h"
#include "conversion/PhotoFile.h"
#include "conversion/PrintPageToPdf.h"
#include "platform/ErrorReport.h"
#include "platform/Services.h"

#include <utility>

namespace cardpress {

namespace conversion {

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
// Labels step by two. The photo's statements take PhotoStatementCount labels from PhotoLabel, so
// the block's labels begin right after them, and EndPageLabel comes after the block's.
constexpr int BlockLabel = PhotoLabel + 2 * PhotoStatementCount;
constexpr int EndPageLabel = BlockLabel + 2 * BlockStatementCount;
constexpr int HandOffLabel = EndPageLabel + 2;

// One contact's page and PDF, named after the contact.
void convertContact(ConversionContext& context, cardpress::Trap& trap, const FieldFilter& filter,
                    const Contact& contact, const std::string& sourcePath) {
    // Held by reference for the folder choice and for the filter passed to the block.
    const ConversionView& view = context.view;
    std::string page, baseName, folder, htmlPath, pdfPath, photoPath;

    // The PDF is titled with the name the page shows.
    trap.step(StartPageLabel, [&] { page = pagePrologue(displayName(contact)); });
    // One base name serves both the intermediate .html file and the PDF, so the two names match.
    trap.step(NameOutputsLabel, [&] { baseName = contactBaseName(contact); });
    trap.step(ChooseFolderLabel, [&] { folder = destinationFolder(view, sourcePath); });
    trap.step(HtmlPathLabel, [&] { htmlPath = intermediatePagePath(baseName + ".html"); });
    // claimPdfPath may hand back a numbered variant when the path was already claimed in this run
    // or may not be replaced.
    trap.step(PdfPathLabel,
              [&] { pdfPath = claimPdfPath(context, pathInFolder(folder, baseName + ".pdf")); });
    // When no photo is written, photoPath stays empty and the block is built without a photo.
    if (isPhotoWritten(filter)) {
        // Each contact starts with an empty set, since its page holds only that one contact.
        PagePhotoPaths pagePhotos;
        photoPath = writePhotoFile(contact, sourcePath, pagePhotos, Steps(trap, PhotoLabel));
    }
    // The block is wrapped by keptTogether under the display name, and the filter passed is the
    // one filterForNextContact gives for the view.
    page += keptTogether(contactBlock(contact, filterForNextContact(filter, view), photoPath,
                                      Steps(trap, BlockLabel)),
                         displayName(contact));
    trap.step(EndPageLabel, [&] { page += PageEpilogue; });
    // The page is moved in, so nothing may append to it after this call.
    printPageToPdf(context, Steps(trap, HandOffLabel), std::move(page), htmlPath, pdfPath);
}

} // namespace

// Every contact of the file gets its own PDF.
void convertEachContact(ConversionContext& context, const std::string& sourcePath) {
    // One trap covers the whole file, so every contact's steps report under this location in the
    // short form.
    cardpress::Trap trap(context.services.dialogs, {.location = "modVCF.ConvertVCFFileToPDF",
                                                    .form = cardpress::ReportForm::Short});
    FieldFilter filter;
    // The filter is read before any contact. If this step does not finish, the default FieldFilter
    // is used for every contact.
    trap.step(ReadFilterLabel, [&] { filter = readFieldFilter(context.view); });
    // Reading the file and taking each contact are reported under ReadContactLabel.
    forEachContact(Steps(trap, ReadContactLabel), context.services, sourcePath,
                   [&](const Contact& contact) {
                       convertContact(context, trap, filter, contact, sourcePath);
                   });
}

} // namespace conversion

} // namespace cardpress
