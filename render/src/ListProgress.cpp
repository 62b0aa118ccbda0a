/*
 * Pumps pending events, then sets progress to row over the row count: row 3 of 12 gives 25.
 */
#include "render/ListProgress.h"

#include "platform/EventPump.h"

namespace modVCF {

void showListProgress(ConversionView& view, int row) {
    cardpress::pumpEvents();
    const int rowsNow = view.rowCount();
    if (rowsNow > 0)
        view.setProgressValue(static_cast<double>(row) / rowsNow * 100.0);
}

} // namespace modVCF
