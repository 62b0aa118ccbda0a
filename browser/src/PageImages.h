#pragma once

#include <QImage>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <future>
#include <utility>
#include <vector>

namespace cardpress {

// The pictures of a page, read from their files and scaled smoothly to the pixels their box
// needs in print. The pictures the page shows next are read and scaled ahead on a worker
// thread while the pages before them are written; the last few are kept, so a picture shown
// again is the same image (the PDF then holds it once).
class PageImages {
public:
    // `pixels`: the width and height a picture gets, whatever its file holds; `upcoming`:
    // the pictures in the order the page shows them.
    PageImages(int pixels, std::vector<QString> upcoming);
    ~PageImages();

    PageImages(const PageImages&) = delete;
    PageImages& operator=(const PageImages&) = delete;

    // The picture, or a null image when the file is missing or cannot be decoded.
    QImage image(const QString& path);

private:
    const QImage* recent(const QString& path) const;
    bool isReading(const QString& path) const;
    QImage takeRead(const QString& path);
    void readAhead();
    const QImage& remember(const QString& path, QImage picture);

    int m_pixels;
    std::vector<QString> m_upcoming;
    std::size_t m_nextToRead = 0;
    std::deque<std::pair<QString, std::future<QImage>>> m_reading; // in page order
    std::deque<std::pair<QString, QImage>> m_recent;               // the latest first
    QThreadPool m_worker;
};

// Reads the picture file and scales it to a square of `pixels`; null when it cannot be read.
QImage readScaledPicture(const QString& path, int pixels);

} // namespace cardpress
