#pragma once

#include <stdexcept>
#include <string>

namespace cardpress {

// A run-time error as the user reads it in an error report: number, description and the
// routine that raised it.
class AppError : public std::runtime_error {
public:
    AppError(int number, std::string description, std::string source);

    int number() const noexcept { return m_number; }
    const std::string& description() const noexcept { return m_description; }
    const std::string& source() const noexcept { return m_source; }

private:
    int m_number;
    std::string m_description;
    std::string m_source;
};

// Numbers of the file errors the program raises, as a VB run-time would number them.
namespace ErrorNumber {
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
} // namespace ErrorNumber

} // namespace cardpress
