#pragma once

#include <memory_resource>
#include <string>

#include "core/CharsetDecoders.h"
#include "core/FileText.h"
#include "core/VcfContacts.h"

namespace cardpress {

// The bytes of a vCard file, read whole into `memory` (fileMemory() fills a large file faster
// than fresh heap pages). A missing file is an empty text, which holds no contact; a file that
// cannot be read, a folder or a device is an AppError naming it.
FileText readVcfFile(const std::string& path,
                     std::pmr::memory_resource& memory = *std::pmr::new_delete_resource());

// The contacts of a vCard file: read, then split into cards, each parsed when asked for.
VcfContacts readVcfContacts(const std::string& path,
                            std::pmr::memory_resource& memory = *std::pmr::new_delete_resource(),
                            const CharsetDecoders& charsets = builtInCharsets());

} // namespace cardpress
