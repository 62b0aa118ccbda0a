/*
 * Answers charset questions with the sets TextDecoding can name: a set is known unless its name
 * maps to Other, and UTF-8 or single-byte sets are turned into UTF-8; builtInCharsets hands out
 * one shared instance.
 */
#include "core/CharsetDecoders.h"

#include "core/TextDecoding.h"

namespace cardpress {

namespace {

class BuiltInCharsets final : public CharsetDecoders {
public:
    bool knows(std::string_view charsetName) const override {
        return TextDecoding::charsetNamed(charsetName) != TextDecoding::Charset::Other;
    }

    std::optional<std::string> toUtf8(std::string_view charsetName,
                                      std::string_view bytes) const override {
        const TextDecoding::Charset charset = TextDecoding::charsetNamed(charsetName);
        if (charset == TextDecoding::Charset::Other)
            return std::nullopt;
        if (charset == TextDecoding::Charset::Utf8)
            return std::string(bytes);
        return TextDecoding::singleByteToUtf8(bytes, charset);
    }
};

} // namespace

const CharsetDecoders& builtInCharsets() {
    // A function-local static is built once, on first use, and lives until the program ends.
    static const BuiltInCharsets charsets;
    return charsets;
}

} // namespace cardpress
