/*
 * Tests the conversion's text filters. keepPrintableAscii keeps only codes 32 to 126;
 * keepFileNameCharacters drops what a file name cannot hold and trims blanks and dots at both
 * ends; stringSieve keeps or drops the characters of a given set. Multi-byte UTF-8 characters are
 * handled as wholes, and a stray byte that forms no character is dropped by both filters.
 */
#include "conversion/TextSieve.h"

#include <gtest/gtest.h>

#include "TestName.h"

using namespace cardpress;

namespace {

struct SieveCase {
    const char* name;
    std::string text;
    std::string expected;
};

void PrintTo(const SieveCase& c, std::ostream* os) {
    *os << c.name;
}

class KeepPrintableASCIICases : public testing::TestWithParam<SieveCase> {};

// Every byte of a character of two or more bytes is 128 or above, so the whole character goes, for
// example "Jos" plus two such characters plus "X" gives "JosX".
TEST_P(KeepPrintableASCIICases, KeepsCodes32To126Only) {
    EXPECT_EQ(conversion::keepPrintableAscii(GetParam().text), GetParam().expected);
}

// Space and tilde are the two ends of the range and stay, while delete and NUL fall just outside
// it and go.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepPrintableASCIICases,
    testing::Values(
        SieveCase{"empty", "", ""},
        SieveCase{"controls and an accented letter", "\ta\r\nb\xC3\xA9", "ab"},
        SieveCase{"the two ends of the range", " ~", " ~"},
        SieveCase{"delete and NUL", std::string("a\x7F\0b", 4), "ab"},
        SieveCase{"a name with punctuation", "Ann O'Lee-Smith, Jr.", "Ann O'Lee-Smith, Jr."},
        SieveCase{"characters of three and four bytes", "Jos\xE2\x82\xAC\xF0\x9F\x98\x80X", "JosX"},
        SieveCase{"a stray byte", "a\xA9z", "az"}),
    [](const auto& info) { return testing_support::testName(info.param.name); });

class KeepFileNameCharactersCases : public testing::TestWithParam<SieveCase> {};

TEST_P(KeepFileNameCharactersCases, KeepsWhatAFileNameCanHold) {
    EXPECT_EQ(conversion::keepFileNameCharacters(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepFileNameCharactersCases,
    testing::Values(
        SieveCase{"empty", "", ""},
        SieveCase{"letters of any script", "Zo\xC3\xAB \xE5\xB1\xB1\xE7\x94\xB0 \xF0\x9F\x98\x80",
                  "Zo\xC3\xAB \xE5\xB1\xB1\xE7\x94\xB0 \xF0\x9F\x98\x80"},
        SieveCase{"the nine characters a file name cannot hold", "a/b\\c:d*e?f\"g<h>i|j",
                  "abcdefghij"},
        SieveCase{"control characters, delete and C1 controls",
                  std::string("a\tb\r\nc\0d\x7F"
                              "e\xC2\x80"
                              "f\xC2\x9F"
                              "g",
                              16),
                  "abcdefg"},
        SieveCase{"a stray byte", "a\xA9z", "az"},
        SieveCase{"blanks and dots trimmed at both ends only", " . Ann. O. Lee .. ", "Ann. O. Lee"},
        SieveCase{"no-break and ideographic blanks at the ends",
                  "\xC2\xA0\xE3\x80\x80x\xE3\x80\x80y\xE2\x80\x83", "x\xE3\x80\x80y"},
        SieveCase{"nothing but blanks and dots", " .. . ", ""}),
    [](const auto& info) { return testing_support::testName(info.param.name); });

// Matching is case-sensitive, so the capital vowels E, O and A stay while the small ones go.
TEST(StringSieve, DropsTheSetWhenKeepIsFalse) {
    EXPECT_EQ(conversion::stringSieve("Education Of An Owl", "aeiou", false), "Edctn Of An Owl");
}

TEST(StringSieve, KeepsEachOccurrenceInTextOrder) {
    EXPECT_EQ(conversion::stringSieve("banana", "an", true), "anana");
    // An empty set keeps nothing when keep is true and everything when it is false.
    EXPECT_EQ(conversion::stringSieve("banana", "", true), "");
    EXPECT_EQ(conversion::stringSieve("banana", "", false), "banana");
}

TEST(StringSieve, ComparesWholeCharactersNotBytes) {
    // é and è share their first byte; only the character in the set may pass.
    EXPECT_EQ(conversion::stringSieve("\xC3\xA9\xC3\xA8", "\xC3\xA9", true), "\xC3\xA9");
    // With keep false, the character outside the set is the one left, even though it shares the
    // lead byte.
    EXPECT_EQ(conversion::stringSieve("\xC3\xA9\xC3\xA8", "\xC3\xA9", false), "\xC3\xA8");
}

} // namespace
