#pragma once

#include <memory_resource>

namespace cardpress {

// Memory for a vCard file's bytes while its contacts are read. Read into fresh heap pages, a
// file of tens of megabytes spends most of its reading time on the system handing out those
// pages one small page at a time; where the system offers large pages, large blocks come
// from them. Elsewhere this is the heap.
std::pmr::memory_resource& fileMemory();

} // namespace cardpress
