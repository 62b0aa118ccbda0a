/*
 * Tests for PdfWriterPrinter, which prints a PrintJob into a PDF whose path and save-as bypass
 * come from the OutputFile and BypassSaveAs values under pdfWriterKey() in a RegistryStore. It
 * asks for a file name through the dialogs whenever the bypass does not apply. Each fixture test
 * gets a fresh folder holding registry.ini and a FakeDialogs that records every dialog shown.
 * print() builds a new printer for each job and returns the path written, or an empty string when
 * the job is cancelled or fails. The tests check text, title, author and embedded fonts, that the
 * file appears only when complete, failure reports, and paper chosen by locale or by the caller.
 */
#include "browser/PdfWriterPrinter.h"

#include "PdfWriterPaper.h"
#include "core/Version.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

#include "FakeDialogs.h"
#include "FileSizeLimit.h"
#include "PdfInfo.h"
#include "PdfProbe.h"
#include "Sandbox.h"

using namespace cardpress;

using cardpress::PdfWriterPrinter;
using testing_support::DialogKind;
using testing_support::FakeDialogs;

namespace fs = std::filesystem;

namespace {

// A glyph run of the text in Liberation Serif, its glyphs side by side from 0.
QGlyphRun glyphRun(const QString& text, int pixelSize) {
    // The font must be installed for the runs to hold real glyphs; QRawFont::fromFont takes
    // whatever font Qt matches to the name.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(pixelSize);
    const QRawFont raw = QRawFont::fromFont(font);
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(raw.glyphIndexesForString(text));
    QList<QPointF> positions;
    qreal x = 0;
    // Each glyph sits where the advances before it end: with advances of 50 and 30, the positions
    // are 0, 50 and 80.
    for (const QPointF& advance : raw.advancesForGlyphIndexes(run.glyphIndexes())) {
        positions.push_back({x, 0});
        x += advance.x();
    }
    run.setPositions(positions);
    return run;
}

// A job that paints as it is told, with the title given.
class PaintingJob : public cardpress::PrintJob {
public:
    using Paint = std::function<void(cardpress::PageCanvas&)>;
    // An empty title is the case in which the writer titles the PDF after its file name.
    explicit PaintingJob(Paint paint, QString title = {})
        : m_paint(std::move(paint)), m_title(std::move(title)) {}
    QString title() const override { return m_title; }
    // The paper is ignored; the job only paints what the callback draws.
    void paint(cardpress::PageCanvas& canvas, const cardpress::PagePaper&) override {
        m_paint(canvas);
    }

private:
    Paint m_paint;
    QString m_title;
};

// One page with one line of text.
void paintHello(cardpress::PageCanvas& canvas) {
    canvas.drawGlyphs(QPointF(200, 400), glyphRun(QStringLiteral("Hello from the job"), 100),
                      std::nullopt);
}

class PdfWriterPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is emplaced here rather than built as a member, because its path depends on
        // the folder made for this test.
        m_folder = testing_support::makeTempDir("writer");
        m_registry.emplace(m_folder + "/registry.ini");
    }

    // A value passed as nullopt is left as it already is in the store, not removed.
    void setValues(const std::optional<std::string>& outputFile,
                   const std::optional<std::string>& bypassSaveAs) {
        if (outputFile)
            m_registry->setValue(cardpress::pdfWriterKey(), "OutputFile", *outputFile);
        if (bypassSaveAs)
            m_registry->setValue(cardpress::pdfWriterKey(), "BypassSaveAs", *bypassSaveAs);
    }

    std::string print(cardpress::Paper paper = cardpress::Paper::Locale) {
        // A new printer each call, so nothing carries over from an earlier job except what the
        // store holds.
        PdfWriterPrinter printer(*m_registry, m_dialogs, paper);
        PaintingJob hello(paintHello);
        return printer.print(hello);
    }

    // The names in a folder, for checking that no temporary file is left behind.
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Sorted, so comparisons do not depend on the order in which the directory lists its
        // entries.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_folder;
    std::optional<cardpress::RegistryStore> m_registry;
    FakeDialogs m_dialogs;
};

