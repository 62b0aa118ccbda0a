#include "core/CharsetDecoders.h"

#include "core/TextDecoding.h"
#include "core/Utf8.h"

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
        std::string text;
        text.reserve(bytes.size() + bytes.size() / 4);
        for (const char c : bytes)
            utf8::append(text, TextDecoding::codePointOf(static_cast<unsigned char>(c), charset));
        return text;
    }
};

} // namespace

const CharsetDecoders& builtInCharsets() {
    static const BuiltInCharsets charsets;
    return charsets;
}

} // namespace cardpress
