#include "platform/ErrorReport.h"

#include <exception>

#include "core/AppError.h"

namespace cardpress {

std::string composeErrorReport(const TrapSite& site, const std::string& description, int label) {
    std::string text = description + "\r\n" + site.prefix + site.location + " " + "at line " +
                       std::to_string(label);
    if (site.form == ReportForm::Long)
        text += std::string("\r\r") + "Please email screenshot of this message to " + SupportEmail;
    return text;
}

namespace {

std::string describeCurrentException() {
    try {
        throw;
    } catch (const AppError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

void Trap::report(int label) {
    ++m_reports;
    const std::string text = composeErrorReport(m_site, describeCurrentException(), label);
    m_dialogs.messageBox(text, MsgButtons::Ok, MsgIcon::Exclamation, m_site.caption);
}

} // namespace cardpress
