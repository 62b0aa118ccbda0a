#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/CharsetDecoders.h"
#include "core/TextDecoding.h"

namespace cardpress {

namespace vcf {

// How one property's value is written.
struct ValueCoding {
    bool quotedPrintable = false;
    // The character set of quoted-printable bytes, named once for the whole line; a set the
    // reader does not decode itself is read by `decoders`, which know it.
    TextDecoding::Charset charset = TextDecoding::Charset::Utf8;
    std::string_view charsetName;
    const CharsetDecoders* decoders = nullptr;
    // 2.1 knows only the escaped ";" of compound values; later versions also \, \\ \n \N.
    bool version21 = false;
};

// A raw value, or one component of it, as text written over `out`, so a value is decoded
// straight into the field that keeps it: quoted-printable decoded in its character set, then
// escapes decoded. A decoded line break becomes one blank, since every field of a contact shows
// on one line. Returns how many CRs `out` holds.
std::size_t decodeValueInto(std::string& out, std::string_view raw, const ValueCoding& coding);

// Decoded over `field` with its CRs removed; the second also trims its spaces (`clean`).
void decodeWithoutCRInto(std::string& field, std::string_view raw, const ValueCoding& coding);
void decodeCleanInto(std::string& field, std::string_view raw, const ValueCoding& coding);

// The first components of a raw value split at every ";" that no backslash escapes, as many as
// `parts` holds (fewer when it has fewer); returns how many. They are still to be decoded.
std::size_t splitComponents(std::string_view raw, const ValueCoding& coding,
                            std::span<std::string_view> parts);

} // namespace vcf

} // namespace cardpress
