#include "core/Base64.h"

#include "Base64Decoder.h"

namespace cardpress {

namespace base64 {

namespace {

// Line breaks go only as CR LF pairs, before tabs and spaces: a lone CR or LF is a fault in
// the data and must stay to be reported.
std::string removeIgnoredCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        kept.push_back(text[i]);
    }
    std::erase(kept, '\t');
    std::erase(kept, ' ');
    return kept;
}

} // namespace

std::string decodeBase64(std::string_view text) {
    const std::string kept = removeIgnoredCharacters(text);
    Base64Decoder decoder(kept.size());
    for (const char c : kept)
        decoder.put(c);
    return decoder.take();
}

} // namespace base64

} // namespace cardpress
