#pragma once

namespace cardpress {

// Sets the C library's allocator up for the program's large PDFs, once at start-up, before
// any thread is started. The PDF writer allocates and frees large buffers for every page it
// compresses; by default each went straight back to the system and came back as fresh pages,
// which cost more than the compression itself. Does nothing where the allocator has no such
// settings.
void tuneHeapForLargeDocuments();

} // namespace cardpress
