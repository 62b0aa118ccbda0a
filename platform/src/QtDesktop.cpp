/*
 * Qt-backed desktop services: opening an address or local path with the system's handler, reading
 * the pointer's screen position, and the local time of day in seconds.
 */
#include "platform/Desktop.h"

#include <QCursor>
#include <QDesktopServices>
#include <QPoint>
#include <QString>
#include <QTime>
#include <QUrl>

namespace cardpress {

namespace {

// Addresses ("https://...", "mailto:...") go as written; anything else is a local path.
QUrl targetUrl(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // A Windows path such as C:\Cards\a.pdf has neither marker, so it becomes a file URL.
    if (text.contains("://") || text.startsWith("mailto:", Qt::CaseInsensitive))
        return QUrl(text);
    return QUrl::fromLocalFile(text);
}

} // namespace

bool QtShell::open(const std::string& target) {
    return QDesktopServices::openUrl(targetUrl(target));
}

ScreenPoint QtCursorPosition::position() const {
    const QPoint point = QCursor::pos();
    return {point.x(), point.y()};
}

double SystemClock::secondsSinceMidnight() const {
    // Local clock time, so 13:00:00.250 gives 46800.25.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

} // namespace cardpress
