#pragma once

#include "browser/PageCanvas.h"

#include <QImage>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <future>
#include <utility>
#include <vector>

namespace cardpress {

// The pictures of a page, read from their files and scaled smoothly to the pixels their box
// needs in print; a JPEG no larger than that is kept as it is, its file to go into the PDF. The
// pictures the page shows next are read and scaled ahead on a worker thread while the pages before
// them are written; the last few are kept, so a picture shown again is the same image (the PDF then
// holds it once).
class PageImages {
public:
    // `pixels`: the width and height a picture gets, whatever its file holds; `upcoming`:
    // the pictures in the order the page shows them.
    PageImages(int pixels, std::vector<QString> upcoming);
    ~PageImages();

    PageImages(const PageImages&) = delete;
    PageImages& operator=(const PageImages&) = delete;

    // The picture; its image is null when the file is missing or cannot be decoded.
    PagePicture picture(const QString& path);

private:
    const PagePicture* recent(const QString& path) const;
    bool isReading(const QString& path) const;
    PagePicture takeRead(const QString& path);
    void readAhead();
    const PagePicture& remember(const QString& path, PagePicture picture);

    int m_pixels;
    std::vector<QString> m_upcoming;
    std::size_t m_nextToRead = 0;
    std::deque<std::pair<QString, std::future<PagePicture>>> m_reading; // in page order
    std::deque<std::pair<QString, PagePicture>> m_recent;               // the latest first
    QThreadPool m_worker;
};

// Reads the picture file for a square box of `pixels`: scaled to fill it, or, for a JPEG of
// one to three colour channels that fits in it, at its own size with its file. A larger JPEG
// is scaled once and kept as a JPEG of the box's size. The image is null when the file
// cannot be read.
PagePicture readPicture(const QString& path, int pixels);

} // namespace cardpress
