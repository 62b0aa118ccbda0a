#include "platform/Main.h"

#include <QCoreApplication>
#include <QDir>

namespace cardpress::Main {

std::string ProgramFolder() {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

} // namespace cardpress::Main
