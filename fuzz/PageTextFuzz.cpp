// Reads any bytes as a page file, as the page loader does: UTF-8 text parsed into a document,
// whole and in pieces (the first byte sets the piece size, so pieces end anywhere).

#include "PageParser.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Relative image addresses are resolved against this folder; nothing is read from it.
    const QString folder = QStringLiteral("/cardpress-fuzz/pages");
    cardpress::parsePage(QString::fromUtf8(bytes), folder);
    QByteArray copy = bytes;
    QBuffer source(&copy);
    source.open(QIODevice::ReadOnly);
    cardpress::readPage(source, folder, size > 0 ? 1 + data[0] % 16 : 1);
    return 0;
}
