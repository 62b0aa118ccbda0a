#include "render/OutputPaths.h"

#include <algorithm>

#include "platform/Main.h"
#include "platform/TempFolder.h"
#include "render/NumberedPath.h"
#include "render/TextSieve.h"

namespace cardpress {

namespace modVCF {

std::string contactBaseName(const clsVCF& contact) {
    // Separators and characters Windows file names cannot hold would put the file elsewhere
    // or fail to create it.
    return StringSieve(KeepPrintableASCII(contact.FirstName() + " " + contact.LastName()),
                       "/\\*:?<>|", false);
}

std::string destinationFolder(const ConversionView& view, const std::string& sourcePath) {
    if (view.saveToFolderSelected())
        return view.folderText();
    if (view.saveBesideOriginalSelected())
        return Main::GetFolderPath(sourcePath);
    return {};
}

std::string manyToOneSource(const ConversionView& view, const std::string& sourcePath) {
    if (!sourcePath.empty() || view.rowCount() < 1)
        return sourcePath;
    return view.rowText(1);
}

std::string pathInFolder(const std::string& folder, const std::string& fileName) {
    return Main::NormalizePath(folder + Main::NativeSeparator + fileName);
}

std::string intermediatePagePath(const std::string& fileName) {
    return pathInFolder(cardpress::privateTempFolder(), fileName);
}

std::string claimPdfPath(std::vector<std::string>& producedPdfs, const std::string& pdfPath) {
    std::string claimed = firstFreePath(
        pdfPath,
        [&](const std::string& candidate) {
            return std::find(producedPdfs.begin(), producedPdfs.end(), candidate) !=
                   producedPdfs.end();
        },
        Main::NativeSeparator);
    producedPdfs.push_back(claimed);
    return claimed;
}

} // namespace modVCF

} // namespace cardpress
