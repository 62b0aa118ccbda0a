#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace cardpress {

// One value of a PDF file's object syntax, as far as the PDF writer needs to read back the
// files it wrote: numbers, names, strings (raw bytes, escapes kept), arrays, dictionaries,
// references and the keywords true, false and null.
struct PdfEntry;

struct PdfObject {
    enum class Kind { Null, Boolean, Number, Name, String, Array, Dictionary, Reference };

    Kind kind = Kind::Null;
    double number = 0;             // Number; Reference: object number
    QByteArray text;               // Name (without "/"), String
    std::vector<PdfObject> items;  // Array
    std::vector<PdfEntry> entries; // Dictionary, in file order

    // A dictionary's value for `key` (a name without "/"); null when there is none.
    const PdfObject* value(QByteArrayView key) const;
    // The object number a reference points to.
    std::optional<int> reference() const;
};

// A dictionary's key (a name without "/") and its value.
struct PdfEntry {
    QByteArray key;
    PdfObject value;
};

// Reads the PDF value that starts at `at` (after white space and comments). On success,
// `at` is moved past it; nullopt when the bytes there are no value.
std::optional<PdfObject> readPdfObject(QByteArrayView bytes, qsizetype& at);

// Moves `at` past white space and comments.
void skipPdfSpace(QByteArrayView bytes, qsizetype& at);

// Reads the keyword (a run of regular characters) at `at`, moving past it.
QByteArrayView readPdfKeyword(QByteArrayView bytes, qsizetype& at);

// The text as a PDF text string: UTF-16 big-endian after its byte-order mark, in hex digits.
QByteArray pdfTextString(const QString& text);

} // namespace cardpress
