// Reads any bytes as a page file, as the page loader does: UTF-8 text parsed into a document.

#include "PageParser.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString html =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Relative image addresses are resolved against this folder; nothing is read from it.
    cardpress::parsePage(html, QStringLiteral("/cardpress-fuzz/pages"));
    return 0;
}
