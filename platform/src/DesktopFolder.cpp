/*
 * Finds the folder the program offers by default: the user's desktop, else the home folder, in
 * native separators and with one trailing separator.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cardpress {

namespace files {

std::string desktopFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty answer, or a desktop path that is not an existing folder, falls back to home.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    folder = QDir::toNativeSeparators(folder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder.toStdString();
}

} // namespace files

} // namespace cardpress
