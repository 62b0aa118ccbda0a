#include "ValueDecoding.h"

#include <array>
#include <cstdint>

#include "ByteWords.h"
#include "VcfText.h"
#include "core/TextDecoding.h"
#include "core/Utf8.h"

namespace cardpress {

namespace vcf {

namespace {

// Hex digits by byte, -1 for every other byte.
constexpr std::array<signed char, 256> makeHexValues() {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (int digit = 0; digit < 10; ++digit)
        values['0' + digit] = static_cast<signed char>(digit);
    for (int digit = 0; digit < 6; ++digit) {
        values['A' + digit] = static_cast<signed char>(10 + digit);
        values['a' + digit] = static_cast<signed char>(10 + digit);
    }
    return values;
}

constexpr std::array<signed char, 256> HexValues = makeHexValues();

// The byte "=XY" at `pos` stands for, -1 when the two characters after "=" are not hex digits.
int escapedByte(std::string_view raw, std::size_t pos) {
    if (pos + 2 >= raw.size())
        return -1;
    const int high = HexValues[static_cast<unsigned char>(raw[pos + 1])];
    const int low = HexValues[static_cast<unsigned char>(raw[pos + 2])];
    return high >= 0 && low >= 0 ? high * 16 + low : -1;
}

// What a decoding needs to know of a text besides its bytes.
struct TextScan {
    std::size_t crs = 0;
    bool backslash = false;
};

// A plain value's CRs and backslashes, looked for eight bytes at a time: every value of every
// line is walked this way, and most hold at most the CR that ended their line.
TextScan scanPlainValue(std::string_view raw) {
    TextScan scan;
    std::uint64_t backslashes = 0;
    std::size_t pos = 0;
    for (; pos + 8 <= raw.size(); pos += 8) {
        const std::uint64_t word = wordAt(raw, pos);
        // CRs are few: one step per CR beats a population count the processor may lack.
        for (std::uint64_t crs = bytesEqualTo(word, '\r'); crs != 0; crs &= crs - 1)
            ++scan.crs;
        backslashes |= bytesEqualTo(word, '\\');
    }
    for (; pos < raw.size(); ++pos) {
        scan.crs += raw[pos] == '\r' ? 1 : 0;
        backslashes |= raw[pos] == '\\' ? 1 : 0;
    }
    scan.backslash = backslashes != 0;
    return scan;
}

// Writes a quoted-printable value's decoded text over a buffer as long as the value: an escape
// gives at most three bytes for its three characters in any character set, and a character
// written as it is gives itself, so the text never outgrows the value.
class QuotedPrintableWriter {
public:
    QuotedPrintableWriter(char* out, TextDecoding::Charset charset)
        : m_out(out), m_charset(charset) {}

    std::size_t size() const { return m_size; }
    std::size_t crCount() const { return m_crs; }
    bool holdsBackslash() const { return m_backslash; }

    // A character written as it is; it ends the run of escaped bytes before it.
    void putCharacter(char c) {
        endRun();
        m_crs += c == '\r' ? 1 : 0;
        m_backslash = m_backslash || c == '\\';
        m_out[m_size++] = c;
    }

    // An escaped byte, read in the value's character set. A decoded line break becomes one
    // blank, CR LF together too.
    void putEscapedByte(unsigned char byte) {
        if (!m_inRun) {
            m_inRun = true;
            m_runStart = m_size;
        }
        m_backslash = m_backslash || byte == '\\';
        const bool afterCR = m_afterCR;
        m_afterCR = byte == '\r';
        if (byte == '\n' && afterCR)
            return;
        if (byte == '\r' || byte == '\n') {
            m_out[m_size++] = ' ';
        } else if (byte < 0x80 || m_charset == TextDecoding::Charset::Utf8) {
            m_runHigh = m_runHigh || byte >= 0x80;
            m_out[m_size++] = static_cast<char>(byte);
        } else {
            m_size += utf8::encode(TextDecoding::codePointOf(byte, m_charset), m_out + m_size);
        }
    }

