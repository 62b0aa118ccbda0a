/*
 * Checks Trap, which runs numbered steps as closures, catches what a step throws, shows one
 * message through the dialogs interface and then goes on with the next step. A TrapSite gives the
 * location named in the message and the report form. The short form is the error text and its
 * location line, and the long form adds a request for a screenshot. FakeDialogs records every
 * message, so each test compares text, caption, buttons and icon.
 */
#include "platform/ErrorReport.h"

#include "FakeDialogs.h"
#include "core/AppError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace cardpress;

namespace {

using cardpress::MsgButtons;
using cardpress::MsgIcon;
using cardpress::ReportForm;
using cardpress::Trap;
using cardpress::TrapSite;
using testing_support::FakeDialogs;

TEST(Trap, ReportsTheLongFormAndGoesOnWithTheNextStep) {
    FakeDialogs dialogs;
    Trap trap(dialogs, TrapSite{"Form1.PushButton1_Click", ReportForm::Long});
    std::vector<int> ran;
    trap.step(100, [&] { ran.push_back(100); });
    trap.step(102, [&] {
        // The throw ends this closure, so the -1 below is never recorded, yet step 104 still runs.
        throw AppError(ErrorNumber::FileNotFound, "File not found", "clsVCF");
        ran.push_back(-1);
    });
    trap.step(104, [&] { ran.push_back(104); });

    EXPECT_EQ(ran, (std::vector<int>{100, 104}));
    EXPECT_EQ(trap.reportCount(), 1);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const auto shown = dialogs.lastMessage();
    // The expected text is the error's message, CR LF, the site's location with the failing step's
    // number, then CR CR and the long form's support request.
    EXPECT_EQ(shown.text,
              "File not found\r\nin Cardpress2021/08/31.Form1.PushButton1_Click at line "
              "102\r\rPlease email screenshot of this message to " +
                  std::string(cardpress::SupportEmail));
    EXPECT_EQ(shown.caption, "Application Error");
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
}

TEST(Trap, ReportsTheShortFormForEveryFailingStep) {
    FakeDialogs dialogs;
    Trap trap(dialogs, TrapSite{"modVCF.ConvertVCFToOnePDF", ReportForm::Short});
    // A plain std::runtime_error is reported like an AppError, by its message; step 102 throws
    // nothing and adds no message.
    trap.step(100, [] { throw std::runtime_error("Disk full"); });
    trap.step(102, [] {});
    trap.step(104, [] { throw AppError(75, "Path/File access error: /x", "WriteTextFile"); });

    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "Disk full\r\nin Cardpress2021/08/31.modVCF.ConvertVCFToOnePDF at line 100",
                  "Path/File access error: /x\r\nin Cardpress2021/08/31.modVCF.ConvertVCFToOnePDF "
                  "at line 104"}));
}

TEST(Trap, TheFolderCollectorsSiteUsesItsOwnPrefixAndTheAppTitle) {
    FakeDialogs dialogs;
    dialogs.setAppTitle("Cardpress");
    // The third field replaces the default prefix of the location line; with the fourth left
    // empty, the caption is expected to be the app title.
    TrapSite site{"AddFolder.GetSubDirectories2016", ReportForm::Long, "in OrvikTitle2021/08/31.",
                  std::nullopt};
    Trap trap(dialogs, site);
    trap.step(106, [] { throw AppError(70, "Permission denied: /root/", "ListFiles"); });
    const auto shown = dialogs.lastMessage();
    EXPECT_EQ(
        shown.text.substr(0, shown.text.find("\r\r")),
        "Permission denied: /root/\r\nin OrvikTitle2021/08/31.AddFolder.GetSubDirectories2016 "
        "at line 106");
    EXPECT_EQ(shown.caption, "Cardpress");
}

} // namespace
