#pragma once

#include <QImage>
#include <QString>

namespace cardpress {

// Reads a PNG file with libpng's checked reading; a null image when the file cannot be read or
// is damaged. Qt's own PNG reading lets libpng print its errors on standard error, where a
// damaged photo would leave a library's line instead of the program's report.
QImage readPngPicture(const QString& path);

} // namespace cardpress
