#include "conversion/Page.h"

#include "conversion/HtmlText.h"
#include "platform/Files.h"

namespace cardpress {

namespace conversion {

namespace {

// A local path as the path part of a file:// address. Characters that would end the path
// ("#" a fragment, "?" a query) or start an escape ("%") are percent-encoded, so a photo
// named after "Ann #1.vcf" still loads.
std::string fileAddress(const std::string& path) {
    std::string address = "file://";
    for (const char c : path) {
        if (c == files::NativeSeparator)
            address += '/';
        else if (c == '%')
            address += "%25";
        else if (c == '#')
            address += "%23";
        else if (c == '?')
            address += "%3F";
        else
            address += c;
    }
    return address;
}

} // namespace

std::string pagePrologue(std::string_view title) {
    return "<html><head><title>" + escapeHtml(title) + "</title></head><body>" +
           std::string(LineEnd);
}

std::string keptTogether(std::string_view block) {
    return "<div style='break-inside:avoid'>" + std::string(block) + "</div>";
}

std::string photoLine(const std::string& photoPath) {
    return "<img style='width:100px;height:100px' src='" + escapeHtml(fileAddress(photoPath)) +
           "'><br>";
}

} // namespace conversion

} // namespace cardpress
