#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cardpress {

// The character sets a card may name (CHARSET=WINDOWS-1251, SHIFT_JIS, GBK, ...) beyond UTF-8,
// ISO-8859-1 and Windows-1252, which the reader decodes itself. The platform gives decoders for
// every set its text converters know; builtInCharsets() knows none beyond those three.
class CharsetDecoders {
public:
    virtual ~CharsetDecoders() = default;

    // Whether a decoder knows the set by this name (any letter case).
    virtual bool knows(std::string_view charsetName) const = 0;
    // `bytes` read in the named set, as UTF-8; nullopt when no decoder knows the name.
    virtual std::optional<std::string> toUtf8(std::string_view charsetName,
                                              std::string_view bytes) const = 0;
};

// Decoders of none but the reader's own three sets, for readers that need no more.
const CharsetDecoders& builtInCharsets();

} // namespace cardpress
