/*
 * Tests the dialogs used in a run without a window. Each message is written to the given error
 * stream as one line that starts with the program's name; questions are answered No, and file,
 * folder and input dialogs come back cancelled. oneLine joins the lines of a message, setSubject
 * names the file being converted where a message names no path, and texts listed in the
 * constructor count as information. Information is written unless quiet mode is on but is never
 * counted; every other line adds to reportCount().
 */
#include <gtest/gtest.h>

#include <optional>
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
    // Any run of CR and LF becomes one separator and breaks at the ends disappear; a break after a
    // colon becomes a blank, and any other break becomes "; ".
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
    // "Done." is given as information, so it is written but not counted.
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

    // Six reports: the question, the four cancelled dialogs and the error; "Done." is not counted.
    EXPECT_EQ(dialogs.reportCount(), 6);
    const std::string suffix = " (no answer in a run without a window)";
    const std::vector<std::string> expected = {
        "cardpress: Done.",
        "cardpress: Open the folder? - answered No" + suffix,
        "cardpress: Save PDF File As - cancelled" + suffix,
        "cardpress: Extension? - cancelled" + suffix,
        "cardpress: Add File(s) - cancelled" + suffix,
        "cardpress: Please select folder: - cancelled" + suffix,
        "cardpress: Application Error: Path not found; in Cardpress2021/08/31.modVCF.DoItByFile "
        "at line 104; Please email screenshot of this message to " +
            std::string(cardpress::SupportEmail),
    };
    EXPECT_EQ(dialogs.lines(), expected);
    std::string written;
    for (const std::string& line : expected)
        written += line + "\n";
    // Every line, information included, reaches the stream in order, each ending with a newline.
    EXPECT_EQ(err.str(), written);
}

// Each line starts with the program's name; a message naming no path of its own names the file
// being converted; a caption other than the program's, and not repeated by the text, stays.
TEST(StreamDialogsLine, NamesTheProgramThenTheFileTheMessageIsAbout) {
    std::ostringstream err;
    // No information list is given, so every message here counts as a report.
    StreamDialogs dialogs(err);
    const auto show = [&dialogs](const std::string& text, std::optional<std::string> caption) {
        dialogs.messageBox(text, MsgButtons::Ok, MsgIcon::Exclamation, caption);
        return dialogs.lines().back();
    };
    dialogs.setSubject("/cards/ann.vcf");
    // The caption differs from the program's name and the text names no path, so the subject comes
    // first and the caption stays in front of the joined text.
    EXPECT_EQ(show("Bad Base64 string.\r\nin Cardpress2021/08/31.modVCF.DoItByFile at line 110",
                   "Application Error"),
              "cardpress: /cards/ann.vcf: Application Error: Bad Base64 string.; in "
              "Cardpress2021/08/31.modVCF.DoItByFile at line 110");
    // The text names a path of its own, so the subject is left out, and no caption means none is
    // shown.
    EXPECT_EQ(show("Permission denied: /cards/ann.vcf", std::nullopt),
              "cardpress: Permission denied: /cards/ann.vcf");
    // A caption equal to the program's own is dropped.
    EXPECT_EQ(show("The PDF file was not created:\r\n/out/contacts.pdf", "Cardpress"),
              "cardpress: The PDF file was not created: /out/contacts.pdf");
    // The text already begins with the caption, so the caption is not repeated.
    EXPECT_EQ(show("Quarnel PDF Writer could not write the file /out/a.pdf:\r\nDisk full.",
                   "Quarnel PDF Writer"),
              "cardpress: Quarnel PDF Writer could not write the file /out/a.pdf: Disk full.");
    // A path written with backslashes also counts as naming a path, so the subject is still left
    // out.
    EXPECT_EQ(show("Could not write C:\\out\\a.pdf", std::nullopt),
              "cardpress: Could not write C:\\out\\a.pdf");
    // An empty subject adds nothing.
    dialogs.setSubject("");
    EXPECT_EQ(show("Done.", std::nullopt), "cardpress: Done.");
}

TEST(StreamDialogsQuiet, InformationIsNeitherWrittenNorCountedReportsAre) {
    std::ostringstream err;
    // With false as the third argument, information is neither written nor counted, while other
    // messages still are.
    StreamDialogs dialogs(err, {"Done."}, false);
    dialogs.messageBox("Done.", MsgButtons::Ok, MsgIcon::None, std::nullopt);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(dialogs.reportCount(), 0);
    dialogs.messageBox("No files added.", MsgButtons::Ok, MsgIcon::None, std::nullopt);
    EXPECT_EQ(err.str(), "cardpress: No files added.\n");
    EXPECT_EQ(dialogs.reportCount(), 1);
}

} // namespace
