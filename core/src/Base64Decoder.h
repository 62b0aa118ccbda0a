#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace cardpress {

// Decodes Base64 characters handed in one by one, so the photo extraction can feed it straight
// from the vCard text instead of a cleaned copy. Faults are AppErrors with source
// "Base64Decode"; the first one ends the decode.
class Base64Decoder {
public:
    // Checks the number of characters to come before any of them is examined.
    explicit Base64Decoder(std::size_t count);

    void put(char c);
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
    unsigned m_value = 0;
    int m_inGroup = 0;
    int m_pads = 0;
};

} // namespace cardpress
