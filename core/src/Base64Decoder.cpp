#include "Base64Decoder.h"

#include <array>
#include <string_view>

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

} // namespace

Base64Decoder::Base64Decoder(std::size_t count) {
    if (count % 4 != 0)
        throw AppError(1, "Bad Base64 string.", Source);
    m_bytes.reserve(count / 4 * 3);
}

// A pad counts wherever it stands in its group: a zero sextet and one byte less.
void Base64Decoder::put(char c) {
    int sextet = 0;
    if (c == '=') {
        ++m_pads;
    } else {
        sextet = Sextets[static_cast<unsigned char>(c)];
        if (sextet < 0)
            throw AppError(2, "Bad character In Base64 string.", Source);
    }
    m_value = m_value * 64 + static_cast<unsigned>(sextet);
    if (++m_inGroup < 4)
        return;
    // Four pads would ask for a negative number of bytes.
    if (m_pads > 3)
        throw AppError(3, "Bad Base64 padding.", Source);
    const char group[3] = {static_cast<char>((m_value >> 16) & 0xFF),
                           static_cast<char>((m_value >> 8) & 0xFF),
                           static_cast<char>(m_value & 0xFF)};
    m_bytes.append(group, static_cast<std::size_t>(3 - m_pads));
    m_value = 0;
    m_inGroup = 0;
    m_pads = 0;
}

} // namespace cardpress
