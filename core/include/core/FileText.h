#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

namespace cardpress {

// A vCard file's text. The file's bytes are read into memory taken from a memory resource (the
// platform's can fill a large file's worth faster than fresh heap pages), and the text is those
// bytes without a copy; only UTF-16 is decoded into a UTF-8 text of its own. A text that is not
// UTF-8 as a whole is read line by line: a character cut by a fold is whole again only once its
// line is joined, and one line in another encoding must not decide every other line's.
class FileText {
public:
    FileText() = default;
    // Bytes held in a string of their own.
    static FileText fromString(std::string bytes);

    // A block of `size` bytes from `memory` to read a file into, given back to it when its last
    // holder lets go.
    static std::shared_ptr<char> takeBlock(std::size_t size, std::pmr::memory_resource& memory);
    // Takes `size` bytes read into `bytes`, decoding them when they are UTF-16.
    static FileText fromBytes(std::shared_ptr<char> bytes, std::size_t size);

    std::string_view view() const {
        return m_bytes ? std::string_view(m_bytes.get(), m_size) : std::string_view(m_decoded);
    }
    // Whether the whole text is UTF-8, as nearly every export is; when it is not, each line that
    // is not is read in the character set it names, or as Windows-1252.
    bool isUtf8() const { return m_utf8; }

private:
    std::shared_ptr<char> m_bytes;
    std::size_t m_size = 0;
    std::string m_decoded;
    bool m_utf8 = true;
};

} // namespace cardpress
