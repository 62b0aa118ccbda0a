/*
 * Runs BatchConvert::run end to end on fixture vCards in a temporary folder, with the fake
 * services plus a real page loader. It checks the PDFs written, the paths printed to standard
 * output, the lines on standard error and the returned status. Each test builds a request with
 * batchRequest and calls convert, which clears both streams and wires dialogs, page loader and
 * services for that one run. The cases cover each conversion mode, missing inputs and folders,
 * name clashes, an unusable temporary folder, photo faults, quiet runs, opening PDFs and a stop
 * signal.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "BatchRequest.h"
#include "FakeServices.h"
#include "PdfProbe.h"
#include "Sandbox.h"
#include "TextLines.h"
#include "app/BatchConvert.h"
#include "app/StreamDialogs.h"
#include "browser/DocumentPageLoader.h"
#include "platform/Services.h"

using namespace cardpress;

namespace fs = std::filesystem;
using Mode = conversion::ConversionMode;
using testing_support::batchRequest;
using testing_support::linesOf;
using Lines = std::vector<std::string>;

namespace {

// Two cards in a folder of their own, converted with the window's routines and the real PDF
// writer; only the clock is fast, so the pause after each page takes no time.
class BatchConvertTest : public ::testing::Test, protected testing_support::FakeServices {
protected:
    // Makes the cards and out folders before copying, since copy_file does not create parent
    // folders. The two fixtures become ann.vcf and bo.vcf, named by the ann and bo members.
    BatchConvertTest()
        : FakeServices(testing_support::makeTempDir("batch")), cards(dir + "/cards"),
          out(dir + "/out") {
        fs::create_directories(cards);
        fs::create_directories(out);
        fs::copy_file(testing_support::fixturePath("contact-ann-lee-2.1-jpeg-photo.vcf"), ann);
        fs::copy_file(testing_support::fixturePath("contact-bo-chen-3.0-grouped-photo.vcf"), bo);
    }

    // The default stop signal is an empty callable, for runs that are never stopped.
    int convert(const BatchConvert::Request& request,
                const BatchConvert::StopSignal& stopSignal = {}) {
        // Both streams are cleared so that checks see only this run's output, even when a test
        // converts twice.
        stdoutText.str("");
        stderrText.str("");
        // The dialogs write to the error stream and get the quiet flag, so a quiet run can leave
        // out progress and Done while keeping reports.
        StreamDialogs batchDialogs = BatchConvert::makeDialogs(stderrText, request.quiet);
        // The page loader shares the fake printers and registry and reports through the batch
        // dialogs.
        const auto browser = cardpress::makeDocumentPageLoader(printers, registry, batchDialogs);
        cardpress::Services services = servicesWith(*browser, {.dialogs = &batchDialogs});
        const int status =
            BatchConvert::run(request, services, batchDialogs,
                              {stdoutText, showProgress ? &stderrText : nullptr}, stopSignal);
        // Every run must leave the fake settings store empty: a batch must never save options.
        EXPECT_TRUE(settings.values().empty()) << "the batch touched a setting";
        return status;
    }
    // Split into lines so that tests can compare whole lists of paths or messages.
    Lines outLines() const { return linesOf(stdoutText.str()); }
    Lines errLines() const { return linesOf(stderrText.str()); }

    const std::string cards, out;
    const std::string ann = cards + "/ann.vcf";
    const std::string bo = cards + "/bo.vcf";
    std::ostringstream stdoutText, stderrText;
    // False by default; tests that expect Processing lines set it before calling convert.
    bool showProgress = false;
};

struct ModeCase {
    const char* name;
    Mode mode;
    bool toOutFolder;
    // Each path is joined to dir in the test, giving the absolute path the run prints.
    Lines pdfs; // relative to the test folder
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchConvertModes : public BatchConvertTest,
                          public ::testing::WithParamInterface<ModeCase> {};

TEST_P(BatchConvertModes, WritesThePdfsOfTheModeAndNamesEach) {
    const ModeCase& c = GetParam();
    showProgress = true;
    // Without an out folder the request saves beside each original, so EachContact PDFs land in
    // the cards folder.
    const auto outFolder = c.toOutFolder ? std::optional(out) : std::nullopt;
    EXPECT_EQ(convert(batchRequest({ann, bo}, c.mode, outFolder)), BatchConvert::AllWritten);

    Lines expectedPdfs;
    for (const std::string& pdf : c.pdfs)
        expectedPdfs.push_back(dir + "/" + pdf);
    EXPECT_EQ(outLines(), expectedPdfs);
    // Files are numbered from 1 with the total, and Done closes the run.
    EXPECT_EQ(errLines(), (Lines{"cardpress: Processing: ann.vcf (1 of 2)",
                                 "cardpress: Processing: bo.vcf (2 of 2)", "cardpress: Done."}));
    std::string text;
    // The text of all PDFs is concatenated in listed order, so the names must appear in that order
    // across files.
    for (const std::string& pdf : expectedPdfs)
        text += testing_support::pdfText(pdf);
    EXPECT_TRUE(testing_support::appearInOrder(text, {"Ann", "Lee", "Bo", "Chen"})) << text;
    // The PDF writer was the default only while the batch ran, as with the window.
    EXPECT_EQ(printers.defaultPrinter(), "Office Laser");
}

// EachContact mode writes one PDF per contact, named by its display name. List and Table write a
// single contacts.pdf, beside the first file or in the out folder.
INSTANTIATE_TEST_SUITE_P(
    Modes, BatchConvertModes,
    ::testing::Values(
        ModeCase{"OnePdfPerFileBesideEachOriginal",
                 Mode::EachContact,
                 false,
                 {"cards/Ann Lee.pdf", "cards/Bo Chen.pdf"}},
        ModeCase{"OnePdfPerFileToTheFolder",
                 Mode::EachContact,
                 true,
                 {"out/Ann Lee.pdf", "out/Bo Chen.pdf"}},
        ModeCase{"ManyToOneListBesideTheFirstFile", Mode::List, false, {"cards/contacts.pdf"}},
        ModeCase{"ManyToOneTableToTheFolder", Mode::Table, true, {"out/contacts.pdf"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchConvertTest, AFolderGivesAllItsFilesAndTheTickedFiltersApply) {
    // Passing the cards folder as the only input brings in both of its vCards. With these filter
    // flags the e-mail address is printed and the phone number is left out. No Processing lines
    // appear because showProgress stays false.
    const int status = convert(batchRequest({cards}, Mode::List, out, {false, false, false, true}));
    EXPECT_EQ(status, BatchConvert::AllWritten);
    ASSERT_EQ(outLines(), Lines{out + "/contacts.pdf"});
    const std::string text = testing_support::pdfText(out + "/contacts.pdf");
    EXPECT_NE(text.find("ann@example.com"), std::string::npos) << text;
    EXPECT_EQ(text.find("555 0100"), std::string::npos) << "a phone number despite the filter";
    EXPECT_EQ(errLines(), Lines{"cardpress: Done."});
}

TEST_F(BatchConvertTest, AMissingInputIsReportedAndTheRestConverted) {
    const std::string missing = cards + "/gone.vcf";
    // The missing file is reported and the other still converts, so the status is
    // SomethingReported rather than AllWritten.
    EXPECT_EQ(convert(batchRequest({missing, ann})), BatchConvert::SomethingReported);
    EXPECT_EQ(outLines(), Lines{cards + "/Ann Lee.pdf"});
    EXPECT_EQ(errLines(),
              (Lines{"cardpress: File or folder not found: " + missing, "cardpress: Done."}));
}

// Every contact of a file gets its PDF; a file holding none is named and the run goes on.
TEST_F(BatchConvertTest, EachContactOfAFileIsWrittenAndAFileWithoutOneIsNamed) {
    const std::string notes = cards + "/notes.txt";
    fs::copy_file(testing_support::fixturePath("notes.txt"), notes);
    const std::string team = cards + "/team.vcf";
    fs::copy_file(testing_support::fixturePath("two-cards.vcf"), team);
    // notes.txt gives the no-contact line built by noContactMessage, and team.vcf gives one PDF
    // per contact.
    EXPECT_EQ(convert(batchRequest({notes, team}, Mode::EachContact, out)),
              BatchConvert::SomethingReported);
    EXPECT_EQ(outLines(), (Lines{out + "/Ann Lee.pdf", out + "/Ben Roe.pdf"}));
    EXPECT_EQ(errLines(),
              (Lines{"cardpress: " + notes + " holds no contact.", "cardpress: Done."}));
}

TEST_F(BatchConvertTest, AMissingOutputFolderStopsTheRunAsTheWindowDoes) {
    // The folder check happens before any conversion: nothing is listed, and no PDF appears beside
    // the original either.
    EXPECT_EQ(convert(batchRequest({ann}, Mode::EachContact, dir + "/nowhere")),
              BatchConvert::SomethingReported);
    EXPECT_TRUE(outLines().empty());
    EXPECT_EQ(errLines(), Lines{"cardpress: Folder does not exist. Please select another folder."});
    EXPECT_FALSE(fs::exists(cards + "/Ann Lee.pdf"));
}

// The writer would have failed on a folder in the PDF's place: it is the user's and stays, and
// the PDF takes the next free name, said in one line that does not change the status.
TEST_F(BatchConvertTest, AFolderInAPdfsPlaceStaysAndThePdfTakesTheNextFreeName) {
    // A folder named like the first PDF makes claimPdfPath move on to the numbered name. The aside
    // line is printed, but the status stays AllWritten.
    fs::create_directories(out + "/Ann Lee.pdf/kept");
    EXPECT_EQ(convert(batchRequest({ann, bo}, Mode::EachContact, out)), BatchConvert::AllWritten);
    EXPECT_EQ(outLines(), (Lines{out + "/Ann Lee (2).pdf", out + "/Bo Chen.pdf"}));
    EXPECT_EQ(errLines(),
              (Lines{"cardpress: " + out +
                         "/Ann Lee.pdf is not a PDF made by Cardpress, or is read-only: kept it, "
                         "and wrote " +
                         out + "/Ann Lee (2).pdf",
                     "cardpress: Done."}));
    // The user's folder and its contents are left untouched.
    EXPECT_TRUE(fs::is_directory(out + "/Ann Lee.pdf/kept"));
}

// A private folder that cannot be trusted (here a planted link) holds no page, so nothing is
// printed: the user's earlier PDF of that name stays as it was.
TEST_F(BatchConvertTest, ARefusedPrivateFolderPrintsNothingAndKeepsTheUsersPdf) {
    const std::string earlier = out + "/Ann Lee.pdf";
    testing_support::writeFileBytes(earlier, "the user's earlier PDF");
    fs::last_write_time(earlier, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string tmp = testing_support::makeTempDir("planted");
    // The per-user folder under TMPDIR is replaced by a symlink to another folder before the run,
    // so the run meets a link where it expects its own folder.
    const std::string folder = tmp + "/cardpress-" + std::to_string(::getuid());
    fs::create_directory_symlink(testing_support::makeTempDir("elsewhere"), folder);
    const std::string savedTmp = std::getenv("TMPDIR");
    // TMPDIR is pointed at the planted folder only for the run, then put back so later tests see
    // the original.
    setenv("TMPDIR", tmp.c_str(), 1);
    const int status = convert(batchRequest({ann}, Mode::EachContact, out));
    setenv("TMPDIR", savedTmp.c_str(), 1);

    EXPECT_EQ(status, BatchConvert::SomethingReported);
    EXPECT_TRUE(outLines().empty());
    // The earlier file keeps its bytes, so nothing was written over it.
    EXPECT_EQ(testing_support::readFileBytes(earlier), "the user's earlier PDF");
    EXPECT_NE(stderrText.str().find("The temporary folder " + folder + " cannot be used"),
              std::string::npos)
        << stderrText.str();
    // The default printer is the user's again after the failed run.
    EXPECT_EQ(printers.defaultPrinter(), "Office Laser");
}

TEST_F(BatchConvertTest, AnUnwritableOutputFolderGivesNoPdfAndStatusOne) {
    // Root can write into a read-only folder, so the check would not hold and the test is skipped.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    // Owner read and execute only: the folder can be listed and entered but not written.
    fs::permissions(out, fs::perms::owner_read | fs::perms::owner_exec);
    const int status = convert(batchRequest({ann}, Mode::EachContact, out));
    // Restored right after the run so that the checks and the folder's later removal are not
    // affected.
    fs::permissions(out, fs::perms::owner_all);
    EXPECT_EQ(status, BatchConvert::SomethingReported);
    EXPECT_TRUE(outLines().empty());
    EXPECT_NE(stderrText.str().find("could not write the file " + out + "/Ann Lee.pdf"),
              std::string::npos)
        << stderrText.str();
}

// A message that names no file of its own names the file being converted.
TEST_F(BatchConvertTest, APhotoThatCannotBeDecodedIsReportedWithTheFileItIsIn) {
    const std::string iris = cards + "/iris.vcf";
    fs::copy_file(testing_support::fixturePath("broken-photo.vcf"), iris);
    // List mode still writes contacts.pdf from ann.vcf; the iris photo error is prefixed with
    // iris's path because its message names no file of its own.
    EXPECT_EQ(convert(batchRequest({ann, iris}, Mode::List, out)), BatchConvert::SomethingReported);
    EXPECT_EQ(outLines(), Lines{out + "/contacts.pdf"});
    const Lines err = errLines();
    ASSERT_EQ(err.size(), 2u) << stderrText.str();
    EXPECT_TRUE(err[0].starts_with("cardpress: " + iris + ": Application Error: ")) << err[0];
    EXPECT_EQ(err[1], "cardpress: Done.");
}

// Valid Base64 whose bytes are no picture: the PDF is written with an empty box, and the one
// report says so; no library warning stands in for it.
TEST_F(BatchConvertTest, APhotoThatIsNoPictureIsOneReportNamingThePdf) {
    const std::string una = cards + "/una.vcf";
    fs::copy_file(testing_support::fixturePath("photo-not-a-picture.vcf"), una);
    // The PDF is written, yet the report makes the status SomethingReported.
    EXPECT_EQ(convert(batchRequest({una}, Mode::EachContact, out)),
              BatchConvert::SomethingReported);
    const std::string pdf = out + "/Una Known.pdf";
    EXPECT_EQ(outLines(), Lines{pdf});
    const Lines err = errLines();
    ASSERT_EQ(err.size(), 2u) << stderrText.str();
    EXPECT_TRUE(err[0].starts_with("cardpress: The photo ")) << err[0];
    EXPECT_TRUE(err[0].ends_with(" could not be read as a picture, so " + pdf +
                                 " shows an empty box in its place."))
        << err[0];
    EXPECT_EQ(err[1], "cardpress: Done.");
}

TEST_F(BatchConvertTest, QuietLeavesOutProgressAndDoneButNotReports) {
    showProgress = true;
    // Quiet drops both progress and Done even with showProgress set, but the not-found report
    // stays.
    BatchConvert::Request request = batchRequest({ann, cards + "/gone.vcf"});
    request.quiet = true;
    EXPECT_EQ(convert(request), BatchConvert::SomethingReported);
    EXPECT_EQ(outLines(), Lines{cards + "/Ann Lee.pdf"});
    EXPECT_EQ(errLines(), Lines{"cardpress: File or folder not found: " + cards + "/gone.vcf"});
}

TEST_F(BatchConvertTest, OpenShowsEachPdfWrittenWithTheViewerAfterTheRun) {
    BatchConvert::Request request = batchRequest({ann, bo}, Mode::EachContact, out);
    request.openPdfs = true;
    EXPECT_EQ(convert(request), BatchConvert::AllWritten);
    // Each written PDF is opened once, in the order written.
    EXPECT_EQ(shell.opened(), (Lines{out + "/Ann Lee.pdf", out + "/Bo Chen.pdf"}));
    EXPECT_EQ(errLines(), Lines{"cardpress: Done."});
}

TEST_F(BatchConvertTest, OpenOnADesktopWithoutAViewerIsReported) {
    shell.setHasHandler(false);
    BatchConvert::Request request = batchRequest({ann}, Mode::Table, out);
    request.openPdfs = true;
    EXPECT_EQ(convert(request), BatchConvert::SomethingReported);
    EXPECT_EQ(outLines(), Lines{out + "/contacts.pdf"});
    // The open failure follows Done, since opening happens only after the conversions.
    EXPECT_EQ(errLines(), (Lines{"cardpress: Done.",
                                 "cardpress: The PDF file " + out +
                                     "/contacts.pdf could not be opened: the desktop has no "
                                     "viewer for it."}));
}

// The signal comes once the first PDF is listed, while the run is still going: that file is
// the last, the user's printer comes back, nothing is opened, and the status is the signal's.
TEST_F(BatchConvertTest, AStopSignalEndsTheRunAfterTheFileAtHand) {
    BatchConvert::Request request = batchRequest({ann, bo}, Mode::EachContact, out);
    request.openPdfs = true;
    showProgress = true;
    // Returns 0 while standard output is empty and SIGTERM once the first PDF path is printed, so
    // the stop is seen during the run.
    const auto termAfterFirstPdf = [this] {
        return outLines().empty() ? 0 : SIGTERM;
    };

    // The status is 128 plus the signal number, the value a shell gives for a process ended by
    // that signal.
    EXPECT_EQ(convert(request, termAfterFirstPdf), 128 + SIGTERM);
    EXPECT_EQ(outLines(), Lines{out + "/Ann Lee.pdf"});
    // Processing bo.vcf is still printed, yet no PDF is written for it and the stop line is the
    // last word.
    EXPECT_EQ(errLines(), (Lines{"cardpress: Processing: ann.vcf (1 of 2)",
                                 "cardpress: Processing: bo.vcf (2 of 2)",
                                 "cardpress: Stopped by SIGTERM; no further file was converted."}));
    EXPECT_FALSE(fs::exists(out + "/Bo Chen.pdf"));
    EXPECT_TRUE(shell.opened().empty());
    EXPECT_EQ(printers.defaultPrinter(), "Office Laser");
}

TEST_F(BatchConvertTest, NothingToConvertIsReported) {
    fs::create_directories(dir + "/empty");
    // An empty folder adds no files, which is reported as "No files added." with status
    // SomethingReported.
    EXPECT_EQ(convert(batchRequest({dir + "/empty"})), BatchConvert::SomethingReported);
    EXPECT_EQ(errLines(), Lines{"cardpress: No files added."});
}

} // namespace
