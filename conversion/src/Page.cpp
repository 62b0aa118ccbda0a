#include "conversion/Page.h"

#include "core/MarkupText.h"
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

// A name as an element's label: without the blanks around it (a contact without names shows
// as a blank).
std::string labelOf(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return escapeMarkup(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

} // namespace

std::string pagePrologue(std::string_view title) {
    return "<html><head><title>" + escapeMarkup(title) + "</title></head><body>" +
           std::string(LineEnd);
}

std::string keptTogether(std::string_view block, std::string_view name) {
    return "<div style='break-inside:avoid' aria-label='" + labelOf(name) + "'>" +
           std::string(block) + "</div>";
}

std::string namedRowStart(std::string_view name) {
    return "<tr aria-label='" + labelOf(name) + "'>" + std::string(LineEnd);
}

std::string photoLine(const std::string& photoPath) {
    return "<img style='width:100px;height:100px' src='" + escapeMarkup(fileAddress(photoPath)) +
           "'><br>";
}

} // namespace conversion

} // namespace cardpress
