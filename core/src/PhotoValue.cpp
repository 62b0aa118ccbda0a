/*
 * Decodes a photo line's value into image bytes and works out which image kind it names or
 * carries. A data: address is split at its first comma: the media type before the first semicolon
 * gives the declared kind, and a BASE64 parameter picks Base64 decoding over percent-decoding of
 * the data after the comma. Inline values always go to Base64 decoding, whose AppError is caught
 * into the outcome rather than thrown. Kinds also come from TYPE or MEDIATYPE parameters, or from
 * the leading bytes of the decoded data.
 */
#include "PhotoValue.h"

#include <array>

#include "Base64Decoder.h"
#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

PhotoOutcome decodeBase64(std::string_view data) {
    PhotoOutcome outcome;
    try {
        // The decoder is given a callable that yields dataCount of the data, not the count itself.
        outcome.bytes = decodeSkippingBlanks(data, [data] { return dataCount(data); });
    } catch (const AppError& error) {
        // The throw skips the assignment above, so a failed outcome has empty bytes and the error
        // set.
        outcome.error = error;
    }
    return outcome;
}

// Gives 0 to 15 for a hex digit in either case, -1 otherwise; for example 'c' becomes 'C' and
// gives 12.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char upper = upperChar(c);
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

PhotoOutcome decodePercentEncoded(std::string_view data) {
    PhotoOutcome outcome;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Both digits must exist and be hex: "a%41b" gives "aAb", while "%G1" or a "%4" at the end
        // is copied as it stands.
        if (data[i] == '%' && i + 2 < data.size() && hexValue(data[i + 1]) >= 0 &&
            hexValue(data[i + 2]) >= 0) {
            outcome.bytes.push_back(
                static_cast<char>(hexValue(data[i + 1]) * 16 + hexValue(data[i + 2])));
            // Skips the two digits just consumed; the loop's own step passes the '%'.
            i += 2;
        } else {
            outcome.bytes.push_back(data[i]);
        }
    }
    return outcome;
}

// "image/jpeg" or "JPEG" as a kind.
std::string kindOfTypeName(std::string_view name) {
    // Drops the six characters of "image/" in any case, so "image/Png" and "PNG" are both compared
    // as "Png".
    if (startsWithNoCase(name, "IMAGE/"))
        name.remove_prefix(6);
    for (const auto& [upperName, kind] :
         std::array<std::pair<std::string_view, std::string_view>, 5>{
             {{"JPEG", "jpg"}, {"JPG", "jpg"}, {"PJPEG", "jpg"}, {"PNG", "png"}, {"GIF", "gif"}}}) {
        if (equalsNoCase(trimSpaces(name), upperName))
            return std::string(kind);
    }
    return {};
}

} // namespace

bool isDataAddress(std::string_view value) {
    return startsWithNoCase(value, "DATA:");
}

bool isPhotoAddress(std::string_view value) {
    // Any value holding "://" counts, whatever its scheme.
    return startsWithNoCase(value, "HTTP:") || startsWithNoCase(value, "HTTPS:") ||
           startsWithNoCase(value, "FILE:") || value.find("://") != std::string_view::npos;
}

// data:[media type][;parameter...][;base64],data
PhotoOutcome decodeDataAddress(std::string_view value, std::string& declaredKind) {
    // Drops the five characters of "data:", which isDataAddress checks for.
    value.remove_prefix(5);
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos)
        return decodeBase64(value); // no data part: reported as the Base64 it cannot be
    const std::string_view header = value.substr(0, comma);
    const std::string_view data = value.substr(comma + 1);
    // Only the part before the first semicolon names the kind: "image/png;base64" gives "png", and
    // an empty media type gives an empty kind.
    declaredKind = kindOfTypeName(firstPart(header, ';'));
    bool base64 = false;
    // Each segment after a semicolon is tested, so "image/png;charset=x;base64" still counts as
    // Base64.
    for (std::string_view rest = header; !rest.empty();) {
        const std::size_t semicolon = rest.find(';');
        if (semicolon == std::string_view::npos)
            break;
        rest.remove_prefix(semicolon + 1);
        base64 = base64 || equalsNoCase(firstPart(rest, ';'), "BASE64");
    }
    return base64 ? decodeBase64(data) : decodePercentEncoded(data);
}

PhotoOutcome decodeInlineData(std::string_view value) {
    return decodeBase64(value);
}

std::string declaredImageKind(const std::vector<Parameter>& parameters) {
    for (const Parameter& parameter : parameters) {
        // A parameter with an empty key is a bare type word and is tested too; any other named
        // parameter is skipped.
        if (!parameter.key.empty() && !equalsNoCase(parameter.key, "TYPE") &&
            !equalsNoCase(parameter.key, "MEDIATYPE"))
            continue;
        for (std::string_view rest = parameter.value;;) {
            const std::size_t comma = rest.find(',');
            // Each comma-separated value is tried in order and the first that names a kind wins:
            // TYPE=WORK,JPEG gives "jpg".
            std::string kind = kindOfTypeName(rest.substr(0, comma));
            if (!kind.empty())
                return kind;
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
    }
    return {};
}

std::string_view imageSignatureKind(std::string_view bytes) {
    // Only the leading bytes are compared, so bytes shorter than a signature give an empty kind.
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return "jpg";
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return "png";
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        return "gif";
    return {};
}

} // namespace vcf

} // namespace cardpress
