#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace cardpress {

namespace vcf {

// Text looked at eight bytes at a time, for the walks every name and value of a card takes.
// Inline, so each walk compiles to its own loop.

// The eight bytes of `text` from `pos` (pos + 8 <= text.size()).
inline std::uint64_t wordAt(std::string_view text, std::size_t pos) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, sizeof word);
    return word;
}

// The high bit of every byte of `word` that equals `c`, and no other bit.
inline std::uint64_t bytesEqualTo(std::uint64_t word, char c) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t x = word ^ (0x0101010101010101u * static_cast<unsigned char>(c));
    return ~(((x & Low7) + Low7) | x | Low7);
}

// The word with its ASCII small letters made capitals, every other byte as it is.
inline std::uint64_t upperAsciiWord(std::uint64_t word) {
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    const std::uint64_t low7 = word & (0x7F * Ones);
    const std::uint64_t fromA = low7 + (0x80 - 'a') * Ones;       // high bit: at least 'a'
    const std::uint64_t beyondZ = low7 + (0x80 - 'z' - 1) * Ones; // high bit: beyond 'z'
    const std::uint64_t small = fromA & ~beyondZ & ~word & (0x80 * Ones);
    return word - (small >> 2);
}

// Which byte of its word the first marked high bit belongs to.
inline std::size_t firstMarkedByte(std::uint64_t marks) {
    const int bit = std::endian::native == std::endian::little ? std::countr_zero(marks)
                                                               : std::countl_zero(marks);
    return static_cast<std::size_t>(bit) / 8;
}

// A table marking the given bytes, for walks that pass every other byte by.
constexpr std::array<bool, 256> byteSet(std::string_view bytes) {
    std::array<bool, 256> set{};
    for (const char c : bytes)
        set[static_cast<unsigned char>(c)] = true;
    return set;
}

// Where `a` or `b` first occurs from `from` on; npos when neither does.
inline std::size_t findEither(std::string_view text, char a, char b, std::size_t from = 0) {
    std::size_t pos = from;
    for (; pos + 8 <= text.size(); pos += 8) {
        const std::uint64_t word = wordAt(text, pos);
        const std::uint64_t marks = bytesEqualTo(word, a) | bytesEqualTo(word, b);
        if (marks != 0)
            return pos + firstMarkedByte(marks);
    }
    for (; pos < text.size(); ++pos) {
        if (text[pos] == a || text[pos] == b)
            return pos;
    }
    return std::string_view::npos;
}

} // namespace vcf

} // namespace cardpress
