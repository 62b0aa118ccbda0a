#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "PdfInfo.h"
#include "PdfProbe.h"
#include "ProgramEnvironment.h"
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
    CardpressProgram()
        : dir(testing_support::makeTempDir("program")), config(dir + "/config"),
          environment(testing_support::programEnvironment(dir)) {}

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
    QProcessEnvironment environment;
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

// The signals that ask the program to end, each sent to the running program.
constexpr int StopSignalNumbers[] = {SIGINT, SIGTERM, SIGHUP};

struct StopCase {
    int signal;
    const char* name;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class CardpressProgramStopped : public CardpressProgram,
                                public ::testing::WithParamInterface<StopCase> {
protected:
    // The program as a user's shell starts it: whatever this test process ignores or blocks,
    // the program starts with every stop signal at its default.
    void start(QProcess& process, const QStringList& arguments) const {
        process.setProcessEnvironment(environment);
        process.setChildProcessModifier([] {
            for (const int stop : StopSignalNumbers)
                ::signal(stop, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
        });
        process.start(CARDPRESS_PROGRAM, arguments);
    }

    // The batch ended in order on the signal: its status, and a last word naming the signal.
    void expectBatchStopped(QProcess& process) const {
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 128 + GetParam().signal);
        const Lines err = linesOf(process.readAllStandardError().toStdString());
        ASSERT_FALSE(err.empty());
        EXPECT_EQ(err.back(), std::string("cardpress: Stopped by ") + GetParam().name +
                                  "; no further file was converted.");
    }
};

// Far more than the program converts before the signal arrives, even on a slow machine.
constexpr int ManyCards = 150;

void writeCards(const std::string& folder, int count) {
    fs::create_directories(folder);
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(100 + i);
        testing_support::writeFileBytes(folder + "/card-" + number + ".vcf",
                                        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Stop;Person" + number +
                                            "\r\nFN:Person" + number +
                                            " Stop\r\nTEL:+1 555 0100\r\nEND:VCARD\r\n");
    }
}

// Waits, as long as a slow machine may need, until the program has written a whole line.
bool waitForLine(QProcess& process) {
    const QDeadlineTimer deadline(120000);
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        process.waitForReadyRead(1000);
    }
    return true;
}

// True once the process catches every stop signal (Linux shows what a process catches).
bool catchesStopSignals(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("SigCgt:"))
            continue;
        const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
        return std::all_of(std::begin(StopSignalNumbers), std::end(StopSignalNumbers),
                           [caught](int stop) { return ((caught >> (stop - 1)) & 1u) != 0; });
    }
    return false;
}

bool waitUntilCatching(const QProcess& process) {
    const QDeadlineTimer deadline(120000);
    while (!catchesStopSignals(process.processId())) {
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The signal comes once the first PDF is listed, which also shows that each path is written
// out as soon as its PDF is whole, however standard output is buffered.
TEST_P(CardpressProgramStopped, TheBatchStopsAfterTheFileAtHandAndLeavesNothingBehind) {
    const StopCase& c = GetParam();
    const std::string cards = dir + "/cards", out = dir + "/out", temp = dir + "/temp";
    writeCards(cards, ManyCards);
    fs::create_directories(out);
    fs::create_directories(temp);
    environment.insert("TMPDIR", QString::fromStdString(temp));

    QProcess process;
    start(process, {"--convert", "--quiet", "--out", QString::fromStdString(out),
                    QString::fromStdString(cards)});
    ASSERT_TRUE(waitForLine(process)) << process.readAllStandardError().toStdString();
    // More come while the program is finishing, up to its very end: none cuts that short.
    // Through a handle on the process, so no signal reaches another that takes its number.
    const auto handle = static_cast<int>(::syscall(SYS_pidfd_open, process.processId(), 0));
    ASSERT_GE(handle, 0);
    const auto signalIt = [handle, &c] {
        return ::syscall(SYS_pidfd_send_signal, handle, c.signal, nullptr, 0);
    };
    ASSERT_EQ(signalIt(), 0);
    while (!process.waitForFinished(5))
        signalIt();
    ::close(handle);

    ASSERT_NO_FATAL_FAILURE(expectBatchStopped(process));
    const Lines pdfs = linesOf(process.readAllStandardOutput().toStdString());
    // The run ended early, and every PDF it wrote is listed and whole.
    EXPECT_LT(pdfs.size(), static_cast<std::size_t>(ManyCards));
    Lines sorted = pdfs;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(filesIn(out), sorted);
    for (const std::string& pdf : pdfs)
        EXPECT_NE(testing_support::pdfText(pdf).find("Stop"), std::string::npos) << pdf;
    // No page or photo is left in the private temporary folder.
    EXPECT_EQ(filesIn(temp + "/cardpress-" + std::to_string(::getuid())), Lines{});
}

// The watch is set before the program writes anything: a signal once the program has made
// its first folder (Qt's runtime folder, for a session without one) stops the run in order.
TEST_P(CardpressProgramStopped, ASignalAtStartStopsTheBatchInOrder) {
    const StopCase& c = GetParam();
    const std::string cards = dir + "/cards", out = dir + "/out", temp = dir + "/temp";
    writeCards(cards, 3);
    fs::create_directories(out);
    fs::create_directories(temp);
    environment.insert("TMPDIR", QString::fromStdString(temp));
    environment.remove("XDG_RUNTIME_DIR");
    const std::string runtime = temp + "/cardpress-" + std::to_string(::getuid()) + "/runtime";
    QProcess process;
    start(process,
          {"--convert", "--out", QString::fromStdString(out), QString::fromStdString(cards)});
    ASSERT_TRUE(process.waitForStarted());
    while (!fs::exists(runtime) && process.state() != QProcess::NotRunning)
        QThread::usleep(200);
    ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(process.processId()), c.signal);
    ASSERT_TRUE(process.waitForFinished(120000));

    ASSERT_NO_FATAL_FAILURE(expectBatchStopped(process));
    Lines pdfs = linesOf(process.readAllStandardOutput().toStdString());
    std::sort(pdfs.begin(), pdfs.end());
    EXPECT_EQ(filesIn(out), pdfs);
}

// The window is given a folder tree to list, so that the signal most likely comes while it is
// scanned, before the window's event loop has started.
TEST_P(CardpressProgramStopped, TheWindowClosesWithTheSignalsStatusEvenWhileListingItsFolders) {
    const StopCase& c = GetParam();
    const std::string tree = dir + "/tree";
    for (int folder = 1; folder <= 100; ++folder) {
        const std::string sub = tree + "/folder-" + std::to_string(folder);
        fs::create_directories(sub);
        for (int card = 1; card <= 20; ++card)
            testing_support::writeFileBytes(sub + "/card-" + std::to_string(card) + ".vcf", "");
    }
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("CARDPRESS_TESTING", "1");
    QProcess process;
    start(process, {QString::fromStdString(tree)});
    ASSERT_TRUE(waitUntilCatching(process)) << process.readAllStandardError().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), c.signal), 0);
    const bool finished = process.waitForFinished(120000);
    if (!finished)
        process.kill();
    ASSERT_TRUE(finished) << "the window did not end";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + c.signal);
}

INSTANTIATE_TEST_SUITE_P(Signals, CardpressProgramStopped,
                         ::testing::Values(StopCase{SIGINT, "SIGINT"}, StopCase{SIGTERM, "SIGTERM"},
                                           StopCase{SIGHUP, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
