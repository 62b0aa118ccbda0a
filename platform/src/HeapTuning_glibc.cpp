#include "platform/HeapTuning.h"

#include <malloc.h>

namespace cardpress {

namespace {

constexpr int MegaByte = 1024 * 1024;

} // namespace

void tuneHeapForLargeDocuments() {
    // The PDF writer takes two buffers of 16 MB for every page it compresses; by default each
    // was a mapping of its own, made and torn down again page after page. Up to this size (the
    // most the allocator allows) buffers come from the heap and are reused.
    mallopt(M_MMAP_THRESHOLD, 32 * MegaByte);
    // Free memory at the top of the heap is given back only beyond this much, and the heap
    // grows by this much more than asked, so a page's buffers do not fault in anew each time.
    mallopt(M_TRIM_THRESHOLD, 64 * MegaByte);
    mallopt(M_TOP_PAD, 16 * MegaByte);
}

} // namespace cardpress
