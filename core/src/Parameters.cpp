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

bool keyedAndListing(const Parameter& parameter, std::string_view upperKey,
                     std::string_view upperItem) {
    return equalsNoCase(parameter.key, upperKey) && listsItem(parameter.value, upperItem);
}

// ENCODING=QUOTED-PRINTABLE, or QUOTED-PRINTABLE bare as 2.1 writes it.
bool declaresQuotedPrintable(const Parameter& parameter) {
    return keyedAndListing(parameter, "ENCODING", "QUOTED-PRINTABLE") ||
           keyedAndListing(parameter, "", "QUOTED-PRINTABLE");
}

} // namespace

std::optional<Parameter> ParameterWalk::next() {
    while (m_pos <= m_name.size()) {
        const std::size_t pos = m_pos++;
        const bool end = pos == m_name.size();
        if (!end && m_name[pos] == '"') {
            m_quoted = !m_quoted;
            continue;
        }
        if (!end && (m_name[pos] != ';' || m_quoted))
            continue;
        const std::size_t start = m_start;
        m_start = pos + 1;
        if (start != std::string_view::npos && pos > start)
            return parameterFrom(m_name.substr(start, pos - start));
    }
    return std::nullopt;
}

std::vector<Parameter> parametersOf(std::string_view name) {
    std::vector<Parameter> parameters;
    ParameterWalk walk(name);
    while (const std::optional<Parameter> parameter = walk.next())
        parameters.push_back(*parameter);
    return parameters;
}

bool isQuotedPrintable(const std::vector<Parameter>& parameters) {
    for (const Parameter& parameter : parameters) {
        if (declaresQuotedPrintable(parameter))
            return true;
    }
    return false;
}

DeclaredCoding declaredCoding(std::string_view name) {
    DeclaredCoding declared;
    bool charsetSeen = false;
    ParameterWalk walk(name);
    while (const std::optional<Parameter> parameter = walk.next()) {
        declared.quotedPrintable = declared.quotedPrintable || declaresQuotedPrintable(*parameter);
        if (!charsetSeen && equalsNoCase(parameter->key, "CHARSET")) {
            charsetSeen = true;
            declared.charset = parameter->value;
        }
    }
    if (!declared.quotedPrintable)
        declared.charset = {};
    return declared;
}

} // namespace vcf

} // namespace cardpress
