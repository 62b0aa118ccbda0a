#include "PdfUpdate.h"

#include "PdfActualText.h"
#include "PdfObject.h"
#include "PdfReader.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace cardpress {

namespace {

QByteArray infoDictionary(const PdfDocumentInfo& info) {
    return "<<\n/Title " + pdfTextString(info.title) + "\n/Author " + pdfTextString(info.author) +
           "\n/Creator " + pdfTextString(info.creator) + "\n/Producer " +
           pdfTextString(info.producer) + "\n/CreationDate (D:" +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() +
           "Z)\n>>";
}

QByteArray compressedStream(const QByteArray& data) {
    // Qt's compressed form starts with the size it holds; the stream is the zlib data after it.
    const QByteArray compressed = qCompress(data).mid(4);
    return "<<\n/Length " + QByteArray::number(compressed.size()) +
           "\n/Filter /FlateDecode\n>>\nstream\n" + compressed + "\nendstream";
}

// The new content of the pages whose runs carry text, by the number of their content object.
void markPages(const PdfReader& reader, const PrintedText& printed,
               std::map<int, QByteArray>& objects) {
    // Most documents have nothing to mark: their pages are not even looked up, which would
    // read a little of every page of the file.
    if (std::none_of(printed.begin(), printed.end(), carriesActualText))
        return;
    const std::vector<int> pages = reader.pages();
    if (pages.size() != printed.size())
        return;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // Most pages have nothing to mark: their content is not even unpacked.
        if (!carriesActualText(printed[p]))
            continue;
        const std::optional<PdfObject> page = reader.object(pages[p]);
        const PdfObject* contents = page ? page->value("Contents") : nullptr;
        if (!contents || !contents->reference())
            continue;
        const std::optional<QByteArray> content = reader.streamData(*contents->reference());
        if (!content)
            continue;
        if (const std::optional<QByteArray> marked = markActualText(*content, printed[p]))
            objects[*contents->reference()] = compressedStream(*marked);
    }
}

} // namespace

QByteArray pdfUpdate(const QByteArray& pdf, const PrintedText& printed,
                     const PdfDocumentInfo& info) {
    const PdfReader reader(pdf);
    const PdfObject* root = reader.readable() ? reader.trailer().value("Root") : nullptr;
    const PdfObject* size = reader.readable() ? reader.trailer().value("Size") : nullptr;
    if (!root || !root->reference() || !size || size->kind != PdfObject::Kind::Number)
        return {};
    int objectCount = static_cast<int>(size->number);
    const PdfObject* oldInfo = reader.trailer().value("Info");
    const int infoNumber = oldInfo && oldInfo->reference() ? *oldInfo->reference() : objectCount++;

    std::map<int, QByteArray> objects;
    objects[infoNumber] = infoDictionary(info);
    markPages(reader, printed, objects);

    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    std::map<int, qsizetype> offsets;
    for (const auto& [number, body] : objects) {
        offsets[number] = pdf.size() + update.size();
        update += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    }
    const qsizetype table = pdf.size() + update.size();
    update += "xref\n";
    for (const auto& [number, offset] : offsets)
        update += QByteArray::number(number) + " 1\n" +
                  QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + QByteArray::number(objectCount) + "\n/Root " +
              QByteArray::number(*root->reference()) + " 0 R\n/Info " +
              QByteArray::number(infoNumber) + " 0 R\n/Prev " +
              QByteArray::number(reader.crossReferenceStart()) + "\n>>\nstartxref\n" +
              QByteArray::number(table) + "\n%%EOF\n";
    return update;
}

} // namespace cardpress
