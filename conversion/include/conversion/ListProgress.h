#pragma once

#include "conversion/ConversionView.h"

namespace cardpress {

namespace conversion {

// The share of the list reached with row `row` of `rowsNow`, as the window's bar shows it: rows
// added during the run lower it, and it never leaves the bar's range.
double progressPercent(int row, int rowsNow);

// Before the page of all listed files takes the file of the given row: the window handles
// its events, and the view is told the row against the rows listed now.
void showListProgress(ConversionView& view, int row);

} // namespace conversion

} // namespace cardpress
