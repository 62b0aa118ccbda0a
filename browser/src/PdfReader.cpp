/*
 * Reads back a PDF through its classic cross-reference tables. The constructor starts from the
 * last "startxref" and follows the chain of tables through each trailer's /Prev. It records each
 * in-use object's offset, where the first entry seen wins, and keeps the first trailer read as
 * m_trailer. object() and streamData() check the "N G obj" header at a recorded offset before
 * parsing what follows. pages() walks the page tree from the catalog's /Pages. Only tables that
 * begin with the keyword "xref" are read, and failures come back as nullopt or an empty list.
 */
#include "PdfReader.h"

#include <QtEndian>

#include <algorithm>
#include <set>

namespace cardpress {

namespace {

// Page trees nested deeper than this are not read.
constexpr int deepestPageTree = 32;

std::optional<long long> wholeNumber(QByteArrayView token) {
    // At most 18 digits keeps toLongLong within range; signs, points and empty tokens are
    // rejected.
    if (token.isEmpty() || token.size() > 18 ||
        !std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return QByteArray(token.data(), token.size()).toLongLong();
}

// Inflates zlib data; Qt's reader takes the size it expects in front and grows past it
// when the data holds more.
std::optional<QByteArray> inflate(QByteArrayView compressed) {
    QByteArray framed(4, '\0');
    // 100 compressed bytes give an expected size of 464; the guess is capped at 1 << 26 bytes.
    const quint32 expected =
        static_cast<quint32>(std::min<qsizetype>(compressed.size() * 4 + 64, 1 << 26));
    qToBigEndian(expected, framed.data());
    framed.append(compressed.data(), compressed.size());
    QByteArray data = qUncompress(framed);
    // An empty result counts as failure, even when the stream held no data.
    if (data.isEmpty())
        return std::nullopt;
    return data;
}

bool isFlate(const PdfObject* filter) {
    if (!filter)
        return false;
    if (filter->kind == PdfObject::Kind::Name)
        return filter->text == "FlateDecode";
    // Only a bare /FlateDecode or a one-element array of it counts; chained filters are not
    // decoded.
    return filter->kind == PdfObject::Kind::Array && filter->items.size() == 1 &&
           isFlate(&filter->items.front());
}

} // namespace

PdfReader::PdfReader(const QByteArray& pdf) : m_pdf(pdf) {
    // The last "startxref" points at the newest table, since updates are appended to the end of
    // the file.
    const qsizetype marker = m_pdf.lastIndexOf("startxref");
    if (marker < 0)
        return;
    // 9 is the length of "startxref".
    qsizetype at = marker + 9;
    skipPdfSpace(m_pdf, at);
    const std::optional<long long> start = wholeNumber(readPdfKeyword(m_pdf, at));
    if (!start || *start >= m_pdf.size())
        return;
    m_crossReferenceStart = static_cast<qsizetype>(*start);
    // Older tables come after newer ones along /Prev; an object keeps its newest place.
    std::set<qsizetype> seen;
    std::optional<qsizetype> table = m_crossReferenceStart;
    bool newest = true;
    // `seen` stops a chain of /Prev that loops back on itself. A table that cannot be read ends
    // construction before m_readable is set.
    while (table && seen.insert(*table).second) {
        std::optional<PdfObject> trailer = readCrossReferences(*table);
        if (!trailer)
            return;
        // /Prev is read before the trailer is moved into m_trailer.
        const std::optional<double> previous = numberOf(trailer->value("Prev"));
        if (newest)
            m_trailer = std::move(*trailer);
        newest = false;
        // A /Prev that is negative or past the end of the file ends the chain.
        table = previous && *previous >= 0 && *previous < static_cast<double>(m_pdf.size())
                    ? std::optional(static_cast<qsizetype>(*previous))
                    : std::nullopt;
    }
    m_readable = m_trailer.kind == PdfObject::Kind::Dictionary;
}

std::optional<PdfObject> PdfReader::readCrossReferences(qsizetype at) {
    skipPdfSpace(m_pdf, at);
    if (readPdfKeyword(m_pdf, at) != "xref")
        return std::nullopt;
    for (;;) {
        skipPdfSpace(m_pdf, at);
        const QByteArrayView word = readPdfKeyword(m_pdf, at);
        if (word == "trailer") {
            std::optional<PdfObject> trailer = readPdfObject(m_pdf, at);
            if (!trailer || trailer->kind != PdfObject::Kind::Dictionary)
                return std::nullopt;
            return trailer;
        }
        skipPdfSpace(m_pdf, at);
        // A subsection header such as "0 3" is followed by three entries numbered 0, 1 and 2.
        const std::optional<long long> first = wholeNumber(word);
        const std::optional<long long> count = wholeNumber(readPdfKeyword(m_pdf, at));
        if (!first || !count)
            return std::nullopt;
        for (long long i = 0; i < *count; ++i) {
            skipPdfSpace(m_pdf, at);
            const std::optional<long long> offset = wholeNumber(readPdfKeyword(m_pdf, at));
            skipPdfSpace(m_pdf, at);
            const std::optional<long long> generation = wholeNumber(readPdfKeyword(m_pdf, at));
            skipPdfSpace(m_pdf, at);
            const QByteArrayView kind = readPdfKeyword(m_pdf, at);
            if (!offset || !generation || (kind != "n" && kind != "f"))
                return std::nullopt;
            // Free entries ("f") are checked but not recorded, and generations are not kept.
            if (kind == "n")
                noteOffset(*first + i, static_cast<qsizetype>(*offset));
        }
    }
}

// An object keeps the place the newest table gives it. No object of a file can be numbered
// beyond the file's size, so a table claiming otherwise cannot make this list any longer.
void PdfReader::noteOffset(long long number, qsizetype offset) {
    if (number < 0 || number >= m_pdf.size())
        return;
    const auto index = static_cast<std::size_t>(number);
    if (index >= m_offsets.size())
        m_offsets.resize(index + 1, -1);
    if (m_offsets[index] < 0)
        m_offsets[index] = offset;
}

std::optional<qsizetype> PdfReader::valueStart(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= m_offsets.size())
        return std::nullopt;
    qsizetype at = m_offsets[static_cast<std::size_t>(number)];
    if (at < 0 || at >= m_pdf.size())
        return std::nullopt;
    skipPdfSpace(m_pdf, at);
    const std::optional<long long> declared = wholeNumber(readPdfKeyword(m_pdf, at));
    skipPdfSpace(m_pdf, at);
    const std::optional<long long> generation = wholeNumber(readPdfKeyword(m_pdf, at));
    skipPdfSpace(m_pdf, at);
    // The header must name the object that was asked for, so an offset pointing at a different
    // object is rejected. The result is the position just after "obj".
    if (declared != number || !generation || readPdfKeyword(m_pdf, at) != "obj")
        return std::nullopt;
    return at;
}

std::optional<PdfObject> PdfReader::object(int number) const {
    std::optional<qsizetype> at = valueStart(number);
    if (!at)
        return std::nullopt;
    return readPdfObject(m_pdf, *at);
}

// A number given in place or by reference to a number object.
std::optional<double> PdfReader::numberOf(const PdfObject* value) const {
    if (!value)
        return std::nullopt;
    if (value->kind == PdfObject::Kind::Number)
        return value->number;
    // A reference is followed one level only, so a reference to another reference gives nothing.
    if (const std::optional<int> target = value->reference()) {
        const std::optional<PdfObject> referred = object(*target);
        if (referred && referred->kind == PdfObject::Kind::Number)
            return referred->number;
    }
    return std::nullopt;
}

std::optional<QByteArray> PdfReader::streamData(int number) const {
    std::optional<qsizetype> at = valueStart(number);
    if (!at)
        return std::nullopt;
    const std::optional<PdfObject> dictionary = readPdfObject(m_pdf, *at);
    if (!dictionary || dictionary->kind != PdfObject::Kind::Dictionary)
        return std::nullopt;
    skipPdfSpace(m_pdf, *at);
    if (readPdfKeyword(m_pdf, *at) != "stream")
        return std::nullopt;
    // The line break after "stream" may be CR LF, LF or a lone CR.
    if (*at < m_pdf.size() && m_pdf[*at] == '\r')
        ++*at;
    if (*at < m_pdf.size() && m_pdf[*at] == '\n')
        ++*at;
    const std::optional<double> length = numberOf(dictionary->value("Length"));
    // /Length may itself be a reference, and it must fit within the bytes that remain after the
    // keyword.
    if (!length || *length < 0 || *length > static_cast<double>(m_pdf.size() - *at))
        return std::nullopt;
    const QByteArrayView data(m_pdf.constData() + *at, static_cast<qsizetype>(*length));
    const PdfObject* filter = dictionary->value("Filter");
    if (!filter)
        return data.toByteArray();
    if (isFlate(filter))
        return inflate(data);
    // Any filter other than FlateDecode gives nullopt rather than undecoded bytes.
    return std::nullopt;
}

std::vector<int> PdfReader::pages() const {
    std::vector<int> pages;
    const PdfObject* root = m_trailer.value("Root");
    // /Root must be a reference in the trailer.
    const std::optional<PdfObject> catalog =
        root && root->reference() ? object(*root->reference()) : std::nullopt;
    const PdfObject* tree = catalog ? catalog->value("Pages") : nullptr;
    if (!tree || !tree->reference() || !collectPages(*tree->reference(), pages, 0))
        return {};
    return pages;
}

bool PdfReader::collectPages(int node, std::vector<int>& pages, int depth) const {
    // The depth limit also stops a page tree whose kids lead back to an ancestor.
    if (depth > deepestPageTree)
        return false;
    const std::optional<PdfObject> value = object(node);
    if (!value || value->kind != PdfObject::Kind::Dictionary)
        return false;
    const PdfObject* kids = value->value("Kids");
    // Any dictionary without /Kids is taken as a page, whatever its /Type.
    if (!kids) {
        pages.push_back(node);
        return true;
    }
    if (kids->kind != PdfObject::Kind::Array)
        return false;
    for (const PdfObject& kid : kids->items)
        if (!kid.reference() || !collectPages(*kid.reference(), pages, depth + 1))
            return false;
    return true;
}

} // namespace cardpress
