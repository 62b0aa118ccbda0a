#include "platform/Main.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cardpress {

namespace Main {

std::string GetDesktopFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    folder = QDir::toNativeSeparators(folder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder.toStdString();
}

} // namespace Main

} // namespace cardpress