TEST_F(PdfWriterPrinterTest, WritesTheOutputFileWithoutAskingWhenBypassIsOne) {
    const std::string out = m_folder + "/out/Ann Lee.pdf";
    fs::create_directories(m_folder + "/out");
    setValues(out, "1");
    EXPECT_EQ(print(), out);
    EXPECT_TRUE(m_dialogs.records().empty());
    EXPECT_NE(testing_support::pdfText(out).find("Hello from the job"), std::string::npos);
    // Only the PDF is in the folder, so no temporary file was left behind.
    EXPECT_EQ(namesIn(m_folder + "/out"), std::vector<std::string>{"Ann Lee.pdf"});
}

TEST_F(PdfWriterPrinterTest, TitlesThePdfAfterItsFileWhenTheJobHasNoTitleAndEmbedsItsFonts) {
    const std::string out = m_folder + "/contacts.pdf";
    setValues(out, "1");
    print();
    // The title is the file name without its .pdf extension.
    EXPECT_EQ(testing_support::pdfInfo(out).title, "contacts");
    const auto fonts = testing_support::pdfFonts(out);
    ASSERT_FALSE(fonts.empty());
    for (const auto& font : fonts)
        EXPECT_TRUE(font.embedded) << font.name;
}

TEST_F(PdfWriterPrinterTest, TitlesThePdfAsTheJobIsAndNamesTheProgram) {
    const std::string out = m_folder + "/Zoe.pdf";
    setValues(out, "1");
    PdfWriterPrinter printer(*m_registry, m_dialogs);
    // A title in escaped Unicode, to check that characters beyond ASCII reach the PDF's
    // information unchanged.
    PaintingJob titled(paintHello, QStringLiteral("Zo\u00eb M\u00fcller & \u0939\u093f\u0928"));
    printer.print(titled);
    const testing_support::PdfInfo info = testing_support::pdfInfo(out);
    EXPECT_EQ(info.title, "Zo\u00eb M\u00fcller & \u0939\u093f\u0928");
    EXPECT_EQ(info.author, cardpress::ProgramName);
    EXPECT_EQ(info.creator, cardpress::ProgramNameAndVersion);
    EXPECT_NE(testing_support::pdfText(out).find("Hello from the job"), std::string::npos);
}

// A job that paints glyph runs and says, page by page, what some of them stand for.
class RunsJob : public cardpress::PrintJob {
public:
    // Each page: the runs to paint, each a text whose glyphs are drawn and what it stands for.
    using Run = std::pair<QString, std::optional<QString>>;
    explicit RunsJob(std::vector<std::vector<Run>> pages) : m_pages(std::move(pages)) {}

    void paint(cardpress::PageCanvas& canvas, const cardpress::PagePaper&) override {
        for (std::size_t p = 0; p < m_pages.size(); ++p) {
            if (p > 0)
                canvas.newPage();
            // Runs on each page start 300 down and are spaced 200 apart, so they never overlap and
            // read back in painting order.
            qreal y = 300;
            for (const auto& [glyphs, text] : m_pages[p]) {
                canvas.drawGlyphs(QPointF(200, y), glyphRun(glyphs, 100), text);
                y += 200;
            }
        }
    }

private:
    std::vector<std::vector<Run>> m_pages;
};

// Readers of the PDF take a run that carries its own text for that text, whatever its glyphs
// are; runs without one read as their glyphs, and a run with empty text adds nothing.
TEST_F(PdfWriterPrinterTest, RunsThatCarryTheirTextReadAsThatText) {
    const std::string out = m_folder + "/runs.pdf";
    setValues(out, "1");
    // Page 1 has a run whose glyphs say xyz but which carries other text; page 2 has a run
    // carrying empty text between two plain ones; page 3 has a single run carrying its own text.
    RunsJob job({{{"Plain", std::nullopt}, {"xyz", QStringLiteral("\u0915\u093f")}},
                 {{"Second", std::nullopt}, {"abc", QString()}, {"Third", std::nullopt}},
                 {{"pqr", QStringLiteral("\u65e5\u672c")}}});
    PdfWriterPrinter printer(*m_registry, m_dialogs);
    EXPECT_EQ(printer.print(job), out);
    EXPECT_EQ(testing_support::pdfPageText(out, 1, 1).find("xyz"), std::string::npos);
    EXPECT_TRUE(testing_support::appearInOrder(
        testing_support::pdfText(out),
        {"Plain", "\u0915\u093f", "Second", "Third", "\u65e5\u672c"}));
    // A run carrying empty text contributes nothing, not even its glyphs.
    EXPECT_EQ(testing_support::pdfText(out).find("abc"), std::string::npos);
    EXPECT_EQ(testing_support::pdfInfo(out).pages, 3);
}

