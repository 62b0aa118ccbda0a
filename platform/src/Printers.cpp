#include "platform/Printers.h"

namespace cardpress {

AppError unknownPrinterError(const std::string& name) {
    return AppError(InvalidPrinterNameError, "The printer name is invalid: " + name,
                    "SetDefaultPrinter");
}

} // namespace cardpress
