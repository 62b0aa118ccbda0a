/*
 * Turns a Picture into PDF image objects in an ObjectFile. JPEG data is stored as it is with a
 * DCTDecode filter, gray or RGB by its channel count. Other pictures store their RGB pixels, and a
 * non-empty alpha channel becomes a separate gray image that the main image names as its /SMask.
 */
#include "PictureObjects.h"

#include "ObjectFile.h"

namespace cardpress::pdf {

namespace {

// Holds the entries shared by an image and its mask. colorSpace must start with a slash, since it
// follows /ColorSpace directly.
std::string imageEntries(const Picture& picture, const char* colorSpace) {
    return "/Type/XObject/Subtype/Image/Width " + std::to_string(picture.width) + "/Height " +
           std::to_string(picture.height) + "/ColorSpace" + colorSpace + "/BitsPerComponent 8";
}

} // namespace

int writePicture(ObjectFile& file, const Picture& picture, bool smoothed) {
    std::string entries;
    if (!picture.jpeg.empty()) {
        entries = imageEntries(picture, picture.jpegChannels == 1 ? "/DeviceGray" : "/DeviceRGB");
    } else {
        entries = imageEntries(picture, "/DeviceRGB");
        if (!picture.alpha.empty()) {
            // The mask is reserved and written first so that its number is known when the image's
            // /SMask entry is built.
            const int mask = file.reserve();
            file.addStream(mask, imageEntries(picture, "/DeviceGray"), picture.alpha);
            entries += "/SMask " + std::to_string(mask) + " 0 R";
        }
    }
    if (smoothed)
        entries += "/Interpolate true";
    const int image = file.reserve();
    if (picture.jpeg.empty())
        file.addStream(image, entries, picture.rgb);
    else
        file.addStream(image, entries, picture.jpeg, "DCTDecode");
    return image;
}

} // namespace cardpress::pdf
