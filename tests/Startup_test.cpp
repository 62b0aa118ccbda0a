/*
 * Checks the helpers the windowed program starts with: reading setting texts as booleans and
 * 16-bit integers and writing booleans back, shortening a product name into a window title that
 * also becomes the default message caption, the Qt dialog helpers for line breaks and file
 * filters, loading a cursor file, applying a skin file that is absent, and the sizes of the
 * application icon. Most groups are tables of inputs and expected results, run as parameterized
 * suites or loops. Failures are raised as AppError, and the tests compare its number and
 * description.
 */
#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "Sandbox.h"
#include "core/AppError.h"
#include "ui/QtDialogs.h"
#include "ui/SettingValues.h"
#include "ui/Startup.h"

using namespace cardpress;

namespace {

// One row of the boolean table: the setting text and the value it must read as.
struct BooleanCase {
    const char* text;
    bool value;
};

// Lets gtest name a failing row by its quoted text instead of dumping the struct's bytes.
void PrintTo(const BooleanCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class SettingBoolean : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(SettingBoolean, ReadsWordsAndNumbers) {
    EXPECT_EQ(SettingValues::toBoolean(GetParam().text), GetParam().value) << GetParam().text;
}

// Case does not matter for the words, and any number, even with blanks, a sign or a fraction,
// reads as true unless it is zero: "0.5" and "-1" give true, " 0 " gives false.
INSTANTIATE_TEST_SUITE_P(Texts, SettingBoolean,
                         ::testing::Values(BooleanCase{"True", true}, BooleanCase{"False", false},
                                           BooleanCase{"TRUE", true}, BooleanCase{"false", false},
                                           BooleanCase{"1", true}, BooleanCase{"0", false},
                                           BooleanCase{"-1", true}, BooleanCase{" 0 ", false},
                                           BooleanCase{"0.5", true}, BooleanCase{"+2", true}));

TEST(SettingValues, TextsThatAreNoBooleanAreATypeMismatch) {
    // Other words, the empty text, a comma decimal, trailing characters and a hex prefix must each
    // throw error 13, "Type mismatch"; reaching ADD_FAILURE means nothing was thrown.
    for (const char* text : {"yes", "", "1,5", "True1", "0x1"}) {
        try {
            SettingValues::toBoolean(text);
            ADD_FAILURE() << text;
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), 13) << text;
            EXPECT_EQ(error.description(), "Type mismatch");
        }
    }
}

// Fractions round half to even, so 2.5 gives 2 and 3.5 gives 4; -32768 and 32767 pass, anything
// past them is "Overflow", and non-numbers, the empty text included, are "Type mismatch".
TEST(SettingValues, WholeNumbersRoundHalvesToEvenWithinSixteenBits) {
    EXPECT_EQ(SettingValues::toInteger16("1"), 1);
    EXPECT_EQ(SettingValues::toInteger16(" 2.5"), 2);
    EXPECT_EQ(SettingValues::toInteger16("3.5"), 4);
    EXPECT_EQ(SettingValues::toInteger16("-32768"), -32768);
    EXPECT_EQ(SettingValues::toInteger16("32767"), 32767);
    // Returns the thrown description, or "none" when the call succeeds, so a single comparison
    // covers both outcomes.
    const auto errorOf = [](const char* text) {
        try {
            SettingValues::toInteger16(text);
        } catch (const AppError& error) {
            return error.description();
        }
        return std::string("none");
    };
    EXPECT_EQ(errorOf("32768"), "Overflow");
    EXPECT_EQ(errorOf("-40000"), "Overflow");
    EXPECT_EQ(errorOf("one"), "Type mismatch");
    EXPECT_EQ(errorOf(""), "Type mismatch");
}

TEST(SettingValues, BooleansAreStoredAsWords) {
    EXPECT_EQ(SettingValues::booleanText(true), "True");
    EXPECT_EQ(SettingValues::booleanText(false), "False");
}

struct TitleCase {
    const char* product;
    const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << '"' << c.product << '"';
}

class AppTitle : public ::testing::TestWithParam<TitleCase> {};

