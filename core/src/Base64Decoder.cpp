#include "Base64Decoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/AppError.h"

namespace cardpress {

namespace {

constexpr const char* Source = "Base64Decode";

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> makeSextets() {
    std::array<signed char, 256> table{};
    for (auto& entry : table)
        entry = -1;
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<signed char>(i);
    return table;
}

constexpr std::array<signed char, 256> Sextets = makeSextets();

int sextetOf(char c) {
    return Sextets[static_cast<unsigned char>(c)];
}

// A character's sextet already shifted to its place in a group of four, or Invalid; the group's
// value is the four looked up and joined.
constexpr std::uint32_t Invalid = 0xFF000000u;
using PlacedSextets = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr PlacedSextets makePlacedSextets() {
    PlacedSextets tables{};
    for (std::size_t place = 0; place < 4; ++place) {
        for (std::size_t c = 0; c < 256; ++c) {
            const int sextet = Sextets[c];
            tables[place][c] =
                sextet < 0 ? Invalid : static_cast<std::uint32_t>(sextet) << (6 * (3 - place));
        }
    }
    return tables;
}

constexpr PlacedSextets Placed = makePlacedSextets();

std::uint32_t placed(std::size_t place, char c) {
    return Placed[place][static_cast<unsigned char>(c)];
}

// 0x80 in each byte of the word that equals `byte`, 0 in every other.
std::uint64_t bytesEqualTo(std::uint64_t word, unsigned char byte) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7Fu;
    const std::uint64_t x = word ^ (0x0101010101010101u * byte);
    return ~(((x & Low7) + Low7) | x | Low7);
}

} // namespace

Base64Decoder::Base64Decoder(std::size_t count) {
    checkCount(count);
    m_bytes.resize(count / 4 * 3);
}

void Base64Decoder::checkCount(std::size_t count) {
    if (count % 4 != 0)
        throw AppError(1, "Bad Base64 string.", Source);
}

// A pad counts wherever it stands in its group: a zero sextet and one byte less.
void Base64Decoder::put(char c) {
    int sextet = 0;
    if (c == '=') {
        ++m_pads;
    } else {
        sextet = sextetOf(c);
        if (sextet < 0)
            throw AppError(2, "Bad character In Base64 string.", Source);
    }
    m_value = m_value * 64 + static_cast<unsigned>(sextet);
    if (++m_inGroup == 4)
        finishGroup();
}

void Base64Decoder::finishGroup() {
    // Four pads would ask for a negative number of bytes.
    if (m_pads > 3)
        throw AppError(3, "Bad Base64 padding.", Source);
    const std::size_t count = static_cast<std::size_t>(3 - m_pads);
    if (m_bytes.size() < m_size + count)
        m_bytes.resize(m_size + count);
    const char group[3] = {static_cast<char>((m_value >> 16) & 0xFF),
                           static_cast<char>((m_value >> 8) & 0xFF),
                           static_cast<char>(m_value & 0xFF)};
    m_bytes.replace(m_size, count, group, count);
    m_size += count;
    m_value = 0;
    m_inGroup = 0;
    m_pads = 0;
}

// Whole groups of four alphabet characters are decoded at once, as long as the buffer sized for
// the announced count has room; a group holding a pad, a fault or (when skipped) a blank goes
// the careful way, one character at a time, until a group is complete again.
void Base64Decoder::putAll(std::string_view text, bool skipBlanks) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A line break and the blank that folds the next line are passed over at once.
        while (skipBlanks && pos < text.size() && isBlankOrLineEnd(text[pos]))
            ++pos;
        if (m_inGroup == 0 && pos < text.size())
            pos = putWholeGroups(text, pos);
        if (pos == text.size())
            break;
        const char c = text[pos++];
        if (!skipBlanks || !isBlankOrLineEnd(c))
            put(c);
    }
}

// Where the whole groups from `pos` end: at the first group that is not four alphabet
// characters, or where the buffer is full.
std::size_t Base64Decoder::putWholeGroups(std::string_view text, std::size_t pos) {
    // A count announced too low must not stop the decoding: the buffer grows once it is full.
    const std::size_t wanted = m_size + (text.size() - pos) / 4 * 3;
    if (m_bytes.size() - m_size < 3 && m_bytes.size() < wanted)
        m_bytes.resize(wanted);
    const std::size_t groups = std::min((text.size() - pos) / 4, (m_bytes.size() - m_size) / 3);
    const char* in = text.data() + pos;
    char* out = m_bytes.data() + m_size;
    for (const char* const inEnd = in + groups * 4; in != inEnd; in += 4) {
        const std::uint32_t value =
            placed(0, in[0]) | placed(1, in[1]) | placed(2, in[2]) | placed(3, in[3]);
        if ((value & Invalid) != 0)
            break;
        *out++ = static_cast<char>((value >> 16) & 0xFF);
        *out++ = static_cast<char>((value >> 8) & 0xFF);
        *out++ = static_cast<char>(value & 0xFF);
    }
    pos = static_cast<std::size_t>(in - text.data());
    m_size = static_cast<std::size_t>(out - m_bytes.data());
    return pos;
}

void Base64Decoder::put(std::string_view characters) {
    putAll(characters, false);
}

void Base64Decoder::putSkippingBlanks(std::string_view text) {
    putAll(text, true);
}

void Base64Decoder::reserve(std::size_t bytes) {
    if (m_bytes.size() < bytes)
        m_bytes.resize(bytes);
}

void Base64Decoder::finish() const {
    checkCount(static_cast<std::size_t>(m_inGroup));
}

std::string Base64Decoder::take() {
    m_bytes.resize(m_size);
    m_size = 0;
    return std::move(m_bytes);
}

// Counted eight characters at a time: a photo's text may be counted once for every card.
std::size_t dataCount(std::string_view text) {
    std::size_t blanks = 0;
    std::size_t pos = 0;
    for (; pos + 8 <= text.size(); pos += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, sizeof word);
        const std::uint64_t found = bytesEqualTo(word, ' ') | bytesEqualTo(word, '\t') |
                                    bytesEqualTo(word, '\r') | bytesEqualTo(word, '\n');
        // One bit per byte found, summed into the top byte.
        blanks += static_cast<std::size_t>(((found >> 7) * 0x0101010101010101u) >> 56);
    }
    for (; pos < text.size(); ++pos)
        blanks += isBlankOrLineEnd(text[pos]) ? 1 : 0;
    return text.size() - blanks;
}

std::string decodeSkippingBlanks(std::string_view text,
                                 const std::function<std::size_t()>& countData) {
    // No count yet: the buffer is sized for the whole text, blanks included.
    Base64Decoder decoder(0);
    decoder.reserve(text.size() / 4 * 3);
    try {
        decoder.putSkippingBlanks(text);
        decoder.finish();
    } catch (const AppError&) {
        // A count that is no multiple of four is the fault reported before any other.
        Base64Decoder::checkCount(countData());
        throw;
    }
    return decoder.take();
}

} // namespace cardpress
