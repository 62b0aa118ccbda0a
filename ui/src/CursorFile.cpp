#include "ui/Startup.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace cardpress {

namespace {

// Layout of the file's header and its first image entry (the ICO/CUR directory).
constexpr int HeaderSize = 6;
constexpr int EntrySize = 16;
constexpr int TypeOffset = 2;
constexpr int HotSpotXOffset = HeaderSize + 4;
constexpr int HotSpotYOffset = HeaderSize + 6;
constexpr quint16 CursorType = 2;

struct HotSpot {
    int x = -1;
    int y = -1;
};

quint16 readWord(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

// Icon files have no hot spot: the cursor's centre serves.
HotSpot hotSpotOf(const QByteArray& header) {
    if (header.size() < HeaderSize + EntrySize || readWord(header, TypeOffset) != CursorType)
        return {};
    return {readWord(header, HotSpotXOffset), readWord(header, HotSpotYOffset)};
}

} // namespace

std::optional<QCursor> loadCursorFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const HotSpot hotSpot = hotSpotOf(file.read(HeaderSize + EntrySize));
    file.close();

    QImageReader reader(path, "ico");
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return QCursor(QPixmap::fromImage(image), hotSpot.x, hotSpot.y);
}

} // namespace cardpress
