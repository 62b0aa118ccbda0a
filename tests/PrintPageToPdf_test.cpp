#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConversionHarness.h"
#include "Sandbox.h"
#include "conversion/ConvertListedFiles.h"
#include "conversion/PrintPageToPdf.h"
#include "conversion/Waiting.h"
#include "platform/ErrorReport.h"
#include "platform/Printers.h"

using namespace cardpress;

namespace fs = std::filesystem;
using testing_support::ConversionHarness;
using testing_support::FakeClock;
using testing_support::readFileBytes;

namespace {

const std::string Page = "<html><body>\r\nDisplay Name: Ann Lee<br>\r\n</body></html>";

struct HandOff : ::testing::Test {
    ConversionHarness h;
    std::string html = h.dir + "/page.html";
    std::string pdf = h.outDir + "/Ann Lee.pdf";
};

} // namespace

TEST_F(HandOff, RegistryAndDefaultPrinterAreSetBeforeThePageLoadsAndThePageIsDeletedAfter) {
    conversion::printPageToPdf(h.context, Page, html, pdf);

    EXPECT_EQ(h.recorder.calls(), (std::vector<std::string>{"Navigate", "Print"}));
    ASSERT_EQ(h.recorder.navigations().size(), 1u);
    const testing_support::NavigateRecord& seen = h.recorder.navigations()[0];
    EXPECT_EQ(seen.htmlPath, html);
    EXPECT_EQ(seen.page, Page + "\r\n");
    EXPECT_EQ(seen.outputFile, pdf);
    EXPECT_EQ(seen.bypassSaveAs, "1");
    EXPECT_EQ(seen.defaultPrinter, cardpress::PdfPrinterName);
    EXPECT_EQ(h.printers.setDefaultCalls(), (std::vector<std::string>{cardpress::PdfPrinterName}));
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(html));
    EXPECT_TRUE(h.dialogs.records().empty());
    // The user's printer is back as soon as the PDF is whole: another process starting now
    // must not take the PDF writer for the user's printer.
    EXPECT_EQ(h.printers.defaultPrinter(), "Office Laser");
}

TEST_F(HandOff, OrdersTheStoreRefusesPrintNothingAndAreReportedOnceARun) {
    // The store still names the PDF of an earlier run, elsewhere.
    const std::string earlier = h.dir + "/earlier.pdf";
    h.registry.setValue(cardpress::pdfWriterKey(), "OutputFile", earlier);
    h.registry.setValue(cardpress::pdfWriterKey(), "BypassSaveAs", "1");
    fs::permissions(h.registry.filePath(), fs::perms::owner_read);
    cardpress::Trap trap(h.dialogs, {.location = "modVCF.ConvertVCFFileToPDF",
                                     .form = cardpress::ReportForm::Short});
    for (int file = 0; file < 3; ++file)
        conversion::printPageToPdf(h.context, conversion::Steps(trap, 140), Page, html, pdf);

    EXPECT_TRUE(h.recorder.calls().empty());
    EXPECT_TRUE(h.printers.setDefaultCalls().empty());
    ASSERT_EQ(h.dialogs.messages().size(), 1u);
    EXPECT_EQ(h.dialogs.lastMessage().text,
              "Cannot write the registry store " + h.registry.filePath() +
                  ": the file is read-only\r\nin Cardpress2021/08/31.modVCF.ConvertVCFFileToPDF "
                  "at line 142");
    EXPECT_FALSE(fs::exists(html));
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(earlier));
}

