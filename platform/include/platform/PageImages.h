#pragma once

#include <QImage>
#include <QString>

#include <deque>
#include <utility>

namespace cardpress {

// The pictures of a page, read from their files and scaled smoothly to the pixels their box
// needs in print; the last few are kept, so a picture shown again is the same image (the
// PDF then holds it once).
class PageImages {
public:
    // `pixels`: the width and height a picture gets, whatever its file holds.
    explicit PageImages(int pixels);

    // The picture, or a null image when the file is missing or cannot be decoded.
    QImage image(const QString& path);

private:
    QImage readScaled(const QString& path) const;

    int m_pixels;
    std::deque<std::pair<QString, QImage>> m_recent; // the latest first
};

} // namespace cardpress
