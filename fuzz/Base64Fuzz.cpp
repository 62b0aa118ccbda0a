// Decodes any text as a contact photo's Base64 data.

#include "core/AppError.h"
#include "core/Base64.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string bytes = cardpress::base64::decodeBase64(text);
        // Four characters give at most three bytes.
        if (bytes.size() > size / 4 * 3)
            std::abort();
    } catch (const cardpress::AppError&) {
        // Bad data is reported to the user as an error.
    }
    return 0;
}
