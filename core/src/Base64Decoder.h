#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cardpress {

// Decodes Base64 characters as they are handed in, so the photo extraction can feed it straight
// from the vCard text instead of a cleaned copy. Faults are AppErrors with source
// "Base64Decode"; the first one ends the decode.
class Base64Decoder {
public:
    // Checks the number of characters to come before any of them is examined.
    explicit Base64Decoder(std::size_t count);

    void put(char c);
    // The characters in order, as if put one by one.
    void put(std::string_view characters);
    // The same with the blanks and line ends between them left out.
    void putSkippingBlanks(std::string_view text);
    std::string take();

private:
    void finishGroup();
    void putAll(std::string_view text, bool skipBlanks);
    std::size_t putWholeGroups(std::string_view text, std::size_t pos);

    std::string m_bytes; // sized for the characters announced; m_size of them decoded
    std::size_t m_size = 0;
    unsigned m_value = 0;
    int m_inGroup = 0;
    int m_pads = 0;
};

// A blank or line end: wrapped Base64 text has them between its characters.
inline bool isBlankOrLineEnd(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace cardpress
