/*
 * Parses PDF object syntax by recursive descent. readObject looks at the first character and hands
 * off to the reader for names, strings, dictionaries, arrays, numbers or keywords. Arrays and
 * dictionaries call back into readObject one level deeper. Each reader moves the shared position
 * `at` past what it read and returns nullopt on anything it cannot read. readPdfObject moves the
 * caller's position only on success. pdfTextString works in the other direction and encodes text
 * for writing.
 */
#include "PdfObject.h"

#include <algorithm>

namespace cardpress {

namespace {

// Arrays and dictionaries inside one another deeper than this are not read.
constexpr int deepestNesting = 64;

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
    switch (c) {
    case '(':
    case ')':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
    case '/':
    // '%' counts as a delimiter, so a comment ends a name, number or keyword that runs into it.
    case '%':
        return true;
    default:
        return false;
    }
}

bool isRegular(char c) {
    return !isSpace(c) && !isDelimiter(c);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The run may be empty: when `at` is already on a space or delimiter, `at` stays put and an empty
// view comes back.
QByteArrayView regularRun(QByteArrayView bytes, qsizetype& at) {
    const qsizetype start = at;
    while (at < bytes.size() && isRegular(bytes[at]))
        ++at;
    return bytes.sliced(start, at - start);
}

PdfObject ofKind(PdfObject::Kind kind, double number = 0) {
    PdfObject object;
    object.kind = kind;
    object.number = number;
    return object;
}

std::optional<PdfObject> readObject(QByteArrayView bytes, qsizetype& at, int depth);

// "(" up to its matching ")", parentheses inside balanced unless escaped.
std::optional<PdfObject> readLiteralString(QByteArrayView bytes, qsizetype& at) {
    // On entry `at` is on the '(' itself, and `start` is the first byte of the content.
    const qsizetype start = ++at;
    int open = 1;
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        // The byte after a backslash is skipped, so "\)" neither closes nor counts; "(a(b)c)"
        // moves `open` 1, 2, 1, 0 and yields text "a(b)c".
        if (c == '\\')
            ++at;
        else if (c == '(')
            ++open;
        else if (c == ')' && --open == 0)
            break;
    }
    // An unbalanced string fails; `at` is then past the end, which readPdfObject does not pass
    // back.
    if (at >= bytes.size())
        return std::nullopt;
    PdfObject string = ofKind(PdfObject::Kind::String);
    string.text = bytes.sliced(start, at - start).toByteArray();
    ++at;
    return string;
}

std::optional<PdfObject> readHexString(QByteArrayView bytes, qsizetype& at) {
    const qsizetype close = bytes.indexOf('>', at);
    if (close < 0)
        return std::nullopt;
    PdfObject string = ofKind(PdfObject::Kind::String);
    // The hex digits are neither checked nor decoded; text is every byte between '<' and the first
    // '>', white space included.
    string.text = bytes.sliced(at + 1, close - at - 1).toByteArray();
    at = close + 1;
    return string;
}

std::optional<PdfObject> readArray(QByteArrayView bytes, qsizetype& at, int depth) {
    ++at;
    PdfObject array = ofKind(PdfObject::Kind::Array);
    for (;;) {
        skipPdfSpace(bytes, at);
        if (at >= bytes.size())
            return std::nullopt;
        if (bytes[at] == ']') {
            ++at;
            return array;
        }
        std::optional<PdfObject> item = readObject(bytes, at, depth + 1);
        if (!item)
            return std::nullopt;
        array.items.push_back(std::move(*item));
    }
}

std::optional<PdfObject> readDictionary(QByteArrayView bytes, qsizetype& at, int depth) {
    // The caller has already seen "<<".
    at += 2;
    PdfObject dictionary = ofKind(PdfObject::Kind::Dictionary);
    for (;;) {
        skipPdfSpace(bytes, at);
        if (at + 1 < bytes.size() && bytes[at] == '>' && bytes[at + 1] == '>') {
            at += 2;
            return dictionary;
        }
        if (at >= bytes.size() || bytes[at] != '/')
            return std::nullopt;
        ++at;
        // The key can be empty when a delimiter follows '/' directly. Duplicate keys are all kept
        // in order, and value() finds the first.
        QByteArray key = regularRun(bytes, at).toByteArray();
        std::optional<PdfObject> value = readObject(bytes, at, depth + 1);
        if (!value)
            return std::nullopt;
        dictionary.entries.push_back({std::move(key), std::move(*value)});
    }
}

// A number, or a reference when two whole numbers are followed by "R".
std::optional<PdfObject> readNumberOrReference(QByteArrayView bytes, qsizetype& at) {
    const QByteArrayView first = regularRun(bytes, at);
    bool ok = false;
    const double number = QByteArray(first.data(), first.size()).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Only an unsigned whole number can begin a reference. "12 0 R" gives Reference 12 with `at`
    // past the "R". "12 0 obj" and "1.5 0 R" give a Number, and `at` stays just after the first
    // run. The generation is not kept.
    if (first.size() > 0 && std::all_of(first.begin(), first.end(), isDigit)) {
        qsizetype after = at;
        skipPdfSpace(bytes, after);
        const QByteArrayView generation = regularRun(bytes, after);
        if (!generation.isEmpty() && std::all_of(generation.begin(), generation.end(), isDigit)) {
            skipPdfSpace(bytes, after);
            if (readPdfKeyword(bytes, after) == "R") {
                at = after;
                return ofKind(PdfObject::Kind::Reference, number);
            }
        }
    }
    return ofKind(PdfObject::Kind::Number, number);
}

std::optional<PdfObject> readObject(QByteArrayView bytes, qsizetype& at, int depth) {
    skipPdfSpace(bytes, at);
    // The top level is depth 0, so any nesting beyond 64 fails the outer read too.
    if (at >= bytes.size() || depth > deepestNesting)
        return std::nullopt;
    const char c = bytes[at];
    if (c == '/') {
        ++at;
        PdfObject name = ofKind(PdfObject::Kind::Name);
        name.text = regularRun(bytes, at).toByteArray();
        return name;
    }
    if (c == '<')
        return at + 1 < bytes.size() && bytes[at + 1] == '<' ? readDictionary(bytes, at, depth)
                                                             : readHexString(bytes, at);
    if (c == '(')
        return readLiteralString(bytes, at);
    if (c == '[')
        return readArray(bytes, at, depth);
    if (isDigit(c) || c == '+' || c == '-' || c == '.')
        return readNumberOrReference(bytes, at);
    qsizetype after = at;
    const QByteArrayView keyword = readPdfKeyword(bytes, after);
    if (keyword == "true" || keyword == "false") {
        at = after;
        return ofKind(PdfObject::Kind::Boolean, keyword == "true" ? 1.0 : 0.0);
    }
    if (keyword == "null") {
        at = after;
        // A default PdfObject already has Kind::Null.
        return PdfObject{};
    }
    // Any other keyword, such as "R" or "obj" on its own, is no value.
    return std::nullopt;
}

} // namespace

