/*
 * Checks the command-line parser from four sides: argument lists that parse to an exact Arguments
 * value, argument lists refused with WrongArgumentError and an exact message, the text printed for
 * wrong arguments, and the Qt platform chosen from argv and the environment before any window
 * exists. The helpers window, convert and withRunOptions build expected values from batchRequest's
 * defaults, so each case states only what its arguments change. The offscreen test rewrites
 * process environment variables case by case. At its end it restores DISPLAY and WAYLAND_DISPLAY
 * and leaves QT_QPA_PLATFORM at offscreen.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BatchRequest.h"
#include "app/CommandLine.h"
#include "core/AppError.h"

using namespace cardpress;

using BatchConvert::FieldChoice;
using Mode = conversion::ConversionMode;
using cardpress::Paper;
using CommandLine::Action;
using testing_support::batchRequest;

namespace {

using Args = std::vector<std::string>;

// A path as the program takes it: full, against the current folder.
std::string full(const std::string& relative) {
    // cleanPath drops a trailing slash and a leading "./". For example, "cards/b dir/" becomes
    // "<current>/cards/b dir" and "./c.vcf" becomes "<current>/c.vcf". An absolute path such as
    // "/cards/a.vcf" comes back unchanged, which is why the good cases wrap only relative paths in
    // full.
    return QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromStdString(relative)))
        .toStdString();
}

// The name becomes the gtest parameter name through the suite's lambda, so each name must be
// unique and usable as an identifier.
struct GoodCase {
    const char* name;
    Args arguments;
    CommandLine::Arguments expected;
};

// gtest calls this when a case fails; printing only the name keeps the failure report readable
// instead of dumping the vectors.
void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

// Expected result for arguments that ask for no conversion: the window opens with the paths, and
// every other request field keeps batchRequest's default.
CommandLine::Arguments window(std::vector<std::string> paths) {
    return {.action = Action::OpenWindow, .request = batchRequest(std::move(paths))};
}

CommandLine::Arguments convert(BatchConvert::Request request) {
    return {.action = Action::Convert, .request = std::move(request)};
}

// Takes the request by value and returns the changed copy, so it can wrap a batchRequest(...) call
// inline. The defaults appear spelled out in one case as Paper::Locale, false, false.
BatchConvert::Request withRunOptions(BatchConvert::Request request, Paper paper, bool openPdfs,
                                     bool quiet) {
    request.paper = paper;
    request.openPdfs = openPdfs;
    request.quiet = quiet;
    return request;
}

// Shared by two cases; asking for the version carries no request, so the expected request is
// empty.
const CommandLine::Arguments showVersion{.action = Action::ShowVersion, .request = {}};

class CommandLineGood : public ::testing::TestWithParam<GoodCase> {};

// Compares the whole Arguments value, so any field parse sets differently, including a default,
// fails the case.
TEST_P(CommandLineGood, SaysWhatTheProgramDoes) {
    EXPECT_EQ(CommandLine::parse(GetParam().arguments), GetParam().expected);
}

// Several cases pin rules of order. "--convert" may come after paths. Both "--out=out" and "--out
// out" spellings are accepted. "many" maps to Mode::List. Listing "emails,names" sets the first
// and last FieldChoice flags whatever their order. After "--", even "-" and "--version" are paths.
// Help and version are honoured even beside an invalid mode or an unknown option, so they are
// decided before any refusal.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineGood,
    ::testing::Values(
        GoodCase{"NothingOpensTheEmptyWindow", {}, window({})},
        GoodCase{"PathsOpenTheWindowWithThem",
                 {"/cards/a.vcf", "cards/b dir/", "./c.vcf"},
                 window({"/cards/a.vcf", full("cards/b dir"), full("c.vcf")})},
        GoodCase{"ConvertDefaultsToOnePdfPerFileBesideTheOriginal",
                 {"--convert", "/cards"},
                 convert(batchRequest({"/cards"}))},
        GoodCase{"OptionsInEitherSpellingAndOrder",
                 {"/a.vcf", "--out=out", "--mode", "table", "--only", "emails,names", "--convert",
                  "/b.vcf"},
                 convert(batchRequest({"/a.vcf", "/b.vcf"}, Mode::Table, full("out"),
                                      FieldChoice{true, false, false, true}))},
        GoodCase{"ManyAndAllFilters",
                 {"--convert", "--mode=many", "--only=names,addresses,phones,emails", "/a.vcf"},
                 convert(batchRequest({"/a.vcf"}, Mode::List, std::nullopt,
                                      FieldChoice{true, true, true, true}))},
        GoodCase{"PaperOpenAndQuiet",
                 {"--convert", "--paper", "letter", "--open", "--quiet", "/a.vcf"},
                 convert(withRunOptions(batchRequest({"/a.vcf"}), Paper::Letter, true, true))},
        GoodCase{"PaperInCapitalsAfterAnEqualsSign",
                 {"--convert", "--paper=A4", "/a.vcf"},
                 convert(withRunOptions(batchRequest({"/a.vcf"}), Paper::A4, false, false))},
        GoodCase{"ASwitchGivenTwiceIsGivenOnce",
                 {"--convert", "--quiet", "/a.vcf", "--quiet"},
                 convert(withRunOptions(batchRequest({"/a.vcf"}), Paper::Locale, false, true))},
        GoodCase{
            "AfterADoubleDashEverythingIsAPath",
            {"--convert", "--", "--out", "-", "--quiet", "--version"},
            convert(batchRequest({full("--out"), full("-"), full("--quiet"), full("--version")}))},
        GoodCase{"HelpWinsOverEverythingElse",
                 {"--convert", "--mode", "bogus", "--version", "--help"},
                 {.action = Action::ShowHelp, .request = {}}},
        GoodCase{"ShortHelp", {"-h"}, {.action = Action::ShowHelp, .request = {}}},
        GoodCase{"Version", {"--version"}, showVersion},
        GoodCase{
            "VersionWinsOverWrongArguments", {"--convert", "--bogus", "--version"}, showVersion}),
    [](const auto& info) { return std::string(info.param.name); });

// problem is the exact text expected from description(), not a fragment.
struct BadCase {
    const char* name;
    Args arguments;
    const char* problem;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineBad : public ::testing::TestWithParam<BadCase> {};

// FAIL inside the try reports a case that parse accepted; only AppError is caught, so any other
// exception escapes to gtest and fails the case.
TEST_P(CommandLineBad, IsRefusedNamingTheProblem) {
    try {
        CommandLine::parse(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const AppError& wrong) {
        EXPECT_EQ(wrong.number(), CommandLine::WrongArgumentError);
        EXPECT_EQ(wrong.description(), GetParam().problem);
    }
}

// The refusals draw fine lines. "--out --mode" does not take "--mode" as the folder. "--out=" with
// an empty value gets its own message. The same valued option given in both spellings is refused,
// while a repeated switch is accepted among the good cases. Any convert option, switch or valued,
// without "--convert" names "--convert" in its message.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineBad,
    ::testing::Values(
        BadCase{"UnknownOption", {"--convert", "--fast", "/a"}, "unknown option --fast"},
        BadCase{"ConvertWithoutPaths",
                {"--convert", "--mode", "one"},
                "--convert needs at least one file or folder"},
        BadCase{"OptionWithoutConvert", {"--out", "/x", "/a"}, "--out is an option of --convert"},
        BadCase{"UnknownMode",
                {"--convert", "--mode", "pdf", "/a"},
                "unknown mode \"pdf\" (one, many or table)"},
        BadCase{"ValueMissingAtTheEnd", {"/a", "--convert", "--mode"}, "--mode needs a value"},
        BadCase{"OptionTakenForAValue",
                {"--convert", "--out", "--mode", "one", "/a"},
                "--out needs a value"},
        BadCase{"EmptyFolder", {"--convert", "--out=", "/a"}, "--out needs a folder"},
        BadCase{"UnknownField",
                {"--convert", "--only", "names,fax", "/a"},
                "unknown field \"fax\" in --only (names, addresses, phones, emails)"},
        BadCase{"EmptyFieldList",
                {"--convert", "--only=", "/a"},
                "--only needs a comma-separated list of names, addresses, phones, emails"},
        BadCase{"OptionTwice",
                {"--convert", "--mode", "one", "--mode=many", "/a"},
                "--mode is given more than once"},
        BadCase{"UnknownPaper",
                {"--convert", "--paper", "legal", "/a"},
                "unknown paper \"legal\" (a4 or letter)"},
        BadCase{"SwitchWithAValue", {"--convert", "--open=yes", "/a"}, "--open takes no value"},
        BadCase{"SwitchWithoutConvert", {"--quiet", "/a"}, "--quiet is an option of --convert"}),
    [](const auto& info) { return std::string(info.param.name); });

// The printed text is the program name and a colon, the problem, a blank line, then the whole
// usage. The second check ties the usage to the mode syntax the parser accepts.
TEST(CommandLineUsage, WrongArgumentsNameTheProblemThenTheUsage) {
    std::ostringstream err;
    CommandLine::printWrongArguments(err, "unknown option --fast");
    EXPECT_EQ(err.str(), "cardpress: unknown option --fast\n\n" + CommandLine::usageText());
    EXPECT_NE(CommandLine::usageText().find("--convert [--mode one|many|table]"),
              std::string::npos);
}

// The program's own options ask for no display; any other may be one of Qt's, meant for the
// window, unless there is no display to show even a refusal on. A platform chosen stays.
TEST(CommandLineOffscreen, ThePlatformIsOffscreenOnlyWhenNoWindowIsWanted) {
    struct Case {
        std::vector<const char*> arguments;
        const char* display;        // nullptr: none
        const char* presetPlatform; // nullptr: none
        const char* expected;       // nullptr: left unset
    };
    // "--mode=one" without "--convert" still selects offscreen because it is one of the program's
    // own options, even though parse refuses it. "-style fusion" may be meant for Qt's window, so
    // the platform is left unset. A path after "--" asks for the window. "--bogus" selects
    // offscreen only when there is no display. A preset "xcb" is never replaced. "--open" keeps
    // the desktop platform when a display exists.
    const Case cases[] = {
        {{"cardpress", "--convert", "/a"}, ":0", nullptr, "offscreen"},
        {{"cardpress", "--help"}, ":0", nullptr, "offscreen"},
        {{"cardpress", "--mode=one", "/a"}, ":0", nullptr, "offscreen"},
        {{"cardpress", "/a.vcf"}, ":0", nullptr, nullptr},
        {{"cardpress", "-style", "fusion", "/a.vcf"}, ":0", nullptr, nullptr},
        {{"cardpress", "--", "--convert"}, ":0", nullptr, nullptr},
        {{"cardpress", "--bogus"}, nullptr, nullptr, "offscreen"},
        {{"cardpress", "/a.vcf"}, nullptr, nullptr, nullptr},
        {{"cardpress", "--convert", "/a"}, nullptr, "xcb", "xcb"},
        {{"cardpress", "--version"}, ":0", nullptr, "offscreen"},
        // Only the desktop's platform hands a PDF to the viewer; without a display there is none.
        {{"cardpress", "--convert", "--open", "/a"}, ":0", nullptr, nullptr},
        {{"cardpress", "--convert", "--open", "/a"}, nullptr, nullptr, "offscreen"},
    };
    // Saved for restoring at the end. qgetenv gives a null QByteArray for an unset variable, which
    // the restore uses to tell unset from empty.
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    // Cleared for the whole loop so that DISPLAY alone decides whether a display exists; no case
    // sets a Wayland display.
    unsetenv("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        // Each case sets or clears both variables. Clearing QT_QPA_PLATFORM matters: otherwise the
        // "offscreen" left by one case would look like a preset platform to the next.
        for (const auto& [name, value] :
             {std::pair{"DISPLAY", c.display}, std::pair{"QT_QPA_PLATFORM", c.presetPlatform}}) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        // Built like main's argv, with the program name first and counted in argc, which is why
        // every case starts with "cardpress".
        std::vector<char*> argv;
        for (const char* argument : c.arguments)
            argv.push_back(const_cast<char*>(argument));
        CommandLine::preferOffscreenWithoutWindow(static_cast<int>(argv.size()), argv.data());
        // EXPECT_STREQ counts two null pointers as equal, so a null expected value checks that the
        // variable stayed unset.
        EXPECT_STREQ(std::getenv("QT_QPA_PLATFORM"), c.expected)
            << c.arguments[1] << " with display " << (c.display ? c.display : "none");
    }
    // Whatever the last case left, the process ends this test on the offscreen platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const auto& [name, value] :
         {std::pair{"DISPLAY", display}, std::pair{"WAYLAND_DISPLAY", wayland}}) {
        // A null value was unset before the test and is removed again; a set value, even an empty
        // one, is put back as it was.
        if (value.isNull())
            unsetenv(name);
        else
            setenv(name, value.constData(), 1);
    }
}

} // namespace
