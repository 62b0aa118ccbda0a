/*
 * Builds the PDF writer's registry key and the error raised for a printer name that is not
 * installed.
 */
#include "platform/Printers.h"

namespace cardpress {

std::string pdfWriterKey() {
    return std::string("Software\\") + PdfPrinterName;
}

AppError unknownPrinterError(const std::string& name) {
    return AppError(InvalidPrinterNameError, "The printer name is invalid: " + name,
                    "SetDefaultPrinter");
}

} // namespace cardpress
