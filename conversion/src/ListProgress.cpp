/*
 * Computes a progress percent clamped to 0–100, giving 75 for row 3 of 4 and 100 for no rows, and
 * shows a file's progress after pumping pending events.
 */
#include "conversion/ListProgress.h"

#include "platform/EventPump.h"

#include <algorithm>

namespace cardpress {

namespace conversion {

double progressPercent(int row, int rowsNow) {
    if (rowsNow <= 0)
        return 100.0;
    return std::clamp(100.0 * row / rowsNow, 0.0, 100.0);
}

void showListProgress(ConversionView& view, int row) {
    cardpress::pumpEvents();
    view.showFileProgress(row, view.rowCount());
}

} // namespace conversion

} // namespace cardpress
