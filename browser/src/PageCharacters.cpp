/*
 * Tests single characters against HTML's five whitespace characters and the ASCII letter and digit
 * ranges only.
 */
#include "PageCharacters.h"

namespace cardpress::pagechars {

bool isHtmlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace cardpress::pagechars
