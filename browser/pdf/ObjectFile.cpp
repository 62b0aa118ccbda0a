#include "ObjectFile.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace cardpress::pdf {

namespace {

// Small objects per object stream: readers unpack a whole stream to reach one of them.
constexpr std::size_t PackedPerStream = 200;

void appendBigEndian(std::string& out, std::uint64_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// The bytes a big-endian number needs to hold `value`.
int bytesFor(std::uint64_t value) {
    int bytes = 1;
    while (bytes < 8 && (value >> (8 * bytes)) != 0)
        ++bytes;
    return bytes;
}

// The data compressed by zlib at its quickest level: at its default level a tagged list came
// out 3 to 8 % smaller and took half as long again to write.
std::string deflated(std::string_view data) {
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    std::string compressed(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &length,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("zlib could not compress the PDF's data");
    compressed.resize(length);
    return compressed;
}

} // namespace

ObjectFile::ObjectFile(Write write) : m_write(std::move(write)) {}

void ObjectFile::put(std::string_view bytes) {
    if (!m_started) {
        m_started = true;
        // PDF 1.5 brought object streams; the second line marks the file as binary.
        put("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
    }
    if (!m_write(bytes))
        throw std::runtime_error("the file could not be written");
    m_offset += bytes.size();
}

int ObjectFile::reserve() {
    m_locations.emplace_back();
    return static_cast<int>(m_locations.size()) - 1;
}

std::uint64_t& ObjectFile::locationOf(int object) {
    return m_locations.at(static_cast<std::size_t>(object));
}

void ObjectFile::addObject(int object, std::string value) {
    m_packedOffsets += std::to_string(object) + ' ' + std::to_string(m_packed.size()) + ' ';
    m_packed += value;
    m_packed += '\n';
    m_packedObjects.push_back(object);
    if (m_packedObjects.size() >= PackedPerStream)
        flushPacked();
}

void ObjectFile::addStream(int object, std::string_view entries, std::string_view data,
                           std::string_view filter) {
    if (filter.empty())
        putStream(object, entries, deflated(data), "FlateDecode");
    else
        putStream(object, entries, data, filter);
}

void ObjectFile::addPlainStream(int object, std::string_view entries, std::string_view data) {
    putStream(object, entries, data, {});
}

void ObjectFile::putStream(int object, std::string_view entries, std::string_view stored,
                           std::string_view filter) {
    put({}); // the header first, were this the first object
    locationOf(object) = m_offset;
    std::string head = std::to_string(object) + " 0 obj\n<<";
    head += entries;
    head += "/Length " + std::to_string(stored.size());
    if (!filter.empty()) {
        head += "/Filter/";
        head += filter;
    }
    head += ">>\nstream\n";
    put(head);
    put(stored);
    put("\nendstream\nendobj\n");
}

void ObjectFile::flushPacked() {
    if (m_packedObjects.empty())
        return;
    const int stream = reserve();
    for (std::size_t i = 0; i < m_packedObjects.size(); ++i) {
        locationOf(m_packedObjects[i]) =
            PackedFlag | (static_cast<std::uint64_t>(stream) << 16) | i;
    }
    const std::string entries = "/Type/ObjStm/N " + std::to_string(m_packedObjects.size()) +
                                "/First " + std::to_string(m_packedOffsets.size());
    addStream(stream, entries, m_packedOffsets + m_packed);
    m_packedObjects.clear();
    m_packedOffsets.clear();
    m_packed.clear();
}

void ObjectFile::finish(int catalog, int information) {
    flushPacked();
    const int crossReference = reserve();
    locationOf(crossReference) = m_offset;
    // Each entry: its type, then the offset (or the object stream) in as many bytes as the
    // largest needs, then the generation (or the place in the object stream) in two.
    const int width = bytesFor(std::max<std::uint64_t>(m_offset, m_locations.size()));
    std::string entries;
    entries.reserve(m_locations.size() * static_cast<std::size_t>(width + 3));
    for (std::size_t object = 0; object < m_locations.size(); ++object) {
        const std::uint64_t location = m_locations[object];
        if (object == 0) {
            entries += '\0';
            appendBigEndian(entries, 0, width);
            appendBigEndian(entries, 0xFFFF, 2);
        } else if ((location & PackedFlag) != 0) {
            entries += '\2';
            appendBigEndian(entries, (location & ~PackedFlag) >> 16, width);
            appendBigEndian(entries, location & 0xFFFF, 2);
        } else {
            entries += '\1';
            appendBigEndian(entries, location, width);
            appendBigEndian(entries, 0, 2);
        }
    }
    const std::string trailer = "/Type/XRef/Size " + std::to_string(m_locations.size()) + "/W[1 " +
                                std::to_string(width) + " 2]/Root " + std::to_string(catalog) +
                                " 0 R/Info " + std::to_string(information) + " 0 R";
    const std::uint64_t start = m_offset;
    addStream(crossReference, trailer, entries);
    put("startxref\n" + std::to_string(start) + "\n%%EOF\n");
}

} // namespace cardpress::pdf
