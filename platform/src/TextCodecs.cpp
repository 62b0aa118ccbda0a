/*
 * Converts bytes in a named character set to UTF-8 through Qt's string decoders, behind one shared
 * instance.
 */
#include "platform/TextCodecs.h"

#include <QByteArray>
#include <QStringDecoder>
#include <string>

namespace cardpress {

namespace {

class QtTextCodecs final : public CharsetDecoders {
public:
    bool knows(std::string_view charsetName) const override {
        return decoderFor(charsetName).isValid();
    }

    std::optional<std::string> toUtf8(std::string_view charsetName,
                                      std::string_view bytes) const override {
        QStringDecoder decoder = decoderFor(charsetName);
        if (!decoder.isValid())
            return std::nullopt;
        const QString text =
            decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // Bytes the set cannot read have become U+FFFD; a sequence cut off at the end too.
        return text.toStdString();
    }

private:
    // An empty name gives an invalid default decoder, so knows answers false and toUtf8 returns
    // nothing. The name is copied because a string_view need not end in a null.
    static QStringDecoder decoderFor(std::string_view charsetName) {
        if (charsetName.empty())
            return QStringDecoder();
        const std::string name(charsetName);
        // Stateless: each call decodes on its own, with nothing carried over from an earlier call.
        return QStringDecoder(name.c_str(), QStringConverter::Flag::Stateless);
    }
};

} // namespace

const CharsetDecoders& textCodecs() {
    static const QtTextCodecs codecs;
    return codecs;
}

} // namespace cardpress
