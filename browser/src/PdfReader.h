#pragma once

#include "PdfObject.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace cardpress {

// Reads back a PDF file the PDF writer has just written: its cross-reference table and
// trailer, its objects, its pages and their content streams. Files of other makers may use
// parts of the format it does not read (cross-reference streams, object streams); it then
// says the file is not readable rather than guess.
class PdfReader {
public:
    explicit PdfReader(const QByteArray& pdf);

    // Whether the cross-reference table and trailer were read.
    bool readable() const { return m_readable; }
    const PdfObject& trailer() const { return m_trailer; }
    // Where the last cross-reference table starts.
    qsizetype crossReferenceStart() const { return m_crossReferenceStart; }

    // The value of object `number`; nullopt when it is not in the file or cannot be read.
    std::optional<PdfObject> object(int number) const;
    // The data of stream object `number`, decoded when it is compressed; nullopt when it is
    // not a stream or its data cannot be read.
    std::optional<QByteArray> streamData(int number) const;
    // The object numbers of the pages, in page order; empty when the page tree cannot be read.
    std::vector<int> pages() const;

private:
    // Reads one cross-reference table into the offsets not known yet; returns its trailer.
    std::optional<PdfObject> readCrossReferences(qsizetype at);
    // Where the value of object `number` starts, after its "n g obj".
    std::optional<qsizetype> valueStart(int number) const;
    void noteOffset(long long number, qsizetype offset);
    std::optional<double> numberOf(const PdfObject* value) const;
    bool collectPages(int node, std::vector<int>& pages, int depth) const;

    const QByteArray& m_pdf;
    bool m_readable = false;
    PdfObject m_trailer;
    qsizetype m_crossReferenceStart = 0;
    // By object number: where "n g obj" starts, -1 where the tables say nothing. A PDF of
    // thousands of pages has hundreds of thousands of objects.
    std::vector<qsizetype> m_offsets;
};

} // namespace cardpress
