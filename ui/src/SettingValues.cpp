/*
 * Converts stored setting text to bool and to whole numbers in the 16-bit range, and turns bools
 * into "True" or "False". A number may carry surrounding spaces or tabs and a leading '+';
 * from_chars reads it the same way in every locale, and a partly read or non-finite value is
 * refused. Unreadable text raises a type-mismatch AppError, and an out-of-range number raises an
 * overflow AppError.
 */
#include "ui/SettingValues.h"

#include "core/AppError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace cardpress {

namespace SettingValues {

namespace {

constexpr int TypeMismatchError = 13;
constexpr int OverflowError = 6;
constexpr const char* ErrorSource = "Cardpress";

// Only spaces and tabs count as blanks; newlines stay.
std::string_view trimBlanks(std::string_view text) {
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t';
    };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Compares ASCII letters only, with no locale.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        };
        if (lower(text[i]) != lower(word[i]))
            return false;
    }
    return true;
}

// A decimal number, the whole text; independent of the user's locale.
std::optional<double> parseNumber(std::string_view text) {
    text = trimBlanks(text);
    // Removed here because from_chars does not accept a leading plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // "12abc" fails on the end check, and "inf" parses but fails the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

AppError typeMismatch() {
    return AppError(TypeMismatchError, "Type mismatch", ErrorSource);
}

} // namespace

// " true " and "FALSE" match. Otherwise a number decides: "0" and "0.0" give false, "-1" gives
// true, and "yes" throws.
bool toBoolean(const std::string& text) {
    const std::string_view word = trimBlanks(text);
    if (equalsIgnoringCase(word, "True"))
        return true;
    if (equalsIgnoringCase(word, "False"))
        return false;
    const std::optional<double> number = parseNumber(text);
    if (!number)
        throw typeMismatch();
    return *number != 0.0;
}

int toInteger16(const std::string& text) {
    const std::optional<double> number = parseNumber(text);
    if (!number)
        throw typeMismatch();
    // Rounds to nearest in the default rounding mode, ties to even: 2.5 becomes 2, 32767.4 becomes
    // 32767, and 32767.6 becomes 32768, which overflows.
    const double whole = std::nearbyint(*number);
    if (whole < std::numeric_limits<short>::min() || whole > std::numeric_limits<short>::max())
        throw AppError(OverflowError, "Overflow", ErrorSource);
    return static_cast<int>(whole);
}

std::string booleanText(bool value) {
    return value ? "True" : "False";
}

} // namespace SettingValues

} // namespace cardpress
