#include "Parameters.h"

#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view unquoted(std::string_view value) {
    value = trimBlanks(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

Parameter parameterFrom(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {.key = {}, .value = unquoted(text)};
    return {.key = trimBlanks(text.substr(0, equals)), .value = unquoted(text.substr(equals + 1))};
}

bool listsItem(std::string_view values, std::string_view upperItem) {
    for (std::string_view rest = values;;) {
        const std::size_t comma = rest.find(',');
        if (equalsNoCase(trimBlanks(rest.substr(0, comma)), upperItem))
            return true;
        if (comma == std::string_view::npos)
            return false;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace

std::vector<Parameter> parametersOf(std::string_view name) {
    std::vector<Parameter> parameters;
    bool quoted = false;
    std::size_t start = std::string_view::npos; // of the parameter being read
    for (std::size_t pos = 0; pos <= name.size(); ++pos) {
        const bool end = pos == name.size();
        if (!end && name[pos] == '"') {
            quoted = !quoted;
            continue;
        }
        if (!end && (name[pos] != ';' || quoted))
            continue;
        if (start != std::string_view::npos && pos > start)
            parameters.push_back(parameterFrom(name.substr(start, pos - start)));
        start = pos + 1;
    }
    return parameters;
}

bool hasParameter(const std::vector<Parameter>& parameters, std::string_view upperKey,
                  std::string_view upperItem) {
    for (const Parameter& parameter : parameters) {
        if (equalsNoCase(parameter.key, upperKey) && listsItem(parameter.value, upperItem))
            return true;
    }
    return false;
}

std::string_view parameterValue(const std::vector<Parameter>& parameters,
                                std::string_view upperKey) {
    for (const Parameter& parameter : parameters) {
        if (equalsNoCase(parameter.key, upperKey))
            return parameter.value;
    }
    return {};
}

bool isQuotedPrintable(const std::vector<Parameter>& parameters) {
    return hasParameter(parameters, "ENCODING", "QUOTED-PRINTABLE") ||
           hasParameter(parameters, "", "QUOTED-PRINTABLE");
}

} // namespace vcf

} // namespace cardpress
