#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContactText.h"
#include "conversion/NumberedPath.h"
#include "conversion/OutputPaths.h"
#include "conversion/PlainRunView.h"
#include "platform/TempFolder.h"

using namespace cardpress;

using testing_support::contactFromLines;

namespace {

struct NameCase {
    const char* lines;
    std::string baseName;
};

} // namespace

// Every script's letters stay; what a file name cannot hold goes, and a contact without a
// name is named after its vCard file (here card.vcf).
TEST(ContactBaseName, KeepsEveryLetterAndDropsWhatAFileNameCannotHold) {
    const std::vector<NameCase> cases = {
        {"", "card"},
        {"N:Lee;Ann\r\n", "Ann Lee"},
        {"N:O'Neil/Lee;Ann\r\n", "Ann O'NeilLee"},
        {"N:M\xC3\xBCller;Zo\xC3\xAB\r\n", "Zo\xC3\xAB M\xC3\xBCller"},
        {"N:\xE5\xB1\xB1\xE7\x94\xB0;\xE5\xA4\xAA\xE9\x83\x8E\r\n",
         "\xE5\xA4\xAA\xE9\x83\x8E \xE5\xB1\xB1\xE7\x94\xB0"},
        {"FN:\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 \xCE\x9D\xCE\xB9\xCE\xBA\xCE\xB7 "
         "\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA9\r\n",
         "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 \xCE\x9D\xCE\xB9\xCE\xBA\xCE\xB7 "
         "\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA9"},
        {"N:a*b?c<d>e|f\\\\g;\"Q\". x\r\n", "Q. x abcdefg"},
        {"N:Tab\there\x7F\xC2\x85;x~ y\r\n", "x~ y Tabhere"},
        {"FN:.hidden\r\n", "hidden"},
        {"N:Lee.. ;\xE3\x80\x80 . Ann\r\n", "Ann Lee"},
        {"N:...;\r\n", "card"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(conversion::contactBaseName(contactFromLines(c.lines)), c.baseName) << c.lines;
}

// A name longer than a file name may be is cut where a character ends, leaving room for " (n)"
// and the extension within the file system's 255 bytes.
TEST(ContactBaseName, ALongNameIsCutToFitAFileName) {
    std::string cyrillic;
    for (int i = 0; i < 200; ++i)
        cyrillic += "\xD0\x96";
    const auto baseNameOf = [](const std::string& name) {
        return conversion::contactBaseName(contactFromLines("FN:" + name + "\r\n"));
    };
    EXPECT_EQ(baseNameOf(cyrillic), cyrillic.substr(0, conversion::MaxBaseNameBytes));
    EXPECT_EQ(baseNameOf(std::string(10 << 20, 'x')),
              std::string(conversion::MaxBaseNameBytes, 'x'));
    // A cut that ends in a blank drops it, as at any end of a file name.
    EXPECT_EQ(baseNameOf(std::string(conversion::MaxBaseNameBytes - 1, 'a') + " b"),
              std::string(conversion::MaxBaseNameBytes - 1, 'a'));
    static_assert(conversion::MaxBaseNameBytes + sizeof " (99999).html" - 1 == 255);
}

TEST(ContactBaseName, NamelessContactOfAFileWithoutAUsableNameIsContact) {
    Contact nameless;
    EXPECT_EQ(conversion::contactBaseName(nameless), "Contact");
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
        EXPECT_EQ(conversion::numberedPath(c.path, c.number, '/'), c.numbered) << c.path;
}

// A second contact of the same name in one run gets its own PDF instead of replacing the first.
TEST(PathClaims, NumbersPathsAlreadyHandedOut) {
    conversion::PathClaims claims('/');
    EXPECT_EQ(claims.claim("/out/Ann Lee.pdf"), "/out/Ann Lee.pdf");
    EXPECT_EQ(claims.claim("/out/Bo Chen.pdf"), "/out/Bo Chen.pdf");
    EXPECT_EQ(claims.claim("/out/Ann Lee.pdf"), "/out/Ann Lee (2).pdf");
    EXPECT_EQ(claims.claim("/out/Ann Lee.pdf"), "/out/Ann Lee (3).pdf");
    // A numbered form that another name already took is passed over.
    EXPECT_EQ(claims.claim("/out/Bo Chen (2).pdf"), "/out/Bo Chen (2).pdf");
    EXPECT_EQ(claims.claim("/out/Bo Chen.pdf"), "/out/Bo Chen (3).pdf");
    EXPECT_TRUE(claims.contains("/out/Ann Lee (3).pdf"));
    EXPECT_FALSE(claims.contains("/out/Ann Lee (4).pdf"));
}

// A file of many nameless contacts asks for one path again and again.
TEST(PathClaims, AThousandClaimsOfOnePath) {
    conversion::PathClaims claims('/');
    std::string last;
    for (int i = 0; i < 1000; ++i)
        last = claims.claim("/out/a1.pdf");
    EXPECT_EQ(last, "/out/a1 (1000).pdf");
}

TEST(DestinationFolderChoice, FollowsTheSaveOptions) {
    conversion::PlainRunView view;
    view.chooseFolder("/typed/out/");
    EXPECT_EQ(conversion::destinationFolder(view, "/cards/a1.vcf"), "/typed/out/");
    EXPECT_EQ(conversion::pathInFolder(view.folder, "Ann Lee.pdf"), "/typed/out/Ann Lee.pdf");

    view.chooseOriginalFolders();
    EXPECT_EQ(conversion::destinationFolder(view, "/cards/a1.vcf"), "/cards/");
    EXPECT_EQ(conversion::pathInFolder("/cards/", "Ann Lee.pdf"), "/cards/Ann Lee.pdf");

    view.saveBesideOriginal = false;
    EXPECT_EQ(conversion::destinationFolder(view, "/cards/a1.vcf"), "");
}

// In the modes that put every listed file on one page the run passes no source; the first
// listed file's folder then receives the output.
TEST(DestinationFolderChoice, ManyToOnePagesUseTheFirstListedFileWhenNoSourceIsGiven) {
    conversion::PlainRunView view;
    EXPECT_EQ(conversion::manyToOneSource(view, ""), "");
    view.rows = {"/first/a.vcf", "/second/b.vcf"};
    EXPECT_EQ(conversion::manyToOneSource(view, ""), "/first/a.vcf");
    EXPECT_EQ(conversion::manyToOneSource(view, "/given/c.vcf"), "/given/c.vcf");
}

TEST(IntermediatePage, LivesInThePrivateTemporaryFolder) {
    EXPECT_EQ(conversion::intermediatePagePath("contacts.html"),
              cardpress::runTempFolder() + "/contacts.html");
}
