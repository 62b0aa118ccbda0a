#include "conversion/OutputPaths.h"

#include "conversion/ContactFields.h"
#include "conversion/NumberedPath.h"
#include "conversion/ReplaceablePdf.h"
#include "conversion/TextSieve.h"
#include "core/Utf8.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

namespace cardpress {

namespace conversion {

namespace {

constexpr std::string_view NamelessContactName = "Contact";

// A file name of at most MaxBaseNameBytes: a longer one is cut where a character ends and made
// fit again, since the cut may leave a blank or a dot at its end.
std::string fittedFileName(const std::string& name) {
    // Characters are filtered first, and the name is cut to MaxBaseNameBytes only if it is still
    // too long after that.
    std::string fit = keepFileNameCharacters(name);
    if (fit.size() <= MaxBaseNameBytes)
        return fit;
    utf8::cutToBytes(fit, MaxBaseNameBytes);
    return keepFileNameCharacters(fit);
}

} // namespace

std::string contactBaseName(const Contact& contact) {
    std::string name = fittedFileName(displayName(contact));
    // Without a usable display name, the card file's own name without its extension is used, and
    // "Contact" is the last resort.
    if (name.empty())
        name = fittedFileName(files::withoutExtension(files::fileNameOf(contact.fileName())));
    return name.empty() ? std::string(NamelessContactName) : name;
}

std::string destinationFolder(const ConversionView& view, const std::string& sourcePath) {
    if (view.saveToFolderSelected())
        return view.folderText();
    if (view.saveBesideOriginalSelected())
        return files::folderOf(sourcePath);
    // With neither option selected, the folder is empty.
    return {};
}

std::string manyToOneSource(const ConversionView& view, const std::string& sourcePath) {
    // A non-empty source is kept. An empty one with at least one listed row uses row 1.
    if (!sourcePath.empty() || view.rowCount() < 1)
        return sourcePath;
    return view.rowText(1);
}

std::string pathInFolder(const std::string& folder, const std::string& fileName) {
    return files::normalizedPath(folder + files::NativeSeparator + fileName);
}

std::string intermediatePagePath(const std::string& fileName) {
    return pathInFolder(cardpress::runTempFolder(), fileName);
}

std::string claimPdfPath(ConversionContext& context, const std::string& pdfPath) {
    std::string claimed = context.claimedPdfs.claim(pdfPath);
    const std::string wanted = claimed;
    // Each repeated claim of the same pdfPath yields the next number; for example, if
    // "contacts.pdf" is refused, "contacts (2).pdf" is tried next.
    while (!mayReplaceWithPdf(claimed))
        claimed = context.claimedPdfs.claim(pdfPath);
    // The user is told only when mayReplaceWithPdf refused the first path claimed, not when the
    // path was merely a duplicate within the run.
    if (claimed != wanted) {
        context.lastAside = wanted +
                            " is not a PDF made by Cardpress, or is read-only: kept it, "
                            "and wrote " +
                            claimed;
        context.view.tellAside(context.lastAside);
    }
    // Every PDF path handed out is recorded, in the order claimed.
    context.producedPdfs.push_back(claimed);
    return claimed;
}

} // namespace conversion

} // namespace cardpress
