/*
 * Checks the printer helpers against FakePrinters and FakeDialogs. checkPdfPrinter warns once with
 * setup instructions when the PDF writer printer is absent. makeDefaultPrinter sets a default.
 * findStartupPrinter picks the default that is worth giving back later, and restoreStartupPrinter
 * gives it back. The fakes record each dialog and each set-default request, so the tests check
 * what was asked for as well as the default that results.
 */
#include "platform/PrinterSelection.h"

#include "FakeDialogs.h"
#include "FakePrinters.h"
#include "Sandbox.h"
#include "core/AppError.h"
#include "platform/RegistryStore.h"

#include <gtest/gtest.h>

using namespace cardpress;

namespace {

using cardpress::MsgButtons;
using cardpress::MsgIcon;
using testing_support::FakeDialogs;
using testing_support::FakePrinters;

// The expected message must match byte for byte, including the CR LF line breaks and the doubled
// single quotes around the port name.
const std::string Instructions =
    "Quarnel PDF Writer is not installed. Please follow these instructions:\r\n"
    "\r\n"
    "1) Go to Control Panel -> Printers and Faxes to add a local printer.\r\n"
    "2) Choose ''CPW2: (Quarnel PDF Writer)'' on Select a Printer Port dialog box, click Next.\r\n"
    "3) Choose a Postscript printer (e.g. HP Color LaserJet PS), click Next.\r\n"
    "4) Enter Quarnel PDF Writer as Printer name, click Next -> Finish.";

TEST(CheckPdfPrinter, SaysNothingWhenThePrinterIsInstalled) {
    FakePrinters printers({"Office Laser", "Quarnel PDF Writer"}, "Office Laser");
    FakeDialogs dialogs;
    files::checkPdfPrinter(printers, dialogs);
    // An installed writer shows no dialog at all, not even an information one.
    EXPECT_TRUE(dialogs.records().empty());
}

// One case where the writer counts as missing; name labels the generated test.
struct MissingCase {
    const char* name;
    std::vector<std::string> installed;
};

// Lets gtest print a case by its label instead of its raw fields.
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckPdfPrinterMissing : public testing::TestWithParam<MissingCase> {};

TEST_P(CheckPdfPrinterMissing, ShowsTheInstructionsOnce) {
    // The default is left empty, so the check cannot depend on a default being set.
    FakePrinters printers(GetParam().installed, "");
    FakeDialogs dialogs;
    dialogs.setAppTitle("Cardpress Title");
    files::checkPdfPrinter(printers, dialogs);
    // ASSERT stops the test here when the count is wrong, so lastMessage is never read from an
    // empty record.
    ASSERT_EQ(dialogs.records().size(), 1u);
    const auto shown = dialogs.lastMessage();
    EXPECT_EQ(shown.text, Instructions);
    // The caption comes from the title set on the dialogs, not from a fixed string.
    EXPECT_EQ(shown.caption, "Cardpress Title");
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.icon, MsgIcon::None);
}

// The printer name must match exactly: a copy in capitals or with a suffix does not count as
// installed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckPdfPrinterMissing,
    testing::Values(MissingCase{"NoPrinters", {}},
                    MissingCase{"OtherLetterCase", {"QUARNEL PDF WRITER", "Office Laser"}},
                    MissingCase{"LongerName", {"Quarnel PDF Writer (copy 1)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckPdfPrinter, LetsAFailedListingPassToTheCaller) {
    FakePrinters printers;
    printers.failListing(true);
    FakeDialogs dialogs;
    // A listing failure reaches the caller as AppError before any dialog is shown.
    EXPECT_THROW(files::checkPdfPrinter(printers, dialogs), AppError);
    EXPECT_TRUE(dialogs.records().empty());
}

TEST(MakeDefaultPrinter, AnInstalledPrinterBecomesTheDefault) {
    FakePrinters printers({"Office Laser", "Quarnel PDF Writer"}, "Office Laser");
    EXPECT_TRUE(files::makeDefaultPrinter(printers, "Quarnel PDF Writer"));
    EXPECT_EQ(printers.defaultPrinter(), "Quarnel PDF Writer");
}

TEST(MakeDefaultPrinter, AnUnknownPrinterGivesFalseAndLeavesTheDefault) {
    FakePrinters printers({"Office Laser"}, "Office Laser");
    EXPECT_FALSE(files::makeDefaultPrinter(printers, "Quarnel PDF Writer"));
    EXPECT_EQ(printers.defaultPrinter(), "Office Laser");
    // The set-default request is still made, once, with the unknown name; false comes from the
    // printers refusing it, and the earlier default stays.
    EXPECT_EQ(printers.setDefaultCalls(), std::vector<std::string>{"Quarnel PDF Writer"});
}

TEST(FindStartupPrinter, IsTheDefaultWhenItIsInstalled) {
    FakePrinters printers({"Office Laser", "Quarnel PDF Writer"}, "Office Laser");
    EXPECT_EQ(files::findStartupPrinter(printers), "Office Laser");
    // A default that is not among the installed printers gives nothing to restore.
    printers.presetDefault("Removed Printer");
    EXPECT_EQ(files::findStartupPrinter(printers), std::nullopt);
    // A listing failure reaches the caller here too, as AppError.
    printers.failListing(true);
    EXPECT_THROW(files::findStartupPrinter(printers), AppError);
    printers.failListing(false);
    // Another process's job is printing; that run gives the user's printer back.
    printers.presetDefault("Quarnel PDF Writer");
    EXPECT_EQ(files::findStartupPrinter(printers), std::nullopt);
}

TEST(RestoreStartupPrinter, MakesItTheDefaultAgainAndIgnoresOneSinceRemoved) {
    FakePrinters printers({"Office Laser", "Quarnel PDF Writer"}, "Quarnel PDF Writer");
    RegistryStore registry(testing_support::makeTempDir() + "/registry.ini");
    // Nothing to restore means no set-default request at all.
    files::restoreStartupPrinter(printers, registry, std::nullopt);
    EXPECT_TRUE(printers.setDefaultCalls().empty());
    files::restoreStartupPrinter(printers, registry, "Office Laser");
    EXPECT_EQ(printers.defaultPrinter(), "Office Laser");
    // The saved printer has since been removed: restoring it must not throw and must leave the
    // current default in place.
    printers.setInstalled({"Quarnel PDF Writer"});
    printers.presetDefault("Quarnel PDF Writer");
    EXPECT_NO_THROW(files::restoreStartupPrinter(printers, registry, "Office Laser"));
    EXPECT_EQ(printers.defaultPrinter(), "Quarnel PDF Writer");
}

} // namespace
