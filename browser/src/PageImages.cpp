#include "PageImages.h"

#include "PngPicture.h"

#include <QBuffer>
#include <QFile>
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

// The number of colour channels of a JPEG file, from its frame header; 0 when none is found.
int jpegChannels(const QByteArray& jpeg) {
    qsizetype at = 2;
    while (at + 9 < jpeg.size()) {
        if (static_cast<unsigned char>(jpeg[at]) != 0xFF)
            return 0;
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        const int length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) |
                           static_cast<unsigned char>(jpeg[at + 3]);
        // Start-of-frame markers, less the three that are not frames.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return static_cast<unsigned char>(jpeg[at + 9]);
        at += 2 + length;
    }
    return 0;
}

// A JPEG goes into the PDF as it is when it prints as its file holds it: no larger than its
// box, upright as stored, and of grey or RGB channels (a CMYK file's colours are read
// differently by different readers).
bool keptAsItIs(QImageReader& reader, const QByteArray& file, int pixels) {
    const QSize size = reader.size();
    const int channels = jpegChannels(file);
    return size.isValid() && size.width() <= pixels && size.height() <= pixels &&
           reader.transformation() == QImageIOHandler::TransformationNone &&
           (channels == 1 || channels == 3);
}

QByteArray jpegOf(const QImage& image) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "JPEG", 90) ? encoded : QByteArray();
}

PagePicture readJpeg(const QString& path, int pixels) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    if (keptAsItIs(reader, bytes, pixels)) {
        QImage image = reader.read();
        return {image, image.isNull() ? QByteArray() : bytes};
    }
    // Decoded straight at the box's size (a fraction of the work for a large photo), instead
    // of whole and then shrunk.
    if (reader.size().width() > pixels && reader.size().height() > pixels)
        reader.setScaledSize(QSize(pixels, pixels));
    QImage image = fitted(reader.read(), pixels);
    return {image, image.isNull() ? QByteArray() : jpegOf(image)};
}

} // namespace

PagePicture readPicture(const QString& path, int pixels) {
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The format is known from the file's first bytes, before any decoding.
    if (reader.format() == "png")
        return {fitted(readPngPicture(path), pixels), {}};
    if (reader.format() == "jpeg")
        return readJpeg(path, pixels);
    const QSize size = reader.size();
    if (size.width() > pixels && size.height() > pixels &&
        reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(QSize(pixels, pixels));
    return {fitted(reader.read(), pixels), {}};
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

PagePicture PageImages::picture(const QString& path) {
    if (const PagePicture* known = recent(path))
        return *known;
    return remember(path, takeRead(path));
}

const PagePicture* PageImages::recent(const QString& path) const {
    const auto known = std::find_if(m_recent.begin(), m_recent.end(),
                                    [&](const auto& entry) { return entry.first == path; });
    return known == m_recent.end() ? nullptr : &known->second;
}

bool PageImages::isReading(const QString& path) const {
    return std::any_of(m_reading.begin(), m_reading.end(),
                       [&](const auto& entry) { return entry.first == path; });
}

// The picture read ahead for this path, else read now.
PagePicture PageImages::takeRead(const QString& path) {
    const auto reading = std::find_if(m_reading.begin(), m_reading.end(),
                                      [&](const auto& entry) { return entry.first == path; });
    if (reading == m_reading.end())
        return readPicture(path, m_pixels);
    PagePicture picture = reading->second.get();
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
        auto task = std::make_shared<std::packaged_task<PagePicture()>>(
            [path, pixels = m_pixels] { return readPicture(path, pixels); });
        m_reading.emplace_back(path, task->get_future());
        m_worker.start([task] { (*task)(); });
    }
}

const PagePicture& PageImages::remember(const QString& path, PagePicture picture) {
    m_recent.emplace_front(path, std::move(picture));
    if (m_recent.size() > recentPictures)
        m_recent.pop_back();
    return m_recent.front().second;
}

} // namespace cardpress
