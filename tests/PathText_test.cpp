/*
 * Tests the path-text helpers in files: taking a file name or its folder, cutting an extension,
 * and collapsing doubled separators. Each helper is given its separator explicitly, so Windows and
 * POSIX rules are both checked on one platform. The other separator's character is left as
 * ordinary text.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <string>

using namespace cardpress;

namespace {

struct PathCase {
    const char* input;
    const char* expected;
};

// Quotes the input so that an empty path reads as "" in test names and failure output.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << '"' << c.input << '"';
}

class GetFileNameWindows : public testing::TestWithParam<PathCase> {};
TEST_P(GetFileNameWindows, TakesTheTextAfterTheLastBackslash) {
    // A path ending in the separator yields an empty name. With '\\' forward slashes are not
    // split, so "C:/a/b.vcf" comes back whole.
    EXPECT_EQ(files::fileNameOf(GetParam().input, '\\'), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, GetFileNameWindows,
                         testing::Values(PathCase{R"(C:\a\b.vcf)", "b.vcf"},
                                         PathCase{"b.vcf", "b.vcf"}, PathCase{R"(C:\a\)", ""},
                                         PathCase{"", ""}, PathCase{"C:/a/b.vcf", "C:/a/b.vcf"}));

class GetFolderPathWindows : public testing::TestWithParam<PathCase> {};
TEST_P(GetFolderPathWindows, KeepsTheTextUpToTheLastBackslash) {
    // The folder keeps its trailing backslash, and a bare name has no folder, so it gives an empty
    // string.
    EXPECT_EQ(files::folderOf(GetParam().input, '\\'), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, GetFolderPathWindows,
                         testing::Values(PathCase{R"(C:\a\b.vcf)", R"(C:\a\)"},
                                         PathCase{"b.vcf", ""}, PathCase{R"(C:\a\)", R"(C:\a\)"},
                                         PathCase{"", ""}));

class StripExtensionCases : public testing::TestWithParam<PathCase> {};
TEST_P(StripExtensionCases, CutsAtTheLastDotUnlessItLeads) {
    // Only a dot at position 0 is spared. "..vcf" has its last dot at 1 and becomes ".", while
    // "a." loses just its dot.
    EXPECT_EQ(files::withoutExtension(GetParam().input), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, StripExtensionCases,
                         testing::Values(PathCase{"x.y.vcf", "x.y"}, PathCase{".vcf", ".vcf"},
                                         PathCase{"README", "README"}, PathCase{"", ""},
                                         PathCase{"a.", "a"}, PathCase{"..vcf", "."}));

class NormalizePathWindows : public testing::TestWithParam<PathCase> {};
TEST_P(NormalizePathWindows, CollapsesPairsAndKeepsANetworkPrefix) {
    EXPECT_EQ(files::normalizedPath(GetParam().input, '\\'), GetParam().expected);
}
// A leading run of one, three or four backslashes comes out as the two of a network prefix, and a
// lone "\" becomes "\\". Further in, each adjacent pair becomes one, so three backslashes leave
// two and four also leave two.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizePathWindows,
                         testing::Values(PathCase{R"(C:\out\\a.pdf)", R"(C:\out\a.pdf)"},
                                         PathCase{R"(\\server\\share\x)", R"(\\server\share\x)"},
                                         PathCase{R"(\\\server\x)", R"(\\server\x)"},
                                         PathCase{R"(\folder\x)", R"(\\folder\x)"},
                                         PathCase{R"(C:\a\\\b)", R"(C:\a\\b)"},
                                         PathCase{R"(C:\a\\\\b)", R"(C:\a\\b)"},
                                         PathCase{R"(\)", R"(\\)"}, PathCase{R"(\\\\)", R"(\\)"},
                                         PathCase{"", ""}, PathCase{"C:/a//b", "C:/a//b"}));

class NormalizePathPosix : public testing::TestWithParam<PathCase> {};
TEST_P(NormalizePathPosix, CollapsesEveryPairTheLeadingOneIncluded) {
    EXPECT_EQ(files::normalizedPath(GetParam().input, '/'), GetParam().expected);
}
// Unlike the Windows case, the leading pair collapses too, and a lone "/" stays as it is.
// "/out///a" keeps two slashes because only one pair is found in the run of three.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizePathPosix,
                         testing::Values(PathCase{"/home//ann/a.pdf", "/home/ann/a.pdf"},
                                         PathCase{"//home/ann", "/home/ann"},
                                         PathCase{"/home/ann", "/home/ann"},
                                         PathCase{"/out///a", "/out//a"}, PathCase{"/", "/"},
                                         PathCase{"", ""}, PathCase{R"(a\\b)", R"(a\\b)"}));

TEST(PathTextPosix, SplitsOnTheSlash) {
    EXPECT_EQ(files::fileNameOf("/home/ann/b.vcf", '/'), "b.vcf");
    EXPECT_EQ(files::folderOf("/home/ann/b.vcf", '/'), "/home/ann/");
    EXPECT_EQ(files::fileNameOf("/home/ann/", '/'), "");
}

// Calls that omit the separator must behave exactly like calls passing NativeSeparator.
TEST(PathTextPosix, TheNativeSeparatorIsTheDefault) {
    EXPECT_EQ(files::fileNameOf("/a/b.vcf"), files::fileNameOf("/a/b.vcf", files::NativeSeparator));
    EXPECT_EQ(files::normalizedPath("//a"), files::normalizedPath("//a", files::NativeSeparator));
}

} // namespace
