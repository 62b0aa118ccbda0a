#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace cardpress;

namespace {

TEST(Utf8, ValidTextIsRecognised) {
    EXPECT_TRUE(utf8::isValid(""));
    EXPECT_TRUE(utf8::isValid("\xF4\x8F\xBF\xBF"));  // U+10FFFF, the last code point
    EXPECT_FALSE(utf8::isValid("\xE0\x9F\xBF"));     // overlong
    EXPECT_FALSE(utf8::isValid("\x80"));             // a continuation byte alone
    EXPECT_FALSE(utf8::isValid("\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(utf8::isValid("\xF4\x90\x80\x80")); // above U+10FFFF
    EXPECT_FALSE(utf8::isValid("Zo\xC3"));           // cut short
}

struct CharacterCase {
    const char* name;
    std::string text;
    char32_t code;
    std::size_t length;
    bool wellFormed;
};

TEST(Utf8, NextTakesOneWholeCharacterOrOneByteOfItsOwn) {
    const CharacterCase cases[] = {
        {"Ascii", "A", U'A', 1, true},
        {"TwoBytes", "\xC3\xAB", U'\u00EB', 2, true},
        {"ThreeBytes", "\xE5\xB1\xB1", U'\u5C71', 3, true},
        {"FourBytes", "\xF0\x9F\x93\x87", U'\U0001F4C7', 4, true},
        {"LoneContinuation", "\x80", 0x80, 1, false},
        {"CutShort", "\xE5\xB1", 0xE5, 1, false},
        {"Overlong", "\xC0\xAF", 0xC0, 1, false},
    };
    for (const CharacterCase& c : cases) {
        const utf8::Character character = utf8::next(c.text, 0);
        EXPECT_EQ(character.code, c.code) << c.name;
        EXPECT_EQ(character.length, c.length) << c.name;
        EXPECT_EQ(character.wellFormed, c.wellFormed) << c.name;
    }
}

TEST(Utf8, CountsCharactersAndEachStrayByteOnce) {
    EXPECT_EQ(utf8::characterCount(""), 0u);
    EXPECT_EQ(utf8::characterCount("Zo\xC3\xAB M\xC3\xBCller"), 10u);
    EXPECT_EQ(utf8::characterCount("\xE5\xB1\xB1\xE7\x94\xB0"), 2u);
    EXPECT_EQ(utf8::characterCount("a\x80\x80"
                                   "b"),
              4u);
}

TEST(Utf8, AppendGivesBackWhatNextReads) {
    for (const char32_t code : {U'A', U'\u00E9', U'\u0939', U'\uFFFD', U'\U0001F4C7'}) {
        std::string text;
        utf8::append(text, code);
        const utf8::Character character = utf8::next(text, 0);
        EXPECT_EQ(character.code, code);
        EXPECT_EQ(character.length, text.size());
        EXPECT_TRUE(utf8::isValid(text));
    }
}

TEST(Utf8, APieceEndsBeforeACharacterItsEndCutsShort) {
    const struct {
        std::string_view text;
        std::size_t whole;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"Zo\xC3\xAB", 4},       // ends on a whole character
        {"Zo\xC3", 2},           // two-byte character cut after its first byte
        {"a\xE2\x82", 1},        // three-byte character cut after two bytes
        {"a\xF0\x9F\x93", 1},    // four-byte character cut after three bytes
        {"\xF0\x9F\x93\x87", 4}, // four whole bytes
        {"a\x80\x80", 3},        // stray continuation bytes are no character cut short
        {"\xE2\x41", 2},         // a broken character is not waited for
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8::wholeCharactersLength(c.text), c.whole) << c.text;
}

TEST(Utf8, ATextIsCutToBytesWhereACharacterEnds) {
    const struct {
        std::string text;
        std::size_t maxBytes;
        std::string cut;
    } cases[] = {
        {"", 0, ""},
        {"abc", 3, "abc"}, // fits: stays whole
        {"abc", 5, "abc"},
        {"abcd", 2, "ab"},
        {"Zo\xC3\xAB", 3, "Zo"}, // the cut would split the two-byte character
        {"Zo\xC3\xAB", 4, "Zo\xC3\xAB"},
        {"a\xE2\x82\xAC", 3, "a"},         // three-byte character
        {"a\xF0\x9F\x93\x87", 4, "a"},     // four-byte character
        {"a\x80\x80\x80", 3, "a\x80\x80"}, // stray continuation bytes are kept
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        utf8::cutToBytes(text, c.maxBytes);
        EXPECT_EQ(text, c.cut) << c.text << " to " << c.maxBytes;
    }
}

} // namespace
