#pragma once

#include "PageDocument.h"

#include <QIODevice>
#include <QString>
#include <QStringView>

namespace cardpress {

// Reads the HTML the program writes (line breaks, rules, images, tables) into a page
// document. Other tags are ignored and their text kept; character references are decoded;
// any input gives some document. Relative image addresses are taken from `baseFolder`.
PageDocument parsePage(QStringView html, const QString& baseFolder = {});

// Reads the page (UTF-8) from `source` a piece of `pieceBytes` at a time: a page of every
// contact is never held whole, and the window handles its events between two pieces.
PageDocument readPage(QIODevice& source, const QString& baseFolder, qint64 pieceBytes = 256 * 1024);

// Reads and parses the page file (UTF-8). A file that cannot be read gives a page saying
// so, as a browser shows an error page instead of the document.
PageDocument loadPage(const QString& path);

} // namespace cardpress
