#pragma once

#include <QString>
#include <QStringView>

namespace cardpress {

// The local file an image address names: file:// addresses (percent escapes decoded), plain
// paths, or paths relative to `baseFolder`. Empty for addresses of other kinds (http:, data:).
QString imageAddressToPath(QStringView address, const QString& baseFolder);

} // namespace cardpress
