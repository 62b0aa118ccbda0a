#pragma once

#include "browser/Paper.h"

#include <QLocale>
#include <QPageSize>

namespace cardpress {

// The paper size customary where the locale applies: US Letter in the countries that use it
// (the Unicode locale data's list), A4 everywhere else.
QPageSize paperForLocale(const QLocale& locale);

// The locale that decides the user's paper: LC_ALL, LC_PAPER, then LANG as POSIX orders
// them; the system locale when none names one.
QLocale paperLocale();

// The paper chosen: A4, Letter, or the locale's.
QPageSize paperSize(Paper paper);

} // namespace cardpress