TEST_F(HandOff, WithoutThePdfPrinterNothingIsPrintedAndTheWaitEndsWithAMessage) {
    h.printers.setInstalled({"Office Laser"});
    h.context.pdfWaitLimitSeconds = 5;
    conversion::printPageToPdf(h.context, Page, html, pdf);

    EXPECT_TRUE(h.recorder.calls().empty());
    ASSERT_EQ(h.dialogs.messages().size(), 1u);
    const testing_support::DialogRecord message = h.dialogs.lastMessage();
    EXPECT_EQ(message.text, "The PDF file was not created:\r\n" + pdf);
    EXPECT_EQ(message.buttons, cardpress::MsgButtons::Ok);
    EXPECT_EQ(message.icon, cardpress::MsgIcon::Exclamation);
    EXPECT_EQ(message.caption, h.dialogs.appTitle());
    EXPECT_FALSE(fs::exists(html));
    EXPECT_EQ(h.printers.defaultPrinter(), "Office Laser");
}

TEST_F(HandOff, WaitLimitIsMeasuredOnTheClockAcrossMidnight) {
    h.recorder.writeNoPdf();
    h.context.pdfWaitLimitSeconds = 3;
    h.clock.set(86399.0);
    h.clock.setStep(0.5);
    conversion::printPageToPdf(h.context, Page, html, pdf);
    // The one-second pause reads the clock three times, the wait for the PDF seven times
    // (0 to 3 seconds in halves), each pass a fixed step of the clock across midnight.
    EXPECT_EQ(h.clock.readings(), 3 + 7);
    EXPECT_EQ(h.dialogs.texts(),
              (std::vector<std::string>{"The PDF file was not created:\r\n" + pdf}));
}

// A PDF left from an earlier run ends the wait at once; the writer replaces it while printing.
TEST_F(HandOff, ExistingPdfEndsTheWaitAtOnce) {
    testing_support::writeFileBytes(pdf, "left from an earlier run");
    h.recorder.writeNoPdf();
    h.clock.setStep(0.5);
    conversion::printPageToPdf(h.context, Page, html, pdf);
    EXPECT_EQ(h.clock.readings(), 3 + 1);
    EXPECT_TRUE(h.dialogs.records().empty());
    EXPECT_FALSE(fs::exists(html));
}

TEST_F(HandOff, PageThatNeverLoadsIsPrintedWhenThePassesRunOut) {
    h.recorder.neverReady();
    h.context.readyStatePassLimit = 1000;
    conversion::printPageToPdf(h.context, Page, html, pdf);
    EXPECT_EQ(h.recorder.readyStateReadings(), 1001);
    EXPECT_EQ(h.recorder.calls(), (std::vector<std::string>{"Navigate", "Print"}));
}

TEST(HandOffLimits, ReadyStateWaitIsBoundedAtTenMillionPasses) {
    ConversionHarness h;
    EXPECT_EQ(h.context.readyStatePassLimit, 10'000'000);
}

// Run as statements of the caller's trap, a failing write is reported under the caller's
// label, and nothing is printed: a PDF of an unwritten page would replace the user's file.
TEST_F(HandOff, InTheCallersTrapAFailedPageWriteIsReportedAndNothingIsPrinted) {
    cardpress::Trap trap(h.dialogs, {.location = "modVCF.ConvertVCFFileToPDF",
                                     .form = cardpress::ReportForm::Short});
    const std::string unwritable = h.dir + "/missing-folder/page.html";
    conversion::printPageToPdf(h.context, conversion::Steps(trap, 180), Page, unwritable, pdf);
    ASSERT_GE(h.dialogs.texts().size(), 1u);
    const std::string report = h.dialogs.texts()[0];
    EXPECT_NE(report.find("\r\nin Cardpress2021/08/31.modVCF.ConvertVCFFileToPDF at line 180"),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("Please email"), std::string::npos);
    EXPECT_EQ(h.dialogs.texts().size(), 1u);
    EXPECT_TRUE(h.recorder.calls().empty());
    EXPECT_EQ(h.clock.readings(), 0);
}

struct OutcomeCase {
    const char* name;
    PrintOutcome outcome;
    bool writesPdf;
    int clockReadings;
    std::vector<std::string> messages;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.name;
}

