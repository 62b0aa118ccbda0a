#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/Dialogs.h"

namespace cardpress {

inline constexpr const char* SupportEmail = "support@cardpress.example";

enum class ReportForm { Long, Short };

// Where a trapped procedure reports its errors and how.
struct TrapSite {
    std::string location; // "Form1.PushButton2_Click"
    ReportForm form = ReportForm::Long;
    std::string prefix = "in Cardpress2021/08/31.";
    std::optional<std::string> caption = std::string("Application Error"); // nullopt: app title
};

// The report text: description, CR LF, prefix + location + " ", "at line " + label, and
// in the long form CR CR and the support sentence.
std::string composeErrorReport(const TrapSite& site, const std::string& description, int label);

// What a report says of an error: an AppError's description, another exception's message,
// "Unknown error" for anything else.
std::string describeException(std::exception_ptr error);

// Runs a trapped procedure's numbered steps: an error in a step is reported through the
// dialogs and the procedure goes on with the next step.
class Trap {
public:
    Trap(Dialogs& dialogs, TrapSite site) : m_dialogs(dialogs), m_site(std::move(site)) {}

    template <typename Step> void step(int label, Step&& body) {
        try {
            std::forward<Step>(body)();
        } catch (...) {
            report(label);
        }
    }

    int reportCount() const { return m_reports; }

private:
    void report(int label); // reads the current exception

    Dialogs& m_dialogs;
    TrapSite m_site;
    int m_reports = 0;
};

} // namespace cardpress
