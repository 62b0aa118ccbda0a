#include "conversion/PhotoFile.h"

#include "conversion/NumberedPath.h"
#include "conversion/OutputPaths.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

namespace cardpress {

namespace conversion {

namespace {

// ".gif", ".jpg" or ".png" for the kinds the page can show, else empty: no file then. A PNG
// photo needs its own extension to be read as one.
std::string photoFileExtension(const Contact& contact) {
    if (contact.photo().empty())
        return {};
    for (const char* kind : {"gif", "jpg", "png"}) {
        if (contact.photoExtension() == kind)
            return std::string(".") + kind;
    }
    return {};
}

} // namespace

std::string writePhotoFile(const Contact& contact, const std::string& sourcePath,
                           PagePhotoPaths& pagePhotos, const Steps& steps) {
    const std::string extension = photoFileExtension(contact);
    if (extension.empty())
        return {};
    std::string path = pagePhotos.fileHolding(contact.photo(), extension);
    if (!path.empty())
        return path;
    steps.run(0, [&] {
        const std::string name = files::withoutExtension(files::fileNameOf(sourcePath)) + extension;
        path = pagePhotos.claim(pathInFolder(cardpress::runTempFolder(), name));
    });
    if (path.empty())
        return {};
    steps.run(1, [&] { files::deleteFileQuietly(path); });
    steps.run(2, [&] {
        files::writeTextFile(path, contact.photo());
        pagePhotos.remember(contact.photo(), path);
    });
    return path;
}

} // namespace conversion

} // namespace cardpress
