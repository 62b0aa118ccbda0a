/*
 * Splits a property name into its parameters and answers questions about them. ParameterWalk
 * yields one piece at a time between ";" outside double quotes, and parameterFrom turns each piece
 * into key and value. parametersOf collects all pieces, and declaredCoding reads the
 * quoted-printable flag and the charset in the same single walk.
 */
#include "Parameters.h"

#include <algorithm>

#include "ByteWords.h"
#include "VcfText.h"

namespace cardpress {

namespace vcf {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Parameters are short: a plain walk from either end beats a search for a set of characters.
std::string_view trimBlanks(std::string_view text) {
    std::size_t first = 0, end = text.size();
    while (first < end && isBlank(text[first]))
        ++first;
    while (end > first && isBlank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

std::string_view unquoted(std::string_view value) {
    value = trimBlanks(value);
    // A lone quote, or a value quoted on one side only, is returned as it stands.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

Parameter parameterFrom(std::string_view text) {
    const std::size_t equals = text.find('=');
    // A piece without "=" becomes a bare value with an empty key, as in "PREF".
    if (equals == std::string_view::npos)
        return {.key = {}, .value = unquoted(text)};
    return {.key = trimBlanks(text.substr(0, equals)), .value = unquoted(text.substr(equals + 1))};
}

bool listsItem(std::string_view values, std::string_view upperItem) {
    for (std::string_view rest = values;;) {
        const std::size_t comma = rest.find(',');
        // With no comma left, substr takes the whole rest. Example: "WORK, VOICE" lists VOICE.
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

// The walk goes from one ";" or double quote to the next; its place is kept in locals while it
// moves, and stored when it stops.
std::optional<Parameter> ParameterWalk::next() {
    const std::size_t size = m_name.size();
    std::size_t start = m_start;
    bool quoted = m_quoted;
    for (std::size_t pos = m_pos; pos <= size; ++pos) {
        // The end of the name is treated as a final ";", so the last piece is emitted even when a
        // quote was never closed.
        pos = std::min(findEither(m_name, ';', '"', pos), size);
        if (pos < size && m_name[pos] == '"')
            quoted = !quoted;
        if (pos < size && (m_name[pos] != ';' || quoted))
            continue;
        const std::size_t begin = start;
        start = pos + 1;
        // The first piece has no start, so the property's own name is never returned, and empty
        // pieces from ";;" are skipped. Example: "TEL;TYPE=WORK;PREF" yields TYPE=WORK, then PREF,
        // then nullopt.
        if (begin != std::string_view::npos && pos > begin) {
            m_pos = pos + 1;
            m_start = start;
            m_quoted = quoted;
            return parameterFrom(m_name.substr(begin, pos - begin));
        }
    }
    // Moving past the end makes every later call return nullopt at once.
    m_pos = size + 1;
    return std::nullopt;
}

std::vector<Parameter> parametersOf(std::string_view name) {
    std::vector<Parameter> parameters;
    ParameterWalk walk(name);
    while (const std::optional<Parameter> parameter = walk.next())
        parameters.push_back(*parameter);
    return parameters;
}

DeclaredCoding declaredCoding(std::string_view name) {
    DeclaredCoding declared;
    bool charsetSeen = false;
    ParameterWalk walk(name);
    while (const std::optional<Parameter> parameter = walk.next()) {
        // Once any parameter declares quoted-printable, the flag stays set for the rest of the
        // walk.
        declared.quotedPrintable = declared.quotedPrintable || declaresQuotedPrintable(*parameter);
        if (!charsetSeen && equalsNoCase(parameter->key, "CHARSET")) {
            charsetSeen = true;
            declared.charset = parameter->value;
        }
    }
    return declared;
}

} // namespace vcf

} // namespace cardpress