// As the rows show, a single word stays, a name of several words always loses its last word, and
// further words go while the title is still too long; the first word is kept even when it alone is
// long.
TEST_P(AppTitle, DropsTheLastWordAndMoreWhileTooLong) {
    EXPECT_EQ(Startup::appTitleFrom(GetParam().product), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, AppTitle,
    ::testing::Values(TitleCase{"Cardpress", "Cardpress"},
                      TitleCase{"Cardpress Desktop", "Cardpress"},
                      TitleCase{"Quarnel Cardpress vCard to PDF Converter",
                                "Quarnel Cardpress vCard to PDF"},
                      TitleCase{"Quarnel Cardpress Professional Edition Converter Suite",
                                "Quarnel Cardpress Professional Edition"},
                      TitleCase{"Averyveryveryveryveryveryveryverylongword and more",
                                "Averyveryveryveryveryveryveryverylongword"}));

// After setAppTitle, a message given no caption shows the shortened title as its caption.
TEST(AppTitle, IsWhatUntitledMessagesShow) {
    testing_support::FakeDialogs dialogs;
    Startup::setAppTitle(dialogs, "Cardpress Desktop");
    dialogs.messageBox("x", cardpress::MsgButtons::Ok, cardpress::MsgIcon::None);
    EXPECT_EQ(dialogs.lastMessage().caption, "Cardpress");
}

// CRLF, a lone CR and a lone LF each count as one break, so "\r\r" gives two breaks.
TEST(QtDialogs, ShowsCrLfCrAndLfEachAsOneLineBreak) {
    EXPECT_EQ(QtDialogs::withLineBreaks("a\r\nb\rc\nd\r\re"), "a\nb\nc\nd\n\ne");
}

// Description and pattern pairs separated by bars become Qt's "Name (patterns);;..." form, with
// semicolons between patterns turned into blanks; a trailing bar adds no empty filter, a
// description that already shows its patterns gets none appended, and text with no bar passes
// through.
TEST(QtDialogs, TranslatesBarSeparatedFilters) {
    EXPECT_EQ(QtDialogs::qtFileFilter("VCF Files (*.vcf)|*.vcf|"), "VCF Files (*.vcf)");
    EXPECT_EQ(QtDialogs::qtFileFilter("Cards|*.vcf;*.vcard|All files|*.*"),
              "Cards (*.vcf *.vcard);;All files (*.*)");
    EXPECT_EQ(QtDialogs::qtFileFilter("Images (*.png)"), "Images (*.png)");
}

// Needs HAND-M.CUR in the folder of the running executable; the cursor must keep its 32 by 32
// picture and its hot spot at (6, 0).
TEST(CursorFile, TheHandCursorBesideTheProgramLoadsWithItsHotSpot) {
    const auto hand = loadCursorFile(QCoreApplication::applicationDirPath() + "/HAND-M.CUR");
    ASSERT_TRUE(hand.has_value());
    EXPECT_EQ(hand->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(hand->hotSpot(), QPoint(6, 0));
}

// Both content that is not a cursor and a path that does not exist give an empty optional, not an
// exception.
TEST(CursorFile, AFileThatIsNoCursorGivesNone) {
    const std::string dir = testing_support::makeTempDir("cursor");
    testing_support::writeFileBytes(dir + "/bad.cur", "not a cursor");
    EXPECT_FALSE(loadCursorFile(QString::fromStdString(dir + "/bad.cur")).has_value());
    EXPECT_FALSE(loadCursorFile(QString::fromStdString(dir + "/missing.cur")).has_value());
}

// With no skin file, applySkin returns false and leaves the style sheet and background filling as
// they were.
TEST(ApplySkin, DoesNothingWithoutTheSkinFile) {
    QWidget window;
    EXPECT_FALSE(Startup::applySkin(window, "/nonexistent/x/o.cjs"));
    EXPECT_TRUE(window.styleSheet().isEmpty());
    EXPECT_FALSE(window.autoFillBackground());
}

// The icon must hold pictures for both 16 and 256 pixels, each returned at the size asked for.
TEST(ApplicationIcon, HasPicturesForSmallAndLargeSizes) {
    const QIcon icon = applicationIcon();
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixmap(16).size(), QSize(16, 16));
    EXPECT_EQ(icon.pixmap(256).size(), QSize(256, 256));
}

} // namespace
