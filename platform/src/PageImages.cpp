/*
 * Reads pictures for pages, scaled to a square m_pixels on a side, and keeps the last 16 read from
 * disk so a repeated path is not decoded again.
 */
#include "platform/PageImages.h"

#include <QImageReader>

#include <algorithm>

namespace cardpress {

namespace {

constexpr std::size_t recentPictures = 16;

} // namespace

PageImages::PageImages(int pixels) : m_pixels(pixels) {}

QImage PageImages::image(const QString& path) {
    if (path.isEmpty())
        return {};
    const auto known = std::find_if(m_recent.begin(), m_recent.end(),
                                    [&](const auto& entry) { return entry.first == path; });
    // A hit is returned without moving to the front, so the oldest read is dropped first, however
    // often it was used.
    if (known != m_recent.end())
        return known->second;
    // A picture that fails to read is kept too, as a null image, so that path is not read again
    // while it stays in the list.
    QImage picture = readScaled(path);
    m_recent.emplace_front(path, picture);
    if (m_recent.size() > recentPictures)
        m_recent.pop_back();
    return picture;
}

QImage PageImages::readScaled(const QString& path) const {
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a turned photo shows upright.
    reader.setAutoTransform(true);
    const QImage original = reader.read();
    if (original.isNull())
        return {};
    // The page asks for a square box; like a browser, the picture is stretched to fill it.
    QImage scaled =
        original.scaled(m_pixels, m_pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A picture with no alpha channel is converted to RGB32 format; one with alpha keeps the
    // format it was given.
    if (!scaled.hasAlphaChannel())
        scaled = scaled.convertToFormat(QImage::Format_RGB32);
    return scaled;
}

} // namespace cardpress
