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

// The page asks for a square box; like a browser, the picture is stretched to fill it.
QImage fitted(const QImage& original, int pixels) {
    if (original.isNull())
        return {};
    QImage scaled =
        original.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!scaled.hasAlphaChannel())
        scaled = scaled.convertToFormat(QImage::Format_RGB32);
    return scaled;
}

} // namespace

QImage readScaledPicture(const QString& path, int pixels) {
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The format is known from the file's first bytes, before any decoding.
    if (reader.format() == "png")
        return fitted(readPngPicture(path), pixels);
    // A picture larger than its box is decoded straight at the box's size where the format
    // allows (a JPEG decodes at a fraction of its size for a fraction of the work), instead of
    // whole and then shrunk.
    const QSize size = reader.size();
    if (size.width() > pixels && size.height() > pixels &&
        reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(QSize(pixels, pixels));
    return fitted(reader.read(), pixels);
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
    if (const QImage* known = recent(path))
        return *known;
    return remember(path, takeRead(path));
}

const QImage* PageImages::recent(const QString& path) const {
    const auto known = std::find_if(m_recent.begin(), m_recent.end(),
                                    [&](const auto& entry) { return entry.first == path; });
    return known == m_recent.end() ? nullptr : &known->second;
}

bool PageImages::isReading(const QString& path) const {
    return std::any_of(m_reading.begin(), m_reading.end(),
                       [&](const auto& entry) { return entry.first == path; });
}

// The picture read ahead for this path, else read now.
QImage PageImages::takeRead(const QString& path) {
    const auto reading = std::find_if(m_reading.begin(), m_reading.end(),
                                      [&](const auto& entry) { return entry.first == path; });
    if (reading == m_reading.end())
        return readScaledPicture(path, m_pixels);
    QImage picture = reading->second.get();
    m_reading.erase(reading);
    readAhead();
    return picture;
}

// A picture the page shows again is read once: while it is among the recent ones or on its
// way, it is not read ahead a second time.
void PageImages::readAhead() {
    while (m_reading.size() < picturesAhead && m_nextToRead < m_upcoming.size()) {
        const QString path = m_upcoming[m_nextToRead++];
        if (recent(path) || isReading(path))
            continue;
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