const PdfObject* PdfObject::value(QByteArrayView key) const {
    for (const auto& [name, entry] : entries)
        if (name == key)
            return &entry;
    return nullptr;
}

std::optional<int> PdfObject::reference() const {
    if (kind != Kind::Reference)
        return std::nullopt;
    // Only a Reference yields a number; the stored double is truncated to int.
    return static_cast<int>(number);
}

void skipPdfSpace(QByteArrayView bytes, qsizetype& at) {
    while (at < bytes.size()) {
        if (isSpace(bytes[at])) {
            ++at;
        } else if (bytes[at] == '%') {
            // The comment runs up to the line break, and the next turn of the loop consumes the
            // break as space.
            while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r')
                ++at;
        } else {
            return;
        }
    }
}

QByteArrayView readPdfKeyword(QByteArrayView bytes, qsizetype& at) {
    return regularRun(bytes, at);
}

std::optional<PdfObject> readPdfObject(QByteArrayView bytes, qsizetype& at) {
    // The parse works on a copy, so a failed read leaves the caller's `at` where it was.
    qsizetype position = at;
    std::optional<PdfObject> object = readObject(bytes, position, 0);
    if (object)
        at = position;
    return object;
}

QByteArray pdfTextString(const QString& text) {
    QByteArray string = "<FEFF";
    for (const QChar unit : text)
        string += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return string + ">";
}

} // namespace cardpress
