#include "PngPicture.h"

#include <QByteArray>
#include <QFile>

#include <png.h>

#include <cstdint>
#include <memory>

namespace cardpress {

namespace {

// Qt's limit for a picture read from a file: far above any photo, well below what a forged
// header could make the program try to hold.
constexpr std::uint64_t largestPictureBytes = 256u * 1024 * 1024;

struct PngImageRelease {
    void operator()(png_image* image) const { png_image_free(image); }
};

} // namespace

QImage readPngPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // The checked reading keeps the library's messages in the image record instead of
    // printing them.
    if (!png_image_begin_read_from_memory(&image, bytes.constData(),
                                          static_cast<png_size_t>(bytes.size())))
        return {};
    const std::unique_ptr<png_image, PngImageRelease> release(&image);
    // Opaque pictures come out as Qt's reading gives them, so the PDF holds the same image.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (std::uint64_t(image.width) * image.height * 4 > largestPictureBytes)
        return {};
    QImage picture(static_cast<int>(image.width), static_cast<int>(image.height),
                   alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (picture.isNull() ||
        !png_image_finish_read(&image, nullptr, picture.bits(),
                               static_cast<png_int_32>(picture.bytesPerLine()), nullptr))
        return {};
    return picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace cardpress
