#pragma once

#include <cstddef>
#include <string>

#include "core/AppError.h"

// The group decoding shared by the Base64 routine and the photo extraction, which feeds it
// characters straight from the vCard text instead of a cleaned copy.
namespace base64_chars {

inline constexpr const char* Source = "Base64Decode";

// The value of an alphabet character (A = 0 ... / = 63), -1 for any other character.
int sextetOf(char c);

void appendGroup(std::string& out, unsigned value, int bytes);

// Decodes `count` characters handed out one by one by `next`. The length is checked before
// any character is examined; the first fault ends the decode and its partial output.
template <typename NextChar> std::string decodeChars(std::size_t count, NextChar&& next) {
    if (count % 4 != 0)
        throw AppError(1, "Bad Base64 string.", Source);
    std::string out;
    out.reserve(count / 4 * 3);
    for (std::size_t group = 0; group < count / 4; ++group) {
        int bytes = 3;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = next();
            int sextet = 0;
            if (c == '=') {
                --bytes;
            } else {
                sextet = sextetOf(c);
                if (sextet < 0)
                    throw AppError(2, "Bad character In Base64 string.", Source);
            }
            value = value * 64 + static_cast<unsigned>(sextet);
        }
        // Four pad characters would ask for a negative number of bytes.
        if (bytes < 0)
            throw AppError(3, "Bad Base64 padding.", Source);
        appendGroup(out, value, bytes);
    }
    return out;
}

} // namespace base64_chars
