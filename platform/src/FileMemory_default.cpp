/*
 * Serves file buffers from the ordinary new and delete heap, with nothing special about their
 * pages.
 */
#include "platform/FileMemory.h"

namespace cardpress {

std::pmr::memory_resource& fileMemory() {
    return *std::pmr::new_delete_resource();
}

} // namespace cardpress