    // UTF-8 bytes are checked once their run is whole: a run that is not valid UTF-8 is read as
    // Windows-1252 instead, so no byte is lost.
    void endRun() {
        if (!m_inRun)
            return;
        m_inRun = false;
        m_afterCR = false;
        if (!m_runHigh)
            return;
        m_runHigh = false;
        const std::string_view run(m_out + m_runStart, m_size - m_runStart);
        if (utf8::isValid(run))
            return;
        const std::string bytes(run);
        m_size = m_runStart;
        for (const char c : bytes)
            m_size += utf8::encode(TextDecoding::codePointOf(static_cast<unsigned char>(c),
                                                             TextDecoding::Charset::Windows1252),
                                   m_out + m_size);
    }

private:
    char* m_out;
    TextDecoding::Charset m_charset;
    std::size_t m_size = 0;
    std::size_t m_crs = 0;
    bool m_backslash = false;
    // The escaped bytes since the last character written as it is.
    bool m_inRun = false;
    std::size_t m_runStart = 0;
    bool m_runHigh = false; // whether the run holds a byte beyond ASCII, in UTF-8
    bool m_afterCR = false;
};

// Escaped bytes are gathered into runs and each run is read in the value's character set;
// characters written as they are stay as they are. A "=" that starts no escape stays, except
// one that ends the value, which is a soft line break with nothing after it. The CRs the text
// holds are the ones written as they are, since decoded ones became blanks.
TextScan decodeQuotedPrintableInto(std::string& out, std::string_view raw,
                                   TextDecoding::Charset charset) {
    out.resize(raw.size());
    QuotedPrintableWriter writer(out.data(), charset);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '=') {
            const int byte = escapedByte(raw, i);
            if (byte >= 0) {
                writer.putEscapedByte(static_cast<unsigned char>(byte));
                i += 2;
                continue;
            }
            const std::string_view rest = raw.substr(i + 1);
            if (rest.empty() || rest == "\r")
                break;
        }
        writer.putCharacter(raw[i]);
    }
    writer.endRun();
    out.resize(writer.size());
    return {.crs = writer.crCount(), .backslash = writer.holdsBackslash()};
}

// \, \; \\ give the character, \n and \N a line break shown as one blank; a backslash before
// anything else stays. No escape gives more than it takes, so the text is decoded where it
// stands, from its first backslash on.
void decodeEscapesInPlace(std::string& text, bool version21) {
    const std::size_t first = text.find('\\');
    if (first == std::string::npos)
        return;
    const std::size_t size = text.size();
    std::size_t kept = first;
    for (std::size_t i = first; i < size; ++i) {
        const char next = i + 1 < size ? text[i + 1] : '\0';
        if (text[i] != '\\' || (version21 && next != ';')) {
            text[kept++] = text[i];
        } else if (next == 'n' || next == 'N') {
            text[kept++] = ' ';
            ++i;
        } else if (next == ',' || next == ';' || next == '\\') {
            text[kept++] = next;
            ++i;
        } else {
            text[kept++] = '\\';
        }
    }
    text.resize(kept);
}

} // namespace

// Escapes neither make nor take a CR, so the count taken before them holds for the decoded
// text.
std::size_t decodeValueInto(std::string& out, std::string_view raw, const ValueCoding& coding) {
    TextScan scan;
    if (coding.quotedPrintable) {
        scan = decodeQuotedPrintableInto(out, raw, coding.charset);
    } else {
        scan = scanPlainValue(raw);
        out.assign(raw);
    }
    if (scan.backslash)
        decodeEscapesInPlace(out, coding.version21);
    return scan.crs;
}

void decodeWithoutCRInto(std::string& field, std::string_view raw, const ValueCoding& coding) {
    removeCRInPlace(field, decodeValueInto(field, raw, coding));
}

void decodeCleanInto(std::string& field, std::string_view raw, const ValueCoding& coding) {
    cleanInPlace(field, decodeValueInto(field, raw, coding));
}

std::size_t splitComponents(std::string_view raw, const ValueCoding& coding,
                            std::span<std::string_view> parts) {
    std::size_t count = 0;
    std::size_t begin = 0;
    for (std::size_t pos = findEither(raw, '\\', ';');
         pos != std::string_view::npos && count < parts.size();
         pos = findEither(raw, '\\', ';', pos + 1)) {
        if (raw[pos] == '\\') {
            if (pos + 1 < raw.size() && (!coding.version21 || raw[pos + 1] == ';'))
                ++pos;
        } else {
            parts[count++] = raw.substr(begin, pos - begin);
            begin = pos + 1;
        }
    }
    // The last component runs to the end of the value.
    if (count < parts.size())
        parts[count++] = raw.substr(begin);
    return count;
}

} // namespace vcf

} // namespace cardpress
