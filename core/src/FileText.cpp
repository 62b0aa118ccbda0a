/*
 * Builds a FileText from a file's bytes. When TextDecoding::decodedFileBytes gives a converted
 * text, that text becomes the owned string and counts as UTF-8. Otherwise the bytes are kept as
 * they came and tested for valid UTF-8.
 */
#include "core/FileText.h"

#include <optional>
#include <utility>

#include "core/TextDecoding.h"
#include "core/Utf8.h"

namespace cardpress {

std::shared_ptr<char> FileText::takeBlock(std::size_t size, std::pmr::memory_resource& memory) {
    // The deleter holds the resource by reference, so the resource must outlive every copy of the
    // pointer; blocks are allocated with alignment 1.
    return {static_cast<char*>(memory.allocate(size, 1)), [&memory, size](char* block) {
                memory.deallocate(block, size, 1);
            }};
}

FileText FileText::fromString(std::string bytes) {
    FileText text;
    std::optional<std::string> decoded = TextDecoding::decodedFileBytes(bytes);
    text.m_decoded = decoded ? std::move(*decoded) : std::move(bytes);
    text.m_utf8 = decoded || utf8::isValid(text.m_decoded);
    return text;
}

FileText FileText::fromBytes(std::shared_ptr<char> bytes, std::size_t size) {
    const std::string_view view(bytes.get(), size);
    // A converted text is handed to fromString and owned there; bytes that were not converted keep
    // sharing the caller's block without a copy.
    if (std::optional<std::string> decoded = TextDecoding::decodedFileBytes(view))
        return fromString(std::move(*decoded));
    FileText text;
    text.m_utf8 = utf8::isValid(view);
    text.m_bytes = std::move(bytes);
    text.m_size = size;
    return text;
}

} // namespace cardpress
