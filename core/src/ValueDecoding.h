#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cardpress {

namespace vcf {

// How one property's value is written.
struct ValueCoding {
    bool quotedPrintable = false;
    // The character set of quoted-printable bytes; UTF-8 when empty.
    std::string_view charset;
    // 2.1 knows only the escaped ";" of compound values; later versions also \, \\ \n \N.
    bool version21 = false;
};

// A raw value, or one component of it, as text: quoted-printable decoded in its character set,
// then escapes decoded. A decoded line break becomes one blank, since every field of a contact
// shows on one line.
std::string decodeValue(std::string_view raw, const ValueCoding& coding);

// The first `count` components of a raw value split at every ";" that no backslash escapes
// (fewer when it has fewer), each decoded.
std::vector<std::string> decodedComponents(std::string_view raw, const ValueCoding& coding,
                                           std::size_t count);

} // namespace vcf

} // namespace cardpress
