#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>
#include <vector>

#include "PdfProbe.h"
#include "Sandbox.h"
#include "TextLines.h"
#include "app/CommandLine.h"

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
    }

    ProgramRun run(const QStringList& arguments) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(display);
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(config));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir + "/runtime"));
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

    const std::string dir, config;
};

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
    EXPECT_EQ(linesOf(result.err), Lines{"Cardpress: Done."});
    EXPECT_NE(testing_support::pdfText(cards + "/contacts.pdf").find("ann@example.com"),
              std::string::npos);
    EXPECT_EQ(testing_support::readFileBytes(settingsFile()), saved);
}

TEST_F(CardpressProgram, AMissingInputGivesStatusOneWithTheReportAndNoSettings) {
    const std::string missing = dir + "/gone.vcf";
    const ProgramRun result = run({"--convert", QString::fromStdString(missing)});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(linesOf(result.err), (Lines{"Cardpress: File or folder not found: " + missing,
                                          "Cardpress: No files added."}));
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

} // namespace
