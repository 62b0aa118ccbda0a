/*
 * Turns an image address into a local path. file: addresses lose their query, their fragment and a
 * localhost host; another host is kept as a "//" network path. Other schemes give an empty path,
 * and plain paths are percent-decoded and joined to the base folder when relative.
 */
#include "PageImageAddress.h"

#include "PageCharacters.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

namespace cardpress {

using namespace pagechars;

namespace {

QString percentDecoded(QStringView text) {
    // Without a '%' the text is returned as it is, with no UTF-8 round trip.
    if (!text.contains(u'%'))
        return text.toString();
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

bool startsWithScheme(QStringView address) {
    const qsizetype colon = address.indexOf(u':');
    // One letter before the colon is a drive ("C:/Temp"), not a scheme.
    if (colon < 2)
        return false;
    // A scheme is a letter, then letters, digits, '+', '-' or '.'. A missing colon (-1) or a
    // leading one (0) was already refused.
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = address[i];
        if (!isAsciiLetter(c) &&
            !(i > 0 && (isAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.')))
            return false;
    }
    return true;
}

// The path part of a file: address ("file:///tmp/a b.jpg", "file://C:/Temp/x.jpg").
QString fileAddressPath(QStringView rest) {
    if (rest.startsWith(u"//")) {
        rest = rest.sliced(2);
        const bool drive = rest.size() >= 2 && isAsciiLetter(rest[0]) && rest[1] == u':';
        if (!drive && !rest.startsWith(u'/')) {
            const qsizetype slash = rest.indexOf(u'/');
            const QStringView host = slash < 0 ? rest : rest.first(slash);
            if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
                rest = slash < 0 ? QStringView() : rest.sliced(slash);
            else
                return QStringLiteral("//") + percentDecoded(rest);
        }
    }
    return percentDecoded(rest);
}

} // namespace

QString imageAddressToPath(QStringView address, const QString& baseFolder) {
    address = address.trimmed();
    if (address.isEmpty())
        return {};
    if (address.startsWith(u"file:", Qt::CaseInsensitive)) {
        QStringView rest = address.sliced(5);
        // The writer escapes '?' and '#' in paths, so here they start a query or fragment.
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (rest[i] == u'?' || rest[i] == u'#') {
                rest = rest.first(i);
                break;
            }
        }
        return fileAddressPath(rest);
    }
    if (startsWithScheme(address))
        return {};
    const QString path = percentDecoded(address);
    if (QFileInfo(path).isAbsolute() || baseFolder.isEmpty())
        return path;
    return QDir(baseFolder).filePath(path);
}

} // namespace cardpress
