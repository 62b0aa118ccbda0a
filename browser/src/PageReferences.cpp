#include "PageReferences.h"

#include "PageCharacters.h"

#include <array>

namespace cardpress {

using namespace pagechars;

namespace {

// The digit's value in base 16 or 10, or -1.
int digitValue(QChar c, bool hex) {
    if (isAsciiDigit(c))
        return c.unicode() - u'0';
    if (!hex)
        return -1;
    const char16_t lower = c.toLower().unicode();
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// Character references 128 to 159 name the Windows-1252 characters, as browsers read them.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

void appendCodePoint(QString& out, char32_t code) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    else if (code >= 0x80 && code <= 0x9F)
        code = windows1252High[code - 0x80];
    out += QString::fromUcs4(&code, 1);
}

struct NamedReference {
    const char16_t* name;
    char16_t value;
};

constexpr std::array<NamedReference, 14> namedReferences = {{
    {u"amp", u'&'},
    {u"lt", u'<'},
    {u"gt", u'>'},
    {u"quot", u'"'},
    {u"apos", u'\''},
    {u"nbsp", 0x00A0},
    {u"shy", 0x00AD},
    {u"copy", 0x00A9},
    {u"reg", 0x00AE},
    {u"trade", 0x2122},
    {u"euro", 0x20AC},
    {u"ndash", 0x2013},
    {u"mdash", 0x2014},
    {u"hellip", 0x2026},
}};

// A numeric reference ("&#39;", "&#x41;", the ';' optional) starting at `text[at]`:
// decoded into `out`; returns the length read, 0 when there is none.
qsizetype decodeNumericReference(QStringView text, qsizetype at, QString& out) {
    qsizetype i = at + 2; // past "&#"
    const bool hex = i < text.size() && (text[i] == u'x' || text[i] == u'X');
    if (hex)
        ++i;
    const qsizetype digitsStart = i;
    char32_t code = 0;
    for (int digit; i < text.size() && (digit = digitValue(text[i], hex)) >= 0; ++i) {
        if (code <= 0x10FFFF) // beyond that it is invalid whatever follows
            code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    if (i == digitsStart)
        return 0;
    if (i < text.size() && text[i] == u';')
        ++i;
    appendCodePoint(out, code);
    return i - at;
}

// A named reference ("&amp;") starting at `text[at]`: decoded into `out`; returns the
// length read, 0 when the name is unknown or has no ';'.
qsizetype decodeNamedReference(QStringView text, qsizetype at, QString& out) {
    constexpr qsizetype longestName = 8;
    const qsizetype start = at + 1;
    qsizetype end = start;
    while (end < text.size() && end - start < longestName &&
           (isAsciiLetter(text[end]) || isAsciiDigit(text[end])))
        ++end;
    if (end >= text.size() || text[end] != u';')
        return 0;
    const QStringView name = text.sliced(start, end - start);
    for (const NamedReference& reference : namedReferences) {
        if (name == QStringView(reference.name)) {
            out += QChar(reference.value);
            return end + 1 - at;
        }
    }
    return 0;
}

qsizetype decodeReference(QStringView text, qsizetype at, QString& out) {
    if (at + 1 < text.size() && text[at + 1] == u'#')
        return decodeNumericReference(text, at, out);
    return decodeNamedReference(text, at, out);
}

} // namespace

QString decodeCharacterReferences(QStringView text) {
    if (!text.contains(u'&'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'&') {
            const qsizetype used = decodeReference(text, i, out);
            if (used > 0) {
                i += used;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace cardpress
