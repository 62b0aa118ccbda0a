/*
 * Checks the main window's start-up, its stored settings and its layout through WindowHarness.
 * Values written to the harness's settings store before open() are what the window restores; tests
 * then read the controls' states, the writes the window makes back to the store and the messages
 * it shows. A parameterised suite feeds unreadable values and expects one error report naming the
 * step and line that failed, while the other controls still restore. Further tests cover storing
 * on every change, the printer checks at start-up, putting the default printer back on close, and
 * each control's place and caption.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "WindowHarness.h"
#include "platform/Files.h"
#include "platform/Printers.h"
#include "ui/FileListView.h"

using namespace cardpress;

using testing_support::WindowHarness;

namespace {

// Fixed text that ends every start-up error report, after two carriage returns.
const std::string ReportTail =
    "\r\rPlease email screenshot of this message to support@cardpress.example";

// The fixture does not open the window, so each test can store values first and then call open().
class MainWindowStart : public ::testing::Test {
protected:
    QRadioButton* option(const char* name) const { return h.control<QRadioButton>(name); }
    QCheckBox* check(const char* name) const { return h.control<QCheckBox>(name); }
    QLineEdit* text1() const { return h.control<QLineEdit>("Text1"); }
    QGroupBox* frame6() const { return h.control<QGroupBox>("Frame6"); }

    WindowHarness h;
};

// With nothing stored, only restored values that differ from the layout are written back: Text1
// (the desktop folder) and Check1 ("1"), not Option1. Check1 is ticked but disabled because list
// mode is selected.
TEST_F(MainWindowStart, FirstStartShowsTheDefaultsAndStoresTheChangedOnes) {
    h.open();

    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_FALSE(option("Option2")->isChecked());
    EXPECT_EQ(check("Check1")->checkState(), Qt::Checked);
    EXPECT_FALSE(check("Check1")->isEnabled());
    for (const char* filter : {"Check3", "Check4", "Check6", "Check8"})
        EXPECT_EQ(check(filter)->checkState(), Qt::Unchecked) << filter;
    EXPECT_TRUE(option("Option3")->isChecked());
    EXPECT_FALSE(option("Option4")->isChecked());
    EXPECT_EQ(text1()->text().toStdString(), files::desktopFolder());
    EXPECT_EQ(text1()->text().back(), QChar('/'));
    EXPECT_TRUE(frame6()->isEnabled());

    // Restored values that differ from the initial layout went back into the store.
    EXPECT_EQ(h.settings.writesOf("Text1"), std::vector<std::string>{files::desktopFolder()});
    EXPECT_EQ(h.settings.writesOf("Check1"), std::vector<std::string>{"1"});
    EXPECT_TRUE(h.settings.writesOf("Option1").empty());
    EXPECT_FALSE(h.settings.read("Snapshot", "").empty());

    EXPECT_EQ(h.window->windowTitle(), "Cardpress");
    EXPECT_EQ(h.dialogs.appTitle(), "Cardpress");
    EXPECT_TRUE(h.dialogs.records().empty());
    EXPECT_FALSE(h.window->isBusy());
    auto* bar = h.control<QProgressBar>("ProgressBar1");
    EXPECT_EQ(bar->text(), "Progress Bar");
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
}

// Check boxes are stored as "0" or "1" and radio buttons as "True" or "False". Option2 enables
// Check1, and Option4 disables Frame6.
TEST_F(MainWindowStart, RestoresEveryOptionFromTheStore) {
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"Option1", "False"},
                                                          {"Option2", "True"},
                                                          {"Check1", "0"},
                                                          {"Emails Only", "1"},
                                                          {"Phone Numbers Only", "1"},
                                                          {"Names Only", "0"},
                                                          {"Addresses Only", "1"},
                                                          {"Option3", "False"},
                                                          {"Option4", "True"},
                                                          {"Text1", "/data/cards/"}})
        h.settings.write(key, value);
    h.open();

    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_TRUE(option("Option2")->isChecked());
    EXPECT_TRUE(check("Check1")->isEnabled());
    EXPECT_EQ(check("Check1")->checkState(), Qt::Unchecked);
    EXPECT_EQ(check("Check3")->checkState(), Qt::Checked);
    EXPECT_EQ(check("Check4")->checkState(), Qt::Checked);
    EXPECT_EQ(check("Check6")->checkState(), Qt::Unchecked);
    EXPECT_EQ(check("Check8")->checkState(), Qt::Checked);
    EXPECT_FALSE(option("Option3")->isChecked());
    EXPECT_TRUE(option("Option4")->isChecked());
    EXPECT_FALSE(frame6()->isEnabled());
    EXPECT_EQ(text1()->text(), "/data/cards/");
    EXPECT_TRUE(h.dialogs.records().empty());
}

// An empty stored folder is kept as it is and is not replaced by the desktop folder.
TEST_F(MainWindowStart, AnEmptyStoredFolderStaysEmpty) {
    h.settings.write("Text1", "");
    h.open();
    EXPECT_EQ(text1()->text(), "");
}

// "0" reads as false like "False", and nothing forces either mode on.
TEST_F(MainWindowStart, StoredSettingsMaySelectNeitherMode) {
    h.settings.write("Option1", "0");
    h.settings.write("Option2", "False");
    h.open();
    EXPECT_FALSE(option("Option1")->isChecked());
    EXPECT_FALSE(option("Option2")->isChecked());
}

// description and line are the error text and line number that the report must name; key and value
// are the setting that causes it.
struct UnreadableSetting {
    const char* key;
    const char* value;
    const char* description;
    int line;
};

void PrintTo(const UnreadableSetting& c, std::ostream* os) {
    *os << c.key << " = \"" << c.value << '"';
}

class MainWindowUnreadableSetting : public ::testing::TestWithParam<UnreadableSetting> {};

// A value the control cannot take is reported; that control keeps its initial state and the
// rest of the start-up still runs.
TEST_P(MainWindowUnreadableSetting, IsReportedAndTheRestIsStillRestored) {
    // Each bad value gives exactly one "Application Error" report. Option1 and Option3 keep their
    // initial ticks, and the Check8 and Text1 values stored with it are still restored.
    const UnreadableSetting& bad = GetParam();
    WindowHarness h;
    h.settings.write(bad.key, bad.value);
    h.settings.write("Addresses Only", "1");
    h.settings.write("Text1", "/data/cards/");
    h.open();

    ASSERT_EQ(h.dialogs.messages().size(), 1u);
    const auto report = h.dialogs.lastMessage();
    EXPECT_EQ(report.text, std::string(bad.description) +
                               "\r\nin Cardpress2021/08/31.Form1.Form_Load at line " +
                               std::to_string(bad.line) + ReportTail);
    EXPECT_EQ(report.caption, "Application Error");
    EXPECT_EQ(report.icon, cardpress::MsgIcon::Exclamation);

    EXPECT_TRUE(h.control<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(h.control<QRadioButton>("Option3")->isChecked());
    EXPECT_EQ(h.control<QCheckBox>("Check8")->checkState(), Qt::Checked);
    EXPECT_EQ(h.control<QLineEdit>("Text1")->text(), "/data/cards/");
}

// "yes", "" and "ticked" give a type mismatch, "40000" an overflow, and "7" an invalid property
// value, while 0, 1 and 2 are taken elsewhere as check states.
INSTANTIATE_TEST_SUITE_P(
    Settings, MainWindowUnreadableSetting,
    ::testing::Values(UnreadableSetting{"Option1", "yes", "Type mismatch", 114},
                      UnreadableSetting{"Option3", "", "Type mismatch", 134},
                      UnreadableSetting{"Emails Only", "ticked", "Type mismatch", 126},
                      UnreadableSetting{"Names Only", "40000", "Overflow", 130},
                      UnreadableSetting{"Phone Numbers Only", "7", "Invalid property value", 128}));

// Every click stores at once: each filter box goes to "1" and back to "0". Option2 writes both
// mode keys and enables Check1; Option4 disables Frame6 and Option3 enables it again; Option1
// disables Check1 again.
TEST_F(MainWindowStart, ControlsStoreTheirValueTheMomentTheyChange) {
    h.open();
    const std::pair<const char*, const char*> boxes[] = {{"Check3", "Emails Only"},
                                                         {"Check4", "Phone Numbers Only"},
                                                         {"Check6", "Names Only"},
                                                         {"Check8", "Addresses Only"}};
    for (const auto& [name, key] : boxes) {
        // Clicks at half the box's height, so the click lands on the box whatever its height.
        QTest::mouseClick(check(name), Qt::LeftButton, {}, QPoint(6, check(name)->height() / 2));
        EXPECT_EQ(h.settings.read(key, "?"), "1") << name;
        QTest::mouseClick(check(name), Qt::LeftButton, {}, QPoint(6, check(name)->height() / 2));
        EXPECT_EQ(h.settings.read(key, "?"), "0") << name;
    }

    QTest::mouseClick(option("Option2"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(h.settings.read("Option1", "?"), "False");
    EXPECT_EQ(h.settings.read("Option2", "?"), "True");
    EXPECT_TRUE(check("Check1")->isEnabled());
    QTest::mouseClick(check("Check1"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(h.settings.read("Check1", "?"), "0");

    QTest::mouseClick(option("Option4"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(h.settings.read("Option3", "?"), "False");
    EXPECT_EQ(h.settings.read("Option4", "?"), "True");
    EXPECT_FALSE(frame6()->isEnabled());
    QTest::mouseClick(option("Option3"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(h.settings.read("Option3", "?"), "True");
    EXPECT_TRUE(frame6()->isEnabled());
    QTest::mouseClick(option("Option1"), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(check("Check1")->isEnabled());
}

// The write log holds the desktop folder from start-up, "" from clear(), then one write per key.
TEST_F(MainWindowStart, EveryKeystrokeInTheFolderBoxIsStored) {
    h.open();
    text1()->clear();
    text1()->setFocus();
    QTest::keyClicks(text1(), "/ab");
    EXPECT_EQ(h.settings.writesOf("Text1"),
              (std::vector<std::string>{files::desktopFolder(), "", "/", "/a", "/ab"}));
}

// The stored value 2 restores a greyed box; the first click makes it Checked, and later clicks
// only switch between Checked and Unchecked.
TEST_F(MainWindowStart, AGreyedBoxBecomesAPlainBoxWithTheFirstClick) {
    h.settings.write("Emails Only", "2");
    h.open();
    QCheckBox* box = check("Check3");
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_EQ(box->checkState(), Qt::Checked);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_EQ(box->checkState(), Qt::Checked);
}

// No installed name matches the PDF printer's name, so one message opens with install
// instructions; rfind at position 0 checks that the text starts with them.
TEST_F(MainWindowStart, TellsHowToInstallAMissingPdfPrinter) {
    h.printers.setInstalled({"Office Laser", "QUARNEL PDF WRITER"});
    h.open();
    ASSERT_EQ(h.dialogs.messages().size(), 1u);
    EXPECT_EQ(h.dialogs.lastMessage().text.rfind(
                  "Quarnel PDF Writer is not installed. Please follow these instructions:\r\n", 0),
              0u);
}

TEST_F(MainWindowStart, APrinterServiceFailureIsReported) {
    h.printers.failListing(true);
    h.open();
    ASSERT_FALSE(h.dialogs.messages().empty());
    EXPECT_NE(h.dialogs.messages().front().text.find("Form1.Form_Load at line 140"),
              std::string::npos);
}

// The PDF printer is made the default after start-up; closing puts the start-up default back
// without a message.
TEST_F(MainWindowStart, ClosingMakesTheStartUpPrinterTheDefaultAgain) {
    h.open();
    h.printers.presetDefault(cardpress::PdfPrinterName);
    h.window->close();
    EXPECT_EQ(h.printers.defaultPrinter(), "Office Laser");
    EXPECT_TRUE(h.dialogs.records().empty());
}

// The start-up printer is no longer installed, so closing leaves the default as it is and shows
// nothing.
TEST_F(MainWindowStart, ClosingWithTheStartUpPrinterRemovedChangesNothingAndSaysNothing) {
    h.open();
    h.printers.setInstalled({cardpress::PdfPrinterName});
    h.printers.presetDefault(cardpress::PdfPrinterName);
    h.window->close();
    EXPECT_EQ(h.printers.defaultPrinter(), cardpress::PdfPrinterName);
    EXPECT_TRUE(h.dialogs.records().empty());
}

// With no printers there is no start-up default to keep, so closing never calls setDefault.
TEST_F(MainWindowStart, WithoutPrintersThereIsNoStartUpPrinterToRestore) {
    h.printers.setInstalled({});
    h.open();
    h.dialogs.clearRecords();
    h.window->close();
    EXPECT_TRUE(h.printers.setDefaultCalls().empty());
}

// The controls at their places (twips / 15), inside their frames.
struct Place {
    // geometry is relative to the parent frame: Text1 at (16, 20) lies inside Frame6.
    const char* name;
    QRect geometry;
};

// The window has a fixed size of 536 by 621, as its minimum and maximum sizes are equal. Controls
// nested in frames are placed relative to them, and Text1 sits in Frame6, which sits in Frame5.
TEST_F(MainWindowStart, ControlsSitAtTheirPlacesWithTheirCaptions) {
    h.open();
    EXPECT_EQ(h.window->size(), QSize(536, 621));
    EXPECT_EQ(h.window->minimumSize(), h.window->maximumSize());
    const Place places[] = {
        {"ListView1", {8, 8, 520, 169}},      {"PushButton1", {8, 183, 256, 27}},
        {"PushButton5", {272, 183, 256, 27}}, {"PushButton7", {8, 217, 256, 27}},
        {"PushButton3", {272, 217, 256, 27}}, {"Frame2", {8, 247, 520, 69}},
        {"Option2", {16, 43, 227, 15}},       {"PushButton6", {456, 15, 48, 23}},
        {"Check4", {288, 20, 161, 17}},       {"Frame6", {32, 34, 456, 54}},
        {"Text1", {16, 20, 378, 23}},         {"PushButton9", {400, 20, 40, 23}},
        {"Option4", {16, 94, 241, 17}},       {"PushButton2", {8, 552, 520, 27}},
        {"ProgressBar1", {8, 587, 520, 27}},
    };
    for (const Place& place : places) {
        auto* widget = h.control<QWidget>(place.name);
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
    }
    EXPECT_EQ(h.control<QWidget>("Text1")->parentWidget()->objectName(), "Frame6");
    EXPECT_EQ(h.control<QWidget>("Frame6")->parentWidget()->objectName(), "Frame5");

    auto* list = h.control<FileListView>("ListView1");
    EXPECT_EQ(list->headerItem()->text(0), " VCF File(s)");
    EXPECT_EQ(list->columnWidth(0), 480);
    EXPECT_TRUE(list->toolTip().startsWith("Drag and drop files here."));
    EXPECT_EQ(h.control<QPushButton>("PushButton3")->text(), "Load Sample/Example Files");
    EXPECT_EQ(h.control<QCheckBox>("Check1")->text(),
              "Show the output in table format instead of list");
    const QFont buttonFont = h.control<QPushButton>("PushButton2")->font();
    EXPECT_TRUE(buttonFont.bold());
    EXPECT_DOUBLE_EQ(buttonFont.pointSizeF(), 11.25);
    EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 9.0);
    EXPECT_FALSE(h.window->styleSheet().isEmpty()); // the skin beside the program
}

} // namespace