class HandOffOutcome : public HandOff, public ::testing::WithParamInterface<OutcomeCase> {};

// The pause after printing lasts only while the printer has not said the job is done, and a
// job the printer reported as failed is not waited for (its one report is enough).
TEST_P(HandOffOutcome, PausesAndWaitsOnlyWhileThePrinterHasNotSettledTheJob) {
    const OutcomeCase& c = GetParam();
    h.recorder.reportOutcome(c.outcome);
    if (!c.writesPdf)
        h.recorder.writeNoPdf();
    h.context.pdfWaitLimitSeconds = 3;
    h.clock.setStep(0.5);
    conversion::printPageToPdf(h.context, Page, html, pdf);
    EXPECT_EQ(h.clock.readings(), c.clockReadings);
    EXPECT_EQ(h.dialogs.texts(), c.messages);
    EXPECT_FALSE(fs::exists(html));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, HandOffOutcome,
    ::testing::Values(
        // The one-second pause reads the clock three times; a PDF present ends the wait at
        // its first reading.
        OutcomeCase{"WrittenNeedsNoPause", PrintOutcome::Written, true, 1, {}},
        OutcomeCase{"SpooledKeepsThePause", PrintOutcome::Spooled, true, 3 + 1, {}},
        OutcomeCase{"UntoldKeepsThePause", PrintOutcome::None, true, 3 + 1, {}},
        OutcomeCase{"FailedIsNotWaitedFor", PrintOutcome::Failed, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandOff, UntrappedTheFirstErrorPassesToTheCaller) {
    EXPECT_THROW(
        conversion::printPageToPdf(h.context, Page, h.dir + "/missing-folder/page.html", pdf),
        AppError);
    EXPECT_TRUE(h.recorder.calls().empty());
}

TEST_F(HandOff, DoItByFileReportsInItsOwnLongFormAndStillPrints) {
    h.recorder.failNavigate();
    conversion::convertListedFiles(h.context, html);
    ASSERT_EQ(h.dialogs.messages().size(), 1u);
    const testing_support::DialogRecord report = h.dialogs.lastMessage();
    EXPECT_EQ(report.text, "The system cannot locate the resource specified.\r\n"
                           "in Cardpress2021/08/31.modVCF.DoItByFile at line 102\r\r"
                           "Please email screenshot of this message to " +
                               std::string(cardpress::SupportEmail));
    EXPECT_EQ(report.caption, "Application Error");
    EXPECT_EQ(report.icon, cardpress::MsgIcon::Exclamation);
    EXPECT_EQ(h.recorder.calls(), (std::vector<std::string>{"Navigate", "Print"}));
}

struct PauseCase {
    const char* name;
    double start;
    double step;
    double seconds;
    int readings;
};

void PrintTo(const PauseCase& c, std::ostream* os) {
    *os << c.name;
}

class WaitSecondsPause : public ::testing::TestWithParam<PauseCase> {};

// The pause lasts as long whether or not midnight falls inside it.
TEST_P(WaitSecondsPause, EndsOnceTheSecondsHavePassed) {
    const PauseCase& c = GetParam();
    FakeClock clock(c.start, c.step);
    conversion::waitSeconds(clock, c.seconds);
    EXPECT_EQ(clock.readings(), c.readings);
}

INSTANTIATE_TEST_SUITE_P(Clock, WaitSecondsPause,
                         ::testing::Values(PauseCase{"Midday", 43200.0, 0.25, 1.0, 5},
                                           PauseCase{"AcrossMidnight", 86399.5, 0.25, 1.0, 5},
                                           PauseCase{"QuarterBeforeMidnight", 86399.75, 0.25, 1.0,
                                                     5},
                                           PauseCase{"FromMidnight", 0.0, 0.4, 1.0, 4},
                                           PauseCase{"TwoSecondsAcross", 86399.0, 0.5, 2.0, 5}),
                         [](const auto& info) { return std::string(info.param.name); });
