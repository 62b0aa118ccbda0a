#pragma once

#include <cstddef>
#include <functional>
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
    // The fault a count of characters gives before any of them is examined.
    static void checkCount(std::size_t count);

    void put(char c);
    // The characters in order, as if put one by one.
    void put(std::string_view characters);
    // The same with the blanks and line ends between them left out.
    void putSkippingBlanks(std::string_view text);
    // Room for this many bytes, for text whose count is not known before it is decoded.
    void reserve(std::size_t bytes);
    // For such text: the fault of a count that is no multiple of four, once all is in.
    void finish() const;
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

// How many characters of a text are not blanks or line ends.
std::size_t dataCount(std::string_view text);

// Base64 text with blanks and line ends between its characters, decoded with the faults a count
// checked first would give. The text is decoded first and `countData` (the same as
// dataCount(text)) asked only when that fails, so a photo that decodes is read once.
std::string decodeSkippingBlanks(std::string_view text,
                                 const std::function<std::size_t()>& countData);

} // namespace cardpress
