#include "Base64Decoder.h"

#include <array>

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

} // namespace

Base64Decoder::Base64Decoder(std::size_t count) {
    if (count % 4 != 0)
        throw AppError(1, "Bad Base64 string.", Source);
    m_bytes.resize(count / 4 * 3);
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
        if (m_inGroup == 0)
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
    char* out = m_bytes.data() + m_size;
    const char* const end = m_bytes.data() + m_bytes.size();
    for (; pos + 4 <= text.size() && end - out >= 3; pos += 4) {
        const int a = sextetOf(text[pos]);
        const int b = sextetOf(text[pos + 1]);
        const int c = sextetOf(text[pos + 2]);
        const int d = sextetOf(text[pos + 3]);
        if ((a | b | c | d) < 0)
            break;
        const unsigned value = static_cast<unsigned>(a << 18 | b << 12 | c << 6 | d);
        *out++ = static_cast<char>((value >> 16) & 0xFF);
        *out++ = static_cast<char>((value >> 8) & 0xFF);
        *out++ = static_cast<char>(value & 0xFF);
    }
    m_size = static_cast<std::size_t>(out - m_bytes.data());
    return pos;
}

void Base64Decoder::put(std::string_view characters) {
    putAll(characters, false);
}

void Base64Decoder::putSkippingBlanks(std::string_view text) {
    putAll(text, true);
}

std::string Base64Decoder::take() {
    m_bytes.resize(m_size);
    m_size = 0;
    return std::move(m_bytes);
}

} // namespace cardpress
