/*
 * Lookup and byte-packing helpers behind decodeChars: a table built at compile time gives each
 * byte its alphabet value, and appendGroup unpacks the 24-bit value of a finished group.
 */
#include "Base64Chars.h"

#include <array>
#include <string_view>

namespace base64_chars {

namespace {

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

int sextetOf(char c) {
    return Sextets[static_cast<unsigned char>(c)];
}

// The group's value holds 24 bits, high byte first; bytes is three less the pads, so a group with
// one pad appends its two high bytes.
void appendGroup(std::string& out, unsigned value, int bytes) {
    const char group[3] = {static_cast<char>((value >> 16) & 0xFF),
                           static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
    out.append(group, static_cast<std::size_t>(bytes));
}

} // namespace base64_chars
