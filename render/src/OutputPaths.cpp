/*
 * Works out where converted output goes: a contact's base file name, the folder chosen in the
 * view, the file that stands for a many-to-one run, and paths in the run's temporary folder.
 * claimPdfPath asks the context's claim list for names until one may be replaced. It then tells
 * the view when the first name was kept, and records the path in producedPdfs.
 */
#include "render/OutputPaths.h"

#include "core/Utf8.h"
#include "platform/Main.h"
#include "platform/TempFolder.h"
#include "render/ContactFields.h"
#include "render/NumberedPath.h"
#include "render/ReplaceablePdf.h"
#include "render/TextSieve.h"

namespace cardpress {

namespace modVCF {

namespace {

// Last fallback, used when both the display name and the source file name sieve down to nothing.
constexpr std::string_view NamelessContactName = "Contact";

// A file name of at most MaxBaseNameBytes: a longer one is cut where a character ends and made
// fit again, since the cut may leave a blank or a dot at its end.
std::string fileNameOf(const std::string& name) {
    std::string fit = KeepFileNameCharacters(name);
    if (fit.size() <= MaxBaseNameBytes)
        return fit;
    fit.resize(utf8::wholeCharactersLength(std::string_view(fit).substr(0, MaxBaseNameBytes)));
    return KeepFileNameCharacters(fit);
}

} // namespace

std::string contactBaseName(const clsVCF& contact) {
    // Tries the display name, then the source file's name without its extension, then the fixed
    // name; e.g. a contact with no usable name read from ann.vcf gives "ann".
    std::string name = fileNameOf(displayName(contact));
    if (name.empty())
        name = fileNameOf(Main::StripExtension(Main::GetFileName(contact.Filename())));
    return name.empty() ? std::string(NamelessContactName) : name;
}

std::string destinationFolder(const ConversionView& view, const std::string& sourcePath) {
    if (view.saveToFolderSelected())
        return view.folderText();
    if (view.saveBesideOriginalSelected())
        return Main::GetFolderPath(sourcePath);
    // Neither save choice selected gives an empty folder.
    return {};
}

std::string manyToOneSource(const ConversionView& view, const std::string& sourcePath) {
    // A given source is returned as is; an empty one is replaced by the text of row 1, but only
    // when the view has at least one row.
    if (!sourcePath.empty() || view.rowCount() < 1)
        return sourcePath;
    return view.rowText(1);
}

std::string pathInFolder(const std::string& folder, const std::string& fileName) {
    return Main::NormalizePath(folder + Main::NativeSeparator + fileName);
}

std::string intermediatePagePath(const std::string& fileName) {
    return pathInFolder(cardpress::runTempFolder(), fileName);
}

std::string claimPdfPath(ConversionContext& context, const std::string& pdfPath) {
    // Each further claim on the same path yields another name, such as "Ann Lee (2).pdf" after
    // "Ann Lee.pdf". The loop stops at the first name mayReplaceWithPdf accepts. wanted keeps the
    // first name, so the message names the file that was kept.
    std::string claimed = context.claimedPdfs.claim(pdfPath);
    const std::string wanted = claimed;
    while (!mayReplaceWithPdf(claimed))
        claimed = context.claimedPdfs.claim(pdfPath);
    if (claimed != wanted) {
        context.lastAside = wanted +
                            " is not a PDF made by Cardpress, or is read-only: kept it, "
                            "and wrote " +
                            claimed;
        context.view.tellAside(context.lastAside);
    }
    context.producedPdfs.push_back(claimed);
    return claimed;
}

} // namespace modVCF

} // namespace cardpress
