#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

namespace cardpress {

// A vCard file's text as UTF-8. The file's bytes are read into memory taken from a memory
// resource (the platform's can fill a large file's worth faster than fresh heap pages), and
// when they are UTF-8 already, as nearly every export is, the text is those bytes without a
// copy; any other encoding is decoded into a text of its own and the bytes are let go.
class FileText {
public:
    FileText() = default;
    explicit FileText(std::string text) : m_decoded(std::move(text)) {}

    // A block of `size` bytes from `memory` to read a file into, given back to it when its last
    // holder lets go.
    static std::shared_ptr<char> takeBlock(std::size_t size, std::pmr::memory_resource& memory);
    // Takes `size` bytes read into `bytes`, decoding them when they are not UTF-8.
    static FileText fromBytes(std::shared_ptr<char> bytes, std::size_t size);

    std::string_view view() const {
        return m_bytes ? std::string_view(m_bytes.get(), m_size) : std::string_view(m_decoded);
    }

private:
    std::shared_ptr<char> m_bytes;
    std::size_t m_size = 0;
    std::string m_decoded;
};

} // namespace cardpress
