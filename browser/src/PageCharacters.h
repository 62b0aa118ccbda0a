#pragma once

#include <QChar>

// Character classes of HTML as the page reader needs them.
namespace cardpress::pagechars {

bool isHtmlSpace(QChar c);
bool isAsciiLetter(QChar c);
bool isAsciiDigit(QChar c);

} // namespace cardpress::pagechars
