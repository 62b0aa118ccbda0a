#include "ValueDecoding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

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

// Where no run of escaped bytes is being written.
constexpr std::size_t NoRun = std::string::npos;

// One escaped byte other than a line break, read in the value's character set and written at
// `size`; returns where the text now ends. UTF-8 bytes are written as they are, to be checked
// once their run is whole, and so are those of a set the decoders read once the value is whole.
std::size_t putEscapedByte(char* text, std::size_t size, unsigned char byte,
                           TextDecoding::Charset charset) {
    if (byte < 0x80 || charset == TextDecoding::Charset::Utf8 ||
        charset == TextDecoding::Charset::Other) {
        text[size] = static_cast<char>(byte);
        return size + 1;
    }
    return size + utf8::encode(TextDecoding::codePointOf(byte, charset), text + size);
}

// A whole run of escaped bytes, written at [start, end): a UTF-8 run that is not valid UTF-8
// is read as Windows-1252 instead, so no byte is lost. Returns where the run now ends.
std::size_t finishRun(char* text, std::size_t start, std::size_t end, bool checkUtf8) {
    const std::string_view run(text + start, end - start);
    if (!checkUtf8 || utf8::isValid(run))
        return end;
    const std::string converted =
        TextDecoding::singleByteToUtf8(run, TextDecoding::Charset::Windows1252);
    std::memcpy(text + start, converted.data(), converted.size());
    return start + converted.size();
}

// Escaped bytes are gathered into runs and each run is read in the value's character set;
// characters written as they are stay as they are. A decoded line break becomes one blank, CR
// LF together too. A "=" that starts no escape stays, except one that ends the value, which is
// a soft line break with nothing after it. The CRs the text holds are the ones written as they
// are, since decoded ones became blanks.
//
// The text is written over `out` made as long as the value: an escape gives at most three
// bytes for its three characters in any character set, and a character written as it is gives
// itself, so the text never outgrows the value. The walk keeps its state in locals, which the
// bytes it writes cannot alias.
TextScan decodeQuotedPrintableInto(std::string& out, std::string_view raw,
                                   TextDecoding::Charset charset) {
    out.resize(raw.size());
    char* const text = out.data();
    TextScan scan;
    std::size_t size = 0;
    std::size_t runStart = NoRun;
    bool runHigh = false; // whether the run holds a byte beyond ASCII, in UTF-8
    bool afterCR = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '=') {
            const int escaped = escapedByte(raw, i);
            if (escaped >= 0) {
                const auto byte = static_cast<unsigned char>(escaped);
                runStart = runStart == NoRun ? size : runStart;
                scan.backslash = scan.backslash || byte == '\\';
                runHigh = runHigh || (byte >= 0x80 && charset == TextDecoding::Charset::Utf8);
                if (byte == '\r' || (byte == '\n' && !afterCR))
                    text[size++] = ' ';
                else if (byte != '\n')
                    size = putEscapedByte(text, size, byte, charset);
                afterCR = byte == '\r';
                i += 2;
                continue;
            }
            const std::string_view rest = raw.substr(i + 1);
            if (rest.empty() || rest == "\r")
                break;
        }
        if (runStart != NoRun) {
            size = finishRun(text, runStart, size, runHigh);
            runStart = NoRun;
            runHigh = false;
            afterCR = false;
        }
        scan.crs += c == '\r' ? 1 : 0;
        scan.backslash = scan.backslash || c == '\\';
        text[size++] = c;
    }
    if (runStart != NoRun)
        size = finishRun(text, runStart, size, runHigh);
    out.resize(size);
    return scan;
}

// \, \; \\ \: give the character (Google's exports write "https\://"), \n and \N a line break
// shown as one blank; a backslash before anything else stays. No escape gives more than it takes,
// so the text is decoded where it stands, from its first backslash on.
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
        } else if (next == ',' || next == ';' || next == '\\' || next == ':') {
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
// text. A set the decoders read is read before escapes are decoded: its characters may hold the
// byte of a backslash (Shift_JIS does).
std::size_t decodeValueInto(std::string& out, std::string_view raw, const ValueCoding& coding) {
    TextScan scan;
    if (coding.quotedPrintable) {
        scan = decodeQuotedPrintableInto(out, raw, coding.charset);
        if (coding.charset == TextDecoding::Charset::Other && coding.decoders) {
            if (std::optional<std::string> text = coding.decoders->toUtf8(coding.charsetName, out))
                out = std::move(*text);
            scan.backslash = out.find('\\') != std::string::npos;
        }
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
