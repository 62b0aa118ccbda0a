/*
 * Builds the application error, keeping its number, description and source beside the
 * runtime_error message.
 */
#include "core/AppError.h"

#include <utility>

namespace cardpress {

AppError::AppError(int number, std::string description, std::string source)
    : std::runtime_error(description), m_number(number), m_description(std::move(description)),
      m_source(std::move(source)) {}

} // namespace cardpress
