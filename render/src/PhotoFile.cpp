#include "render/PhotoFile.h"

#include "platform/Main.h"
#include "platform/TempFolder.h"
#include "render/NumberedPath.h"
#include "render/OutputPaths.h"

namespace cardpress {

namespace modVCF {

namespace {

// ".gif", ".jpg" or ".png" for the kinds the page can show, else empty: no file then. A PNG
// photo needs its own extension to be read as one.
std::string photoFileExtension(const clsVCF& contact) {
    if (contact.Photo().empty())
        return {};
    for (const char* kind : {"gif", "jpg", "png"}) {
        if (contact.PhotoExtension() == kind)
            return std::string(".") + kind;
    }
    return {};
}

} // namespace

std::string WritePhotoFile(const clsVCF& contact, const std::string& sourcePath,
                           PagePhotoPaths& pagePhotos, const Steps& steps) {
    const std::string extension = photoFileExtension(contact);
    if (extension.empty())
        return {};
    std::string path = pagePhotos.fileHolding(contact.Photo(), extension);
    if (!path.empty())
        return path;
    steps.run(0, [&] {
        const std::string name = Main::StripExtension(Main::GetFileName(sourcePath)) + extension;
        path = pagePhotos.claim(pathInFolder(cardpress::runTempFolder(), name));
    });
    if (path.empty())
        return {};
    steps.run(1, [&] { Main::DeleteFileQuietly(path); });
    steps.run(2, [&] {
        Main::WriteTextFile(path, contact.Photo());
        pagePhotos.remember(contact.Photo(), path);
    });
    return path;
}

} // namespace modVCF

} // namespace cardpress
