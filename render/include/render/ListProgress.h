#pragma once

#include "render/ConversionView.h"

namespace modVCF {

// Before the page of all listed files takes the file of the given row: the window handles
// its events, and the progress bar shows the row's share of the rows listed now.
void showListProgress(ConversionView& view, int row);

} // namespace modVCF
