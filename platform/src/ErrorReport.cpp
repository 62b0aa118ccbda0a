/*
 * Builds and shows error messages: describeException turns the exception being handled into text,
 * composeErrorReport adds the site and the step label, and Trap::report counts the report and
 * shows it in a message box.
 */
#include "platform/ErrorReport.h"

#include "core/AppError.h"

namespace cardpress {

std::string composeErrorReport(const TrapSite& site, const std::string& description, int label) {
    std::string text = description + "\r\n" + site.prefix + site.location + " " + "at line " +
                       std::to_string(label);
    if (site.form == ReportForm::Long)
        text += std::string("\r\r") + "Please email screenshot of this message to " + SupportEmail;
    return text;
}

std::string describeException(std::exception_ptr error) {
    try {
        // Rethrowing is how the exception's type is learned; an AppError gives its description,
        // any other standard exception its what().
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

// Meant to run while an exception is being handled, since it describes std::current_exception().
void Trap::report(int label) {
    ++m_reports;
    const std::string text =
        composeErrorReport(m_site, describeException(std::current_exception()), label);
    m_dialogs.messageBox(text, MsgButtons::Ok, MsgIcon::Exclamation, m_site.caption);
}

} // namespace cardpress
