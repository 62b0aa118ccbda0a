#include "ValueDecoding.h"

#include "VcfText.h"
#include "core/TextDecoding.h"

namespace cardpress {

namespace vcf {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

void appendWithLineBreaksAsBlanks(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        out.push_back(text[i] == '\r' || text[i] == '\n' ? ' ' : text[i]);
    }
}

// Escaped bytes are gathered into runs and each run is read in the value's character set;
// characters written as they are stay as they are. A "=" that starts no escape stays, except
// one that ends the value, which is a soft line break with nothing after it.
std::string decodeQuotedPrintable(std::string_view raw, std::string_view charset) {
    std::string out, run;
    out.reserve(raw.size());
    const auto flush = [&] {
        if (!run.empty())
            appendWithLineBreaksAsBlanks(out, TextDecoding::charsetToUtf8(run, charset));
        run.clear();
    };
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '=') {
            const bool twoFollow = i + 2 < raw.size();
            const int high = twoFollow ? hexValue(raw[i + 1]) : -1;
            const int low = twoFollow ? hexValue(raw[i + 2]) : -1;
            if (high >= 0 && low >= 0) {
                run.push_back(static_cast<char>(high * 16 + low));
                i += 2;
                continue;
            }
            const std::string_view rest = raw.substr(i + 1);
            if (rest.empty() || rest == "\r")
                break;
        }
        flush();
        out.push_back(raw[i]);
    }
    flush();
    return out;
}

// \, \; \\ give the character, \n and \N a line break shown as one blank; a backslash before
// anything else stays.
void decodeEscapesInto(std::string& out, std::string_view text, bool version21) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] != '\\' || (version21 && next != ';')) {
            out.push_back(text[i]);
        } else if (next == 'n' || next == 'N') {
            out.push_back(' ');
            ++i;
        } else if (next == ',' || next == ';' || next == '\\') {
            out.push_back(next);
            ++i;
        } else {
            out.push_back('\\');
        }
    }
}

} // namespace

std::string decodeValue(std::string_view raw, const ValueCoding& coding) {
    std::string out;
    decodeValueInto(out, raw, coding);
    return out;
}

// A value without quoted-printable is walked once for its backslashes and CRs; escapes neither
// make nor take a CR, so the count holds for the decoded text.
std::size_t decodeValueInto(std::string& out, std::string_view raw, const ValueCoding& coding) {
    if (coding.quotedPrintable) {
        std::string text = decodeQuotedPrintable(raw, coding.charset);
        if (text.find('\\') == std::string::npos)
            out = std::move(text);
        else
            decodeEscapesInto(out, text, coding.version21);
        return UncountedCRs;
    }
    std::size_t crs = 0;
    bool escaped = false;
    for (const char c : raw) {
        crs += c == '\r' ? 1 : 0;
        escaped = escaped || c == '\\';
    }
    if (escaped)
        decodeEscapesInto(out, raw, coding.version21);
    else
        out.assign(raw);
    return crs;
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
    for (std::size_t pos = 0; pos < raw.size() && count < parts.size(); ++pos) {
        const char c = raw[pos];
        if (c == '\\') {
            if (pos + 1 < raw.size() && (!coding.version21 || raw[pos + 1] == ';'))
                ++pos;
        } else if (c == ';') {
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
