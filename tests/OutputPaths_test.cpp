#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactText.h"
#include "platform/TempFolder.h"
#include "render/NumberedPath.h"
#include "render/OutputPaths.h"
#include "render/PlainRunView.h"

using namespace cardpress;

using testing_support::contactFromLines;

namespace {

struct NameCase {
    const char* lines;
    std::string baseName;
};

} // namespace

TEST(ContactBaseName, KeepsPrintableAsciiAndDropsTheEightUnsafeCharacters) {
    const std::vector<NameCase> cases = {
        {"", " "},
        {"N:Lee;Ann\r\n", "Ann Lee"},
        {"N:O'Neil/Lee;Ann\r\n", "Ann O'NeilLee"},
        {"N:M\xC3\xBCller;Zo\xC3\xAB\r\n", "Zo Mller"},
        {"N:a*b?c<d>e|f\\g;\"Q\". x\r\n", "\"Q\". x abcdefg"},
        {"N:Tab\there;x~ y\r\n", "x~ y Tabhere"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(modVCF::contactBaseName(contactFromLines(c.lines)), c.baseName) << c.lines;
}

struct NumberCase {
    std::string path;
    int number;
    std::string numbered;
};

TEST(NumberedPath, PutsTheNumberBeforeTheExtensionOfTheFileName) {
    const std::vector<NumberCase> cases = {
        {"/out/Ann Lee.pdf", 2, "/out/Ann Lee (2).pdf"},
        {"/out/contacts.pdf", 3, "/out/contacts (3).pdf"},
        {"/tmp/x.y.jpg", 2, "/tmp/x.y (2).jpg"},
        {"/tmp/.vcf.jpg", 2, "/tmp/.vcf (2).jpg"},
        {"/tmp/.jpg", 2, "/tmp/.jpg (2)"},
        {"/a.b/name", 2, "/a.b/name (2)"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(modVCF::numberedPath(c.path, c.number, '/'), c.numbered) << c.path;
}

// A second contact of the same name in one run gets its own PDF instead of replacing the first.
TEST(ClaimPdfPath, NumbersPathsAlreadyProducedInTheRun) {
    std::vector<std::string> produced;
    EXPECT_EQ(modVCF::claimPdfPath(produced, "/out/Ann Lee.pdf"), "/out/Ann Lee.pdf");
    EXPECT_EQ(modVCF::claimPdfPath(produced, "/out/Bo Chen.pdf"), "/out/Bo Chen.pdf");
    EXPECT_EQ(modVCF::claimPdfPath(produced, "/out/Ann Lee.pdf"), "/out/Ann Lee (2).pdf");
    EXPECT_EQ(modVCF::claimPdfPath(produced, "/out/Ann Lee.pdf"), "/out/Ann Lee (3).pdf");
    EXPECT_EQ(produced, (std::vector<std::string>{"/out/Ann Lee.pdf", "/out/Bo Chen.pdf",
                                                  "/out/Ann Lee (2).pdf", "/out/Ann Lee (3).pdf"}));
}

TEST(DestinationFolderChoice, FollowsTheSaveOptions) {
    modVCF::PlainRunView view;
    view.chooseFolder("/typed/out/");
    EXPECT_EQ(modVCF::destinationFolder(view, "/cards/a1.vcf"), "/typed/out/");
    EXPECT_EQ(modVCF::pathInFolder(view.folder, "Ann Lee.pdf"), "/typed/out/Ann Lee.pdf");

    view.chooseOriginalFolders();
    EXPECT_EQ(modVCF::destinationFolder(view, "/cards/a1.vcf"), "/cards/");
    EXPECT_EQ(modVCF::pathInFolder("/cards/", "Ann Lee.pdf"), "/cards/Ann Lee.pdf");

    view.saveBesideOriginal = false;
    EXPECT_EQ(modVCF::destinationFolder(view, "/cards/a1.vcf"), "");
}

// In the modes that put every listed file on one page the run passes no source; the first
// listed file's folder then receives the output.
TEST(DestinationFolderChoice, ManyToOnePagesUseTheFirstListedFileWhenNoSourceIsGiven) {
    modVCF::PlainRunView view;
    EXPECT_EQ(modVCF::manyToOneSource(view, ""), "");
    view.rows = {"/first/a.vcf", "/second/b.vcf"};
    EXPECT_EQ(modVCF::manyToOneSource(view, ""), "/first/a.vcf");
    EXPECT_EQ(modVCF::manyToOneSource(view, "/given/c.vcf"), "/given/c.vcf");
}

TEST(IntermediatePage, LivesInThePrivateTemporaryFolder) {
    EXPECT_EQ(modVCF::intermediatePagePath("contacts.html"),
              cardpress::privateTempFolder() + "/contacts.html");
}
