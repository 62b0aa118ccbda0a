#include "core/FileText.h"

#include <optional>
#include <utility>

#include "core/TextDecoding.h"

namespace cardpress {

std::shared_ptr<char> FileText::takeBlock(std::size_t size, std::pmr::memory_resource& memory) {
    return {static_cast<char*>(memory.allocate(size, 1)), [&memory, size](char* block) {
                memory.deallocate(block, size, 1);
            }};
}

FileText FileText::fromBytes(std::shared_ptr<char> bytes, std::size_t size) {
    std::optional<std::string> decoded =
        TextDecoding::decodedFileBytes(std::string_view(bytes.get(), size));
    if (decoded)
        return FileText(std::move(*decoded));
    FileText text;
    text.m_bytes = std::move(bytes);
    text.m_size = size;
    return text;
}

} // namespace cardpress
