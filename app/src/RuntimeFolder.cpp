#include "RuntimeFolder.h"

#include "core/AppError.h"
#include "platform/TempFolder.h"

#include <QByteArray>
#include <QtGlobal>

namespace cardpress {

namespace {

constexpr const char* RuntimeVariable = "XDG_RUNTIME_DIR";

} // namespace

void provideRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty(RuntimeVariable))
        return;
    try {
        qputenv(RuntimeVariable, QByteArray::fromStdString(privateTempSubfolder("runtime")));
    } catch (const AppError&) {
        // Reported by the conversion, which needs the same folder.
    }
}

} // namespace cardpress
