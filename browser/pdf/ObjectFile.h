#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cardpress::pdf {

// A PDF file written as its objects are made, front to back: streams go out at once, small
// objects are packed into compressed object streams, and a compressed cross-reference stream
// ends the file. Only the offsets stay in memory, whatever the document's length.
class ObjectFile {
public:
    using Write = std::function<bool(std::string_view bytes)>;

    // The header goes out with the first object; every call that writes throws
    // std::runtime_error when `write` returns false.
    explicit ObjectFile(Write write);

    // A number for an object written later.
    int reserve();
    // The object's dictionary, array or other value: packed with others.
    void addObject(int object, std::string value);
    // A stream with its dictionary's entries (without "<<" and ">>") and its data, compressed
    // unless `filter` names the encoding the data already has.
    void addStream(int object, std::string_view entries, std::string_view data,
                   std::string_view filter = {});
    // A stream stored as it is, for readers that look for it without decoding (metadata).
    void addPlainStream(int object, std::string_view entries, std::string_view data);

    // Writes the objects still packed and the cross-reference stream naming the catalog and
    // the document information.
    void finish(int catalog, int information);

private:
    // Where each object is: its offset in the file, or, with PackedFlag, its object stream
    // (above 16 bits) and its place in it; eight bytes an object, however many there are.
    static constexpr std::uint64_t PackedFlag = std::uint64_t(1) << 63;

    void put(std::string_view bytes);
    void putStream(int object, std::string_view entries, std::string_view stored,
                   std::string_view filter);
    void flushPacked();
    std::uint64_t& locationOf(int object);

    Write m_write;
    bool m_started = false;
    std::uint64_t m_offset = 0;
    std::vector<std::uint64_t> m_locations{0};
    std::vector<int> m_packedObjects;
    std::string m_packedOffsets;
    std::string m_packed;
};

} // namespace cardpress::pdf
