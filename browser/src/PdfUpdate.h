#pragma once

#include "browser/PrintedText.h"

#include <QByteArray>
#include <QString>

namespace cardpress {

// What the document says about itself in the PDF's information.
struct PdfDocumentInfo {
    QString title;
    QString author;
    QString creator;
    QString producer;
};

// What the PDF writer adds at the end of a PDF it has written, as an update that leaves the
// file's earlier bytes as they are: the document's information in full (author included),
// and the content of every page with glyph runs that carry their own text, those runs
// marked with it (see markActualText). `printed`: the glyph runs of each page. Empty when
// the file cannot be read back: it then stays as written, its pages as they are.
QByteArray pdfUpdate(const QByteArray& pdf, const PrintedText& printed,
                     const PdfDocumentInfo& info);

} // namespace cardpress
