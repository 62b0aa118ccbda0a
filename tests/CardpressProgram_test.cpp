#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "PdfInfo.h"
#include "PdfProbe.h"
#include "Sandbox.h"
#include "TextLines.h"
#include "app/CommandLine.h"
#include "core/Version.h"

using namespace cardpress;

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing_support::linesOf;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The built program, run as a user on a machine without a display would run it, with
// settings of its own.
class CardpressProgram : public ::testing::Test {
protected:
    CardpressProgram() : dir(testing_support::makeTempDir("program")), config(dir + "/config") {
        fs::create_directories(config);
        fs::create_directories(dir + "/runtime");
        fs::permissions(dir + "/runtime", fs::perms::owner_all);
        for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(display);
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir + "/runtime"));
    }

    ProgramRun run(const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(CARDPRESS_PROGRAM, arguments);
        ProgramRun result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = process.readAllStandardOutput().toStdString();
        result.err = process.readAllStandardError().toStdString();
        return result;
    }

    std::string settingsFile() const { return config + "/Quarnel/Cardpress.ini"; }

    // A folder of cards of its own, holding the fixtures given.
    std::string cardsFolder(const std::vector<std::string>& fixtures) const {
        const std::string cards = dir + "/cards";
        fs::create_directories(cards);
        for (const std::string& fixture : fixtures)
            fs::copy_file(testing_support::fixturePath(fixture), cards + "/" + fixture);
        return cards;
    }

    const std::string dir, config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

bool allStartWith(const Lines& lines, const std::string& prefix) {
    return std::all_of(lines.begin(), lines.end(),
                       [&prefix](const std::string& line) { return line.starts_with(prefix); });
}

TEST_F(CardpressProgram, ConvertsAFolderWithoutADisplayAndLeavesTheSavedOptionsAlone) {
    const std::string cards = dir + "/cards";
    fs::create_directories(cards);
    fs::copy_file(testing_support::fixturePath("contact-ann-lee-2.1-jpeg-photo.vcf"),
                  cards + "/ann.vcf");
    fs::create_directories(config + "/Quarnel");
    const std::string saved = "[Cardpress]\nOption1=True\nOption2=False\nOption3=True\n"
                              "Option4=False\nText1=/somewhere/else\nNames Only=1\n";
    testing_support::writeFileBytes(settingsFile(), saved);

    const ProgramRun result = run({"--convert", "--mode", "table", QString::fromStdString(cards)});

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(linesOf(result.out), Lines{cards + "/contacts.pdf"});
    EXPECT_EQ(linesOf(result.err), Lines{"cardpress: Done."});
    EXPECT_NE(testing_support::pdfText(cards + "/contacts.pdf").find("ann@example.com"),
              std::string::npos);
    EXPECT_EQ(testing_support::readFileBytes(settingsFile()), saved);
}

TEST_F(CardpressProgram, AMissingInputGivesStatusOneWithTheReportAndNoSettings) {
    const std::string missing = dir + "/gone.vcf";
    const ProgramRun result = run({"--convert", QString::fromStdString(missing)});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(linesOf(result.err), (Lines{"cardpress: File or folder not found: " + missing,
                                          "cardpress: No files added."}));
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(CardpressProgram, WrongArgumentsGiveStatusTwoWithTheUsage) {
    const QStringList wrong[] = {{"--convert"},
                                 {"--convert", "--mode", "pdf", "/a.vcf"},
                                 {"--out", "/x", "/a.vcf"},
                                 {"--bogus", "/a.vcf"}};
    for (const QStringList& arguments : wrong) {
        const ProgramRun result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(result.err.starts_with("cardpress: ")) << result.err;
        EXPECT_TRUE(result.err.ends_with("\n\n" + CommandLine::usageText())) << result.err;
    }
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(CardpressProgram, HelpPrintsTheUsage) {
    const ProgramRun result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, CommandLine::usageText());
}

TEST_F(CardpressProgram, VersionPrintsTheProgramsNameAndVersion) {
    const ProgramRun result = run({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("cardpress ") + cardpress::ProgramVersion + "\n");
    EXPECT_EQ(result.err, "");
}

// The paper asked for wins over the locale's, and no stored setting learns of it.
TEST_F(CardpressProgram, ThePaperAskedForIsThePdfsPaper) {
    const std::string cards = cardsFolder({"contact-ann-lee-2.1-jpeg-photo.vcf"});
    environment.insert("LC_ALL", "de_DE.UTF-8");
    const ProgramRun result =
        run({"--convert", "--paper", "letter", "--quiet", QString::fromStdString(cards)});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const Lines pdfs = linesOf(result.out);
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(testing_support::pdfInfo(pdfs.front()).pageSize, "612 x 792 pts (letter)");
    EXPECT_FALSE(fs::exists(settingsFile()));
    const ProgramRun localePaper = run({"--convert", "--quiet", QString::fromStdString(cards)});
    EXPECT_EQ(testing_support::pdfInfo(pdfs.front()).pageSize, "595 x 842 pts (A4)")
        << localePaper.err;
}

// Without a runtime folder and with a photo that is no picture, standard error holds the
// program's own lines only: no warning of Qt's about the folder or the picture.
TEST_F(CardpressProgram, StandardErrorHoldsOnlyTheProgramsOwnLines) {
    environment.remove("XDG_RUNTIME_DIR");
    const std::string cards =
        cardsFolder({"photo-damaged-png.vcf", "photo-not-a-picture.vcf", "phone-2.1-photo.vcf"});
    const ProgramRun result = run({"--convert", QString::fromStdString(cards)});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(linesOf(result.out).size(), 3u) << result.out;
    const Lines err = linesOf(result.err);
    ASSERT_EQ(err.size(), 3u) << result.err;
    for (const std::string pdf : {"Dana Damaged.pdf", "Una Known.pdf"}) {
        const auto report = std::find_if(err.begin(), err.end(), [&pdf](const std::string& line) {
            return line.find(pdf + " shows an empty box") != std::string::npos;
        });
        ASSERT_NE(report, err.end()) << result.err;
        EXPECT_TRUE(report->starts_with("cardpress: The photo ")) << *report;
    }
    EXPECT_EQ(err.back(), "cardpress: Done.");
    // Qt was given a folder of the user's instead.
    const fs::path runtime =
        fs::path(std::getenv("TMPDIR")) / ("cardpress-" + std::to_string(::getuid())) / "runtime";
    EXPECT_TRUE(fs::is_directory(runtime));
    EXPECT_EQ(fs::status(runtime).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(CardpressProgram, TheSamplesInEveryModeGiveOnlyTheProgramsOwnLines) {
    environment.remove("XDG_RUNTIME_DIR");
    const QString samples =
        QString::fromStdString((fs::path(CARDPRESS_PROGRAM).parent_path() / "Samples").string());
    const std::string out = dir + "/out";
    fs::create_directories(out);
    for (const char* mode : {"one", "many", "table"}) {
        const ProgramRun result =
            run({"--convert", "--mode", mode, "--out", QString::fromStdString(out), samples});
        EXPECT_FALSE(linesOf(result.out).empty()) << mode;
        const Lines err = linesOf(result.err);
        EXPECT_TRUE(allStartWith(err, "cardpress: ")) << mode << ":\n" << result.err;
        EXPECT_EQ(err.back(), "cardpress: Done.") << mode;
    }
}

} // namespace
