#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/StreamDialogs.h"
#include "platform/ErrorReport.h"

using namespace cardpress;

using cardpress::MsgAnswer;
using cardpress::MsgButtons;
using cardpress::MsgIcon;

namespace {

TEST(StreamDialogsLine, EveryMessageBecomesOneLine) {
    struct Case {
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {"Done.", "Done."},
        {"Bad file name\r\nin Cardpress2021/08/31.modVCF.DoItByFile at line 104\r\rPlease email",
         "Bad file name; in Cardpress2021/08/31.modVCF.DoItByFile at line 104; Please email"},
        {"could not write the file /a b.pdf:\r\nPermission denied",
         "could not write the file /a b.pdf: Permission denied"},
        {"\r\nfirst\n\n\nsecond\r", "first; second"},
        {"lone\rcarriage", "lone; carriage"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StreamDialogs::oneLine(c.text), c.line);
}

TEST(StreamDialogsAnswers, NobodyAnswersSoQuestionsAreNoAndDialogsCancelled) {
    std::ostringstream err;
    StreamDialogs dialogs(err, {"Done."});
    EXPECT_EQ(dialogs.messageBox("Done.", MsgButtons::Ok, MsgIcon::None, std::nullopt),
              MsgAnswer::Ok);
    EXPECT_EQ(dialogs.reportCount(), 0);
    EXPECT_EQ(
        dialogs.messageBox("Open the folder?", MsgButtons::YesNo, MsgIcon::Question, std::nullopt),
        MsgAnswer::No);
    EXPECT_EQ(dialogs.saveFileName("Save PDF File As", "/x.pdf"), "");
    EXPECT_EQ(dialogs.inputBox("Extension?", "vcf", std::nullopt), "");
    EXPECT_TRUE(dialogs.openFiles("Add File(s)", "VCF Files (*.vcf)").empty());
    EXPECT_EQ(dialogs.browseForFolder("Please select folder:", "/"), "");
    // The report of an error, composed as every trapped procedure composes it.
    cardpress::Trap trap(dialogs, {.location = "modVCF.DoItByFile"});
    trap.step(104, [] { throw std::runtime_error("Path not found"); });

    EXPECT_EQ(dialogs.reportCount(), 6);
    const std::string suffix = " (no answer in a run without a window)";
    const std::vector<std::string> expected = {
        "Cardpress: Done.",
        "Cardpress: Open the folder? - answered No" + suffix,
        "Cardpress: Save PDF File As - cancelled" + suffix,
        "Cardpress: Extension? - cancelled" + suffix,
        "Cardpress: Add File(s) - cancelled" + suffix,
        "Cardpress: Please select folder: - cancelled" + suffix,
        "Application Error: Path not found; in Cardpress2021/08/31.modVCF.DoItByFile at line "
        "104; Please email screenshot of this message to " +
            std::string(cardpress::SupportEmail),
    };
    EXPECT_EQ(dialogs.lines(), expected);
    std::string written;
    for (const std::string& line : expected)
        written += line + "\n";
    EXPECT_EQ(err.str(), written);
}

} // namespace