// The program takes the file's appearance as the end of the job: while the pages are being
// written, the file must not exist yet (they go to a temporary file beside it, which Linux
// may keep nameless until it is complete).
TEST_F(PdfWriterPrinterTest, TheFileAppearsOnlyWhenComplete) {
    const std::string out = m_folder + "/Ann Lee.pdf";
    setValues(out, "1");
    bool targetSeenEarly = true;
    PdfWriterPrinter printer(*m_registry, m_dialogs);
    PaintingJob twoPages([&](cardpress::PageCanvas& canvas) {
        paintHello(canvas);
        canvas.newPage();
        paintHello(canvas);
        // Checked inside the job, after both pages are painted but before print() returns and the
        // file is completed.
        targetSeenEarly = fs::exists(out);
    });
    printer.print(twoPages);
    EXPECT_FALSE(targetSeenEarly);
    EXPECT_EQ(testing_support::pdfInfo(out).pages, 2);
    // Besides the store, only the finished PDF is present, so the temporary file was renamed into
    // place, not copied and left.
    EXPECT_EQ(namesIn(m_folder), (std::vector<std::string>{"Ann Lee.pdf", "registry.ini"}));
}

TEST_F(PdfWriterPrinterTest, ReportsAFolderItMayNotWriteTo) {
    // Folder permissions do not restrict root, so the write would succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write to any folder";
    const std::string locked = m_folder + "/locked";
    fs::create_directories(locked);
    // Read and search, but no write: the folder can be listed, but no file can be created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    setValues(locked + "/out.pdf", "1");
    EXPECT_EQ(print(), "");
    // Write permission is restored before the assertions, so a failing ASSERT cannot leave a
    // folder that the temporary-folder cleanup cannot empty.
    fs::permissions(locked, fs::perms::owner_all);
    ASSERT_EQ(m_dialogs.messages().size(), 1u);
    EXPECT_NE(m_dialogs.lastMessage().text.find("cannot be written to"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST_F(PdfWriterPrinterTest, ReadsTheValuesAfreshForEveryJob) {
    PdfWriterPrinter printer(*m_registry, m_dialogs);
    PaintingJob hello(paintHello);
    setValues(m_folder + "/first.pdf", "1");
    printer.print(hello);
    // BypassSaveAs keeps the "1" from the first job, so the second file is written only if
    // OutputFile is read again for this job.
    setValues(m_folder + "/second.pdf", std::nullopt);
    printer.print(hello);
    EXPECT_TRUE(fs::exists(m_folder + "/first.pdf"));
    EXPECT_TRUE(fs::exists(m_folder + "/second.pdf"));
}

TEST_F(PdfWriterPrinterTest, ReplacesAnEarlierFileWhole) {
    const std::string out = m_folder + "/old.pdf";
    testing_support::writeFileBytes(out, "not a pdf");
    setValues(out, "1");
    print();
    // rfind with position 0 tests whether the file starts with the PDF header, proving the old
    // bytes were replaced and not appended to.
    EXPECT_EQ(testing_support::readFileBytes(out).rfind("%PDF-", 0), 0u);
}

// A disk that fills up while the PDF is written: the earlier PDF stays as it was, nothing half
// written is left beside it, and the writer says why.
TEST_F(PdfWriterPrinterTest, AFullDiskKeepsTheEarlierFileAndReportsIt) {
    const std::string out = m_folder + "/out/Ann Lee.pdf";
    fs::create_directories(m_folder + "/out");
    testing_support::writeFileBytes(out, "the earlier PDF");
    setValues(out, "1");
    std::string written;
    {
        // The limit lasts only for this block, so the checks below read files without it.
        const testing_support::FileSizeLimit diskFull(2048);
        written = print();
    }
    EXPECT_EQ(written, "");
    EXPECT_EQ(testing_support::readFileBytes(out), "the earlier PDF");
    EXPECT_EQ(namesIn(m_folder + "/out"), std::vector<std::string>{"Ann Lee.pdf"});
    // The message names the target, then CRLF and the system's reason.
    EXPECT_EQ(m_dialogs.texts(),
              std::vector<std::string>{"Quarnel PDF Writer could not write the file " + out +
                                       ":\r\nFile too large."});
}

// what names the case in test output; a nullopt bypassSaveAs leaves the value unset, and
// outputFileSet chooses whether OutputFile is stored at all.
struct AskCase {
    const char* what;
    std::optional<std::string> bypassSaveAs;
    bool outputFileSet;
};

// Lets gtest print a parameter by its description instead of its raw bytes.
void PrintTo(const AskCase& c, std::ostream* os) {
    *os << c.what;
}

class PdfWriterAsks : public PdfWriterPrinterTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(PdfWriterAsks, ForAFileNameAndWritesNothingWhenCancelled) {
    const std::string out = m_folder + "/wanted.pdf";
    setValues(GetParam().outputFileSet ? std::optional(out) : std::nullopt,
              GetParam().bypassSaveAs);
    // No file name is queued, so the save dialog is cancelled and print() returns an empty string.
    EXPECT_EQ(print(), "") << GetParam().what;
    const auto asked = m_dialogs.recordsOf(DialogKind::SaveFileName);
    ASSERT_EQ(asked.size(), 1u);
    // The dialog is offered the stored OutputFile as its starting name, or nothing when none is
    // stored.
    EXPECT_EQ(asked.front().detail, GetParam().outputFileSet ? out : "");
    EXPECT_TRUE(m_dialogs.messages().empty());
    EXPECT_EQ(namesIn(m_folder), std::vector<std::string>{"registry.ini"});
}

TEST_P(PdfWriterAsks, ForAFileNameAndWritesTheOneChosen) {
    const std::string chosen = m_folder + "/chosen.pdf";
    setValues(GetParam().outputFileSet ? std::optional(m_folder + "/wanted.pdf") : std::nullopt,
              GetParam().bypassSaveAs);
    m_dialogs.queueSaveFileName(chosen);
    EXPECT_EQ(print(), chosen) << GetParam().what;
    EXPECT_EQ(namesIn(m_folder), (std::vector<std::string>{"chosen.pdf", "registry.ini"}));
}

// The bypass holds only for BypassSaveAs exactly "1" together with a stored OutputFile; a leading
// space, "0", an absent value or an absent file all lead to the dialog.
const AskCase askCases[] = {
    {"BypassSaveAs absent", std::nullopt, true},
    {"BypassSaveAs \"0\"", "0", true},
    {"BypassSaveAs \" 1\" is not \"1\"", " 1", true},
    {"no output file to write to", "1", false},
};

INSTANTIATE_TEST_SUITE_P(Values, PdfWriterAsks, ::testing::ValuesIn(askCases));

struct FailureCase {
    const char* what;
    // The reason is searched for as a substring of the message.
    const char* target; // inside the test folder
    const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

class PdfWriterFails : public PdfWriterPrinterTest,
                       public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PdfWriterFails, ReportsAtOnceNamingTheFileAndLeavesNothing) {
    // Needed by the case that puts a plain file where a folder should be.
    testing_support::writeFileBytes(m_folder + "/plain-file", "x");
    const std::string target = m_folder + "/" + GetParam().target;
    setValues(target, "1");
    EXPECT_EQ(print(), "");
    ASSERT_EQ(m_dialogs.messages().size(), 1u) << GetParam().what;
    const auto message = m_dialogs.lastMessage();
    // rfind from position 0 checks that the message starts with this prefix.
    EXPECT_EQ(
        message.text.rfind("Quarnel PDF Writer could not write the file " + target + ":\r\n", 0),
        0u)
        << message.text;
    EXPECT_NE(message.text.find(GetParam().reason), std::string::npos) << message.text;
    EXPECT_EQ(message.caption, "Quarnel PDF Writer");
    EXPECT_EQ(message.icon, cardpress::MsgIcon::Exclamation);
    // Nothing was created beside the files the test made itself.
    EXPECT_EQ(namesIn(m_folder), (std::vector<std::string>{"plain-file", "registry.ini"}));
}

const FailureCase failureCases[] = {
    {"a folder that does not exist", "missing/out.pdf", "does not exist"},
    {"a file where the folder should be", "plain-file/out.pdf", "is not a folder"},
    {"a folder in the file's place", ".", ""},
};

INSTANTIATE_TEST_SUITE_P(Targets, PdfWriterFails, ::testing::ValuesIn(failureCases));

TEST(PaperForLocale, IsLetterWhereThatIsTheCustomAndA4Elsewhere) {
    // The United States, Canada and Mexico take Letter; the other locales, and the C locale, take
    // A4.
    EXPECT_EQ(cardpress::paperForLocale(QLocale("en_US")).id(), QPageSize::Letter);
    EXPECT_EQ(cardpress::paperForLocale(QLocale("fr_CA")).id(), QPageSize::Letter);
    EXPECT_EQ(cardpress::paperForLocale(QLocale("es_MX")).id(), QPageSize::Letter);
    EXPECT_EQ(cardpress::paperForLocale(QLocale("en_GB")).id(), QPageSize::A4);
    EXPECT_EQ(cardpress::paperForLocale(QLocale("de_DE")).id(), QPageSize::A4);
    EXPECT_EQ(cardpress::paperForLocale(QLocale::c()).id(), QPageSize::A4);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        // The old value is kept only if the variable was set, so the destructor can tell unset
        // from empty.
        if (const char* old = std::getenv(name))
            m_old = old;
        // A null value unsets the variable instead of setting it.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // here always do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(PaperLocale, FollowsLcAllThenLcPaperThenLang) {
    // LC_ALL is cleared first, since a value from the environment that runs the test would
    // override both of the variables below.
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment paper("LC_PAPER", "en_US.UTF-8");
    ScopedEnvironment lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(cardpress::paperLocale().territory(), QLocale::UnitedStates);
    {
        // LC_ALL wins over LC_PAPER while it is set; the scope restores the unset state
        // afterwards.
        ScopedEnvironment override("LC_ALL", "en_GB@euro");
        EXPECT_EQ(cardpress::paperLocale().territory(), QLocale::UnitedKingdom);
    }
    // Destroyed before paper, so LC_PAPER is first put back to en_US and then to whatever it was
    // before the test.
    ScopedEnvironment noPaper("LC_PAPER", nullptr);
    EXPECT_EQ(cardpress::paperLocale().territory(), QLocale::Germany);
}

TEST_F(PdfWriterPrinterTest, PrintsOnTheLocalesPaper) {
    // Destructors run in reverse order, so the second LC_ALL below restores this one's value, and
    // this one restores the original.
    ScopedEnvironment all("LC_ALL", "en_US.UTF-8");
    setValues(m_folder + "/letter.pdf", "1");
    print();
    // Letter is 612 by 792 points, A4 is 595 by 842.
    EXPECT_EQ(testing_support::pdfInfo(m_folder + "/letter.pdf").pageSize,
              "612 x 792 pts (letter)");
    ScopedEnvironment a4("LC_ALL", "de_DE.UTF-8");
    setValues(m_folder + "/a4.pdf", "1");
    print();
    EXPECT_EQ(testing_support::pdfInfo(m_folder + "/a4.pdf").pageSize, "595 x 842 pts (A4)");
}

// A run's choice of paper holds wherever the user lives; the PDF names the program that made it.
TEST_F(PdfWriterPrinterTest, PrintsOnThePaperChosenWhateverTheLocale) {
    ScopedEnvironment all("LC_ALL", "en_US.UTF-8");
    setValues(m_folder + "/a4.pdf", "1");
    // A paper chosen by the caller overrides the locale, which here would give Letter.
    print(cardpress::Paper::A4);
    const testing_support::PdfInfo a4 = testing_support::pdfInfo(m_folder + "/a4.pdf");
    EXPECT_EQ(a4.pageSize, "595 x 842 pts (A4)");
    EXPECT_EQ(a4.creator, cardpress::ProgramNameAndVersion);
    ScopedEnvironment german("LC_ALL", "de_DE.UTF-8");
    setValues(m_folder + "/letter.pdf", "1");
    print(cardpress::Paper::Letter);
    EXPECT_EQ(testing_support::pdfInfo(m_folder + "/letter.pdf").pageSize,
              "612 x 792 pts (letter)");
}

} // namespace
