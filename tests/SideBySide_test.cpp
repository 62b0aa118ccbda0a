/*
 * Runs the built program as separate processes in "--convert --quiet" mode and checks what they
 * leave behind. The SideBySide fixture gives every run the same sandbox: one configuration folder
 * holding the registry store, one TMPDIR, and the environment from programEnvironment. start
 * launches a run without waiting, and finish collects its exit code and its stdout and stderr
 * lines, so a test can start several runs before it waits on any of them. Card folders are
 * generated with a company and a photo colour of their own for each run, and the PDFs are read
 * back with the PdfProbe helpers to show whose cards they hold.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "PdfProbe.h"
#include "ProgramEnvironment.h"
#include "Sandbox.h"
#include "TextLines.h"
#include "platform/RegistryStore.h"

using namespace cardpress;

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing_support::linesOf;

namespace {

constexpr const char* PrintersKey = "Software\\Quarnel\\Printers";
const std::string WriterKey = "Software\\Quarnel PDF Writer";

// The outcome of one run; status stays -1 and both line lists stay empty when the process timed
// out or did not exit normally.
struct Finished {
    int status = -1;
    Lines out;
    Lines err;
};

// Runs of the built program side by side, as a user's scripts start them: one user, one
// configuration folder, one temporary folder.
class SideBySide : public ::testing::Test {
protected:
    SideBySide()
        : dir(testing_support::makeTempDir("side")), config(dir + "/config"),
          environment(testing_support::programEnvironment(dir)) {
        fs::create_directories(config + "/Quarnel");
        fs::create_directories(dir + "/temp");
        // Every run shares this TMPDIR, so runs that overlap meet in the same temporary folder.
        environment.insert("TMPDIR", QString::fromStdString(dir + "/temp"));
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments) const {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        // Every run converts without asking anything; the test's arguments follow the fixed
        // options.
        process->start(CARDPRESS_PROGRAM, QStringList{"--convert", "--quiet"} + arguments);
        return process;
    }

    static Finished finish(QProcess& process) {
        Finished result;
        // Waits up to 300000 ms, five minutes; a hang or a crash leaves the default result, which
        // fails the status checks.
        if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = linesOf(process.readAllStandardOutput().toStdString());
        result.err = linesOf(process.readAllStandardError().toStdString());
        return result;
    }

    // Starts one run and waits on it; the process object is destroyed once the run has finished.
    Finished run(const QStringList& arguments) const { return finish(*start(arguments)); }

    std::string registryFile() const { return config + "/Quarnel/registry.ini"; }
    std::string privateTemp() const {
        // The runs' per-user working folder inside TMPDIR, named with the real user id.
        return dir + "/temp/cardpress-" + std::to_string(::getuid());
    }

    const std::string dir, config;
    QProcessEnvironment environment;
};

// A one-colour picture, so that a PDF shows whose photo it holds.
std::string photoOfColour(const QColor& colour) {
    // An 8 by 8 PNG filled with one colour, returned as base64 for a vCard PHOTO line.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64().toStdString();
}

// Cards of the same file names and contact names in every run, as two copies of one export
// would be, each run's told apart by its company and its photo's colour.
void writeCards(const std::string& folder, const std::string& run, const QColor& colour,
                int count) {
    fs::create_directories(folder);
    const std::string photo = photoOfColour(colour);
    // Files card-101.vcf up to card-(100 + count).vcf; the number is also in the contact name, so
    // every run produces the same names.
    for (int i = 1; i <= count; ++i) {
        const std::string number = std::to_string(100 + i);
        testing_support::writeFileBytes(
            folder + "/card-" + number + ".vcf",
            "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Person" + number + ";Side\r\nFN:Side Person" + number +
                "\r\nORG:Company " + run + "\r\nPHOTO;ENCODING=b;TYPE=PNG:" + photo +
                "\r\nEND:VCARD\r\n");
    }
}

Lines sortedFiles(const std::string& folder) {
    Lines names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

Lines sorted(Lines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The channel (0 red, 1 green, 2 blue) that makes up a "#rrggbb" colour, or -1 for a mixture:
// the PDF's picture comes back within a shade of what was put in.
int pureChannel(const std::string& colour) {
    // Each pair of hex digits is one channel: a value above 0xE0 counts as full, one at 0x20 or
    // below as empty, and anything between makes a mixture. "#FF0000" gives 0; "#FF00FF" finds two
    // full channels, becomes -2 and returns -1; "#808080" returns -1 at once; "#000000" keeps -1.
    int channel = -1;
    for (int c = 0; c < 3; ++c) {
        const int value =
            std::stoi(colour.substr(1 + 2 * static_cast<std::size_t>(c), 2), nullptr, 16);
        if (value > 0xE0)
            channel = channel == -1 ? c : -2;
        else if (value > 0x20)
            return -1;
    }
    return channel < 0 ? -1 : channel;
}

// True when the PDF's text holds this run's company and not the other run's.
bool holdsOnly(const std::string& pdf, const std::string& run, const std::string& other) {
    const std::string text = testing_support::pdfText(pdf);
    return text.find("Company " + run) != std::string::npos &&
           text.find("Company " + other) == std::string::npos;
}

TEST_F(SideBySide, RunsStartedTogetherKeepTheirPdfsApartAndGiveTheUsersPrinterBack) {
    constexpr int Cards = 20;
    // A default the user chose that is not installed right now stays the user's choice.
    RegistryStore(registryFile()).setValue(PrintersKey, "Default", "Office_Laser");
    const std::string cardsA = dir + "/cards-a", cardsB = dir + "/cards-b",
                      cardsC = dir + "/cards-c";
    writeCards(cardsA, "Alpha", Qt::red, Cards);
    writeCards(cardsB, "Bravo", Qt::blue, Cards);
    writeCards(cardsC, "Charlie", Qt::green, Cards);
    const std::string outA = dir + "/out-a", outB = dir + "/out-b", outC = dir + "/out-c";
    for (const std::string& out : {outA, outB, outC})
        fs::create_directories(out);

    // All three runs are started before any is waited on, so they overlap.
    const auto a = start({"--out", QString::fromStdString(outA), QString::fromStdString(cardsA)});
    const auto b = start({"--out", QString::fromStdString(outB), QString::fromStdString(cardsB)});
    // The test expects this run to give one contacts.pdf for all its cards instead of one PDF per
    // card.
    const auto c = start(
        {"--mode", "many", "--out", QString::fromStdString(outC), QString::fromStdString(cardsC)});
    const Finished doneA = finish(*a), doneB = finish(*b), doneC = finish(*c);

    // Every run must exit with 0 and write nothing to stderr.
    for (const Finished* done : {&doneA, &doneB, &doneC}) {
        EXPECT_EQ(done->status, 0);
        EXPECT_EQ(done->err, Lines{});
    }
    // Runs A and B write one PDF per card; colour is the expected pure channel, 0 (red) for Alpha
    // and 2 (blue) for Bravo.
    for (const auto& [done, out, run, other, colour] :
         {std::tuple{&doneA, outA, "Alpha", "Bravo", 0},
          std::tuple{&doneB, outB, "Bravo", "Alpha", 2}}) {
        ASSERT_EQ(done->out.size(), static_cast<std::size_t>(Cards));
        // Each run's stdout lists exactly the files in its output folder, one path per line.
        EXPECT_EQ(sortedFiles(out), sorted(done->out));
        for (const std::string& pdf : done->out) {
            EXPECT_TRUE(holdsOnly(pdf, run, other)) << pdf;
            // One picture per PDF, and its centre must be the run's own colour, so no photo
            // crossed between runs that share the temporary folder.
            const Lines colours = testing_support::pdfImageCentreColours(pdf);
            ASSERT_EQ(colours.size(), 1u) << pdf;
            EXPECT_EQ(pureChannel(colours[0]), colour) << pdf << " shows " << colours[0];
        }
    }
    // The combined run prints a single path.
    EXPECT_EQ(doneC.out, Lines{outC + "/contacts.pdf"});
    EXPECT_EQ(sortedFiles(outC), doneC.out);
    EXPECT_TRUE(holdsOnly(outC + "/contacts.pdf", "Charlie", "Alpha"));
    // The user's default in the registry store is unchanged, although no printer of that name is
    // present.
    EXPECT_EQ(RegistryStore(registryFile()).value(PrintersKey, "Default"), "Office_Laser");
    // No page or photo of any run is left behind.
    EXPECT_EQ(sortedFiles(privateTemp()), Lines{});
}

// The store still names the PDF of an earlier run, in another folder; it must not be written.
struct RefusingStore {
    // Labels the case; refuse makes the store impossible to write in one way.
    const char* name;
    void (*refuse)(const std::string& registryFile);
};

void PrintTo(const RefusingStore& c, std::ostream* os) {
    *os << c.name;
}

class SideBySideRefused : public SideBySide, public ::testing::WithParamInterface<RefusingStore> {};

TEST_P(SideBySideRefused, PrintsNothingSaysSoOnceAndLeavesTheEarlierRunsPdfAlone) {
    // The earlier run's PDF, recorded in the store as the writer's output file, with BypassSaveAs
    // set to 1.
    const std::string earlier = dir + "/earlier/contacts.pdf";
    fs::create_directories(dir + "/earlier");
    testing_support::writeFileBytes(earlier, "the user's earlier PDF");
    RegistryStore(registryFile()).setValue(WriterKey, "OutputFile", earlier);
    RegistryStore(registryFile()).setValue(WriterKey, "BypassSaveAs", "1");
    // Applied after the values are written, so writing them still succeeds.
    GetParam().refuse(registryFile());
    const std::string cards = dir + "/cards", out = dir + "/out";
    writeCards(cards, "Alpha", Qt::red, 3);
    fs::create_directories(out);

    const Finished done =
        run({"--out", QString::fromStdString(out), QString::fromStdString(cards)});

    // Exit status 1, no PDF listed and none in the output folder.
    EXPECT_EQ(done.status, 1);
    EXPECT_EQ(done.out, Lines{});
    // The file at the stored output path keeps its bytes, so nothing was written there.
    EXPECT_EQ(testing_support::readFileBytes(earlier), "the user's earlier PDF");
    EXPECT_EQ(sortedFiles(out), Lines{});
    // Counts the stderr lines that contain piece.
    const auto count = [&done](const std::string& piece) {
        return std::count_if(done.err.begin(), done.err.end(), [&piece](const std::string& line) {
            return line.find(piece) != std::string::npos;
        });
    };
    // The store failure is reported on exactly one line, and no line adds a separate report that a
    // PDF was not created.
    EXPECT_EQ(count("the registry store"), 1) << ::testing::PrintToString(done.err);
    EXPECT_EQ(count("was not created"), 0) << ::testing::PrintToString(done.err);
}

INSTANTIATE_TEST_SUITE_P(Stores, SideBySideRefused,
                         ::testing::Values(RefusingStore{"ReadOnly",
                                                         [](const std::string& file) {
                                                             // Owner read only: the store can still be read but
                                                             // not written.
                                                             fs::permissions(file,
                                                                             fs::perms::owner_read);
                                                         }},
                                           RefusingStore{"AFolderInItsPlace",
                                                         [](const std::string& file) {
                                                             // A folder with content sits at the store's path, so
                                                             // no file can be put there.
                                                             fs::remove(file);
                                                             fs::create_directories(file + "/held");
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideBySide, AFileOfTheUsersStaysAndThePdfTakesTheNextFreeNameSaidInOneLine) {
    const std::string cards = dir + "/cards", out = dir + "/out";
    fs::create_directories(cards);
    testing_support::writeFileBytes(cards + "/john.vcf",
                                    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith;John\r\nFN:John "
                                    "Smith\r\nEND:VCARD\r\n");
    fs::create_directories(out);
    // Both exist before the first run: own is a PDF but not one the program made, and ownSecond is
    // not a PDF, so neither may be replaced.
    const std::string own = out + "/John Smith.pdf", ownSecond = out + "/John Smith (2).pdf";
    testing_support::writeFileBytes(own, "%PDF-1.4\n% the user's own\n");
    testing_support::writeFileBytes(ownSecond, "the user's notes");
    const QStringList arguments{"--out", QString::fromStdString(out),
                                QString::fromStdString(cards)};
    // Both taken names are skipped, so the PDF goes to the third.
    const std::string written = out + "/John Smith (3).pdf";
    // One stderr line tells which file was kept and where the PDF went instead; it names only the
    // first blocked path.
    const Lines keptLine{"cardpress: " + own +
                         " is not a PDF made by Cardpress, or is read-only: kept it, and wrote " +
                         written};

    const Finished first = run(arguments);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, Lines{written});
    EXPECT_EQ(first.err, keptLine);
    // Converting again refreshes the PDF Cardpress made.
    testing_support::writeFileBytes(cards + "/john.vcf",
                                    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith;John\r\nFN:John "
                                    "Smith\r\nTITLE:Refreshed\r\nEND:VCARD\r\n");
    const Finished again = run(arguments);
    // The program-made file (3) is replaced in place, so the name does not move on.
    EXPECT_EQ(again.out, Lines{written});
    EXPECT_EQ(again.err, keptLine);
    EXPECT_NE(testing_support::pdfText(written).find("Refreshed"), std::string::npos);
    // Unless the user made it read-only.
    fs::permissions(written, fs::perms::owner_read);
    // Now (3) is refused as well and the PDF moves on to (4); stderr is not checked for this run.
    const Finished readOnly = run(arguments);
    EXPECT_EQ(readOnly.status, 0);
    EXPECT_EQ(readOnly.out, Lines{out + "/John Smith (4).pdf"});

    // The user's two files keep their exact bytes through all three runs.
    EXPECT_EQ(testing_support::readFileBytes(own), "%PDF-1.4\n% the user's own\n");
    EXPECT_EQ(testing_support::readFileBytes(ownSecond), "the user's notes");
}

} // namespace
