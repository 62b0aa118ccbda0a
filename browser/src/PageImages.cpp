#include "PageImages.h"

#include "PngPicture.h"

#include <QImageReader>

#include <algorithm>
#include <memory>

namespace cardpress {

namespace {

constexpr std::size_t recentPictures = 16;
// Pictures read ahead of the one being painted: enough to keep the worker busy, few enough
// to hold little memory.
constexpr std::size_t picturesAhead = 8;

} // namespace

QImage readScaledPicture(const QString& path, int pixels) {
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The format is known from the file's first bytes, before any decoding.
    const QImage original = reader.format() == "png" ? readPngPicture(path) : reader.read();
    if (original.isNull())
        return {};
    // The page asks for a square box; like a browser, the picture is stretched to fill it.
    QImage scaled =
        original.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!scaled.hasAlphaChannel())
        scaled = scaled.convertToFormat(QImage::Format_RGB32);
    return scaled;
}

PageImages::PageImages(int pixels, std::vector<QString> upcoming)
    : m_pixels(pixels), m_upcoming(std::move(upcoming)) {
    m_worker.setMaxThreadCount(1);
    readAhead();
}

PageImages::~PageImages() {
    m_worker.clear();
    m_worker.waitForDone();
}

QImage PageImages::image(const QString& path) {
    const auto known = std::find_if(m_recent.begin(), m_recent.end(),
                                    [&](const auto& entry) { return entry.first == path; });
    if (known != m_recent.end()) {
        // Read ahead again all the same: drop that copy so the PDF keeps one.
        if (!m_reading.empty() && m_reading.front().first == path)
            takeRead(path);
        return known->second;
    }
    return remember(path, takeRead(path));
}

// The picture read ahead for this path when it is the next one due, else read now.
QImage PageImages::takeRead(const QString& path) {
    if (m_reading.empty() || m_reading.front().first != path)
        return readScaledPicture(path, m_pixels);
    QImage picture = m_reading.front().second.get();
    m_reading.pop_front();
    readAhead();
    return picture;
}

void PageImages::readAhead() {
    while (m_reading.size() < picturesAhead && m_nextToRead < m_upcoming.size()) {
        const QString path = m_upcoming[m_nextToRead++];
        auto task = std::make_shared<std::packaged_task<QImage()>>(
            [path, pixels = m_pixels] { return readScaledPicture(path, pixels); });
        m_reading.emplace_back(path, task->get_future());
        m_worker.start([task] { (*task)(); });
    }
}

const QImage& PageImages::remember(const QString& path, QImage picture) {
    m_recent.emplace_front(path, std::move(picture));
    if (m_recent.size() > recentPictures)
        m_recent.pop_back();
    return m_recent.front().second;
}

} // namespace cardpress
