/*
 * Gives the folder of the running executable, written with the platform's native separators.
 */
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>

namespace cardpress::files {

std::string programFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

} // namespace cardpress::files
