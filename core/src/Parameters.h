#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace cardpress {

namespace vcf {

// One parameter of a property name: KEY=value, or a bare value as 2.1 writes them (WORK,
// QUOTED-PRINTABLE). A double-quoted value comes without its quotes.
struct Parameter {
    std::string_view key; // empty for a bare value
    std::string_view value;
};

// The parameters after the property's own name ("TEL;TYPE=WORK;PREF" gives TYPE=WORK and
// PREF), split at ";" outside double quotes.
std::vector<Parameter> parametersOf(std::string_view name);

// The same one at a time, for a question that needs no list of them.
class ParameterWalk {
public:
    explicit ParameterWalk(std::string_view name) : m_name(name) {}

    // The next parameter, nullopt after the last.
    std::optional<Parameter> next();

private:
    std::string_view m_name;
    std::size_t m_pos = 0;
    // Where the piece being read starts; the first piece is the property's own name.
    std::size_t m_start = std::string_view::npos;
    bool m_quoted = false;
};

// How a name declares its value written, in one walk over its parameters: the character set is
// the first CHARSET's value.
struct DeclaredCoding {
    bool quotedPrintable = false;
    std::string_view charset;
};
DeclaredCoding declaredCoding(std::string_view name);

} // namespace vcf

} // namespace cardpress
