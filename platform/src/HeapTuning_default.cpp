#include "platform/HeapTuning.h"

namespace cardpress {

// This allocator has no settings to tune; its defaults stand.
void tuneHeapForLargeDocuments() {}

} // namespace cardpress
