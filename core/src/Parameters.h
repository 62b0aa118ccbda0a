#pragma once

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

// Whether a parameter, keyed `upperKey` (or bare when the key is empty), lists `upperItem`
// among its comma-separated values, in any letter case.
bool hasParameter(const std::vector<Parameter>& parameters, std::string_view upperKey,
                  std::string_view upperItem);

// The value of the first parameter keyed `upperKey`, empty when there is none.
std::string_view parameterValue(const std::vector<Parameter>& parameters,
                                std::string_view upperKey);

bool isQuotedPrintable(const std::vector<Parameter>& parameters);

} // namespace vcf

} // namespace cardpress
