/*
 * UTF-8 helpers for checking, stepping through, counting, cutting and writing text.
 * wellFormedLength checks one sequence, with second-byte ranges that rule out overlong forms,
 * surrogates and code points above U+10FFFF. isValid uses asciiRunEnd to pass over ASCII quickly
 * and checks each remaining sequence. next, characterCount and cutPoint count a malformed byte as
 * one character, so every byte is walked over.
 */
#include "core/Utf8.h"

#include <cstdint>
#include <cstring>

namespace cardpress::utf8 {

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Where the run of ASCII characters from `pos` ends. Most vCard text is ASCII: it is checked
// thirty-two bytes at a time while it stays ASCII, then eight.
std::size_t asciiRunEnd(std::string_view text, std::size_t pos) {
    // The top bit of each of eight bytes; a set one marks a non-ASCII byte.
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    while (pos + 32 <= text.size()) {
        std::uint64_t words[4] = {};
        // memcpy reads the words at any alignment.
        std::memcpy(words, text.data() + pos, sizeof words);
        // Any high byte among the 32 stops the wide loop; the narrower loops below then find the
        // exact byte.
        if (((words[0] | words[1] | words[2] | words[3]) & HighBits) != 0)
            break;
        pos += 32;
    }
    while (pos + 8 <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + pos, sizeof word);
        if ((word & HighBits) != 0)
            break;
        pos += 8;
    }
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80)
        ++pos;
    return pos;
}

} // namespace

// Returns the sequence length, or 0 when the bytes at pos do not form one character. Needs pos
// within the text.
std::size_t wellFormedLength(std::string_view text, std::size_t pos) {
    const auto byteAt = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byteAt(pos);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead < 0x80)
        return 1;
    // C0 and C1 would only start overlong two-byte forms, so they are rejected.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte from A0 to rule out overlong forms; ED stops at 9F to rule out
        // surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs at least 90 to rule out overlong forms; F4 stops at 8F to cap code points at
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is malformed.
    if (text.size() - pos < length)
        return 0;
    if (byteAt(pos + 1) < low || byteAt(pos + 1) > high)
        return 0;
    // Bytes after the second need only be continuation bytes.
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byteAt(pos + i)))
            return 0;
    }
    return length;
}

Character next(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = wellFormedLength(text, pos);
    if (length == 0)
        return {.code = lead, .length = 1, .wellFormed = false};
    if (length == 1)
        return {.code = lead, .length = 1, .wellFormed = true};
    // Keeps the lead's payload bits (0x1F, 0x0F or 0x07): C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    return {.code = code, .length = length, .wellFormed = true};
}

std::size_t wholeCharactersLength(std::string_view text) {
    // A character is at most four bytes long: only the last three can start one cut short.
    const std::size_t earliest = text.size() > 3 ? text.size() - 3 : 0;
    // Walks back over continuation bytes to the last lead byte; if the last three bytes hold only
    // continuations, the whole length is kept.
    for (std::size_t pos = text.size(); pos > earliest;) {
        const auto byte = static_cast<unsigned char>(text[--pos]);
        if (isContinuation(byte))
            continue;
        // The length comes from the lead byte alone, without checking the sequence.
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // A text ending E2 82 stops at the E2, since two bytes remain where three are needed.
        return text.size() - pos < length ? pos : text.size();
    }
    return text.size();
}

void cutToBytes(std::string& text, std::size_t maxBytes) {
    // Cuts to maxBytes first, then backs off any character left incomplete.
    if (text.size() > maxBytes)
        text.resize(wholeCharactersLength(std::string_view(text).substr(0, maxBytes)));
}

bool isValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        pos = asciiRunEnd(text, pos);
        if (pos == text.size())
            break;
        const std::size_t length = wellFormedLength(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // Each malformed byte counts as one character.
    for (std::size_t pos = 0; pos < text.size(); pos += next(text, pos).length)
        ++count;
    return count;
}

std::size_t cutPoint(std::string_view text, std::size_t maxCharacters) {
    // A text of no more bytes than the limit has no more characters either.
    if (text.size() <= maxCharacters)
        return std::string::npos;
    std::size_t pos = 0;
    // For example "héllo" (six bytes) with a limit of 3 stops after h, é and l, at byte 4.
    for (std::size_t count = 0; count < maxCharacters && pos < text.size(); ++count)
        pos += next(text, pos).length;
    return pos < text.size() ? pos : std::string::npos;
}

std::string shortened(std::string text, std::size_t maxCharacters) {
    const std::size_t cut = cutPoint(text, maxCharacters);
    if (cut != std::string::npos) {
        text.resize(cut);
        // The ellipsis is added after the cut, so the result has one character more than the
        // limit.
        text += "\u2026";
    }
    return text;
}

void append(std::string& out, char32_t code) {
    // ASCII is appended directly, without the encode buffer.
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
        return;
    }
    char bytes[4];
    out.append(bytes, encode(code, bytes));
}

// Writes one to four bytes into out, which needs room for four, and returns the count: 0x20AC
// gives E2 82 AC.
std::size_t encode(char32_t code, char* out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (code >> 12));
        out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (code >> 18));
    out[1] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

} // namespace cardpress::utf8
