/*
 * Tests how the bytes of a file that names no character set become UTF-8 text. lineText keeps the
 * view when FileText reports the file as UTF-8 and otherwise maps each byte through Windows-1252.
 * The table covers empty and ASCII input, valid UTF-8 and several kinds of invalid UTF-8, NUL
 * bytes, and UTF-16 files recognized by their first byte, including broken surrogates and an odd
 * final byte.
 */
#include "core/TextDecoding.h"

#include <gtest/gtest.h>

#include "core/FileText.h"
#include <string>

using namespace cardpress;

namespace {

struct DecodeCase {
    const char* title;
    std::string bytes;
    std::string text;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.title;
}

class DecodeFileBytesTest : public ::testing::TestWithParam<DecodeCase> {};

// The text of a line of the file that names no character set: UTF-16 is decoded with the whole
// file, UTF-8 stays, anything else is read as Windows-1252.
std::string lineText(const std::string& bytes) {
    // The raw bytes go in unchanged; any UTF-16 handling belongs to FileText.
    const FileText file = FileText::fromString(bytes);
    // Both branches give UTF-8: either the view as it stands or each byte replaced by its
    // Windows-1252 character.
    return file.isUtf8()
               ? std::string(file.view())
               : TextDecoding::singleByteToUtf8(file.view(), TextDecoding::Charset::Windows1252);
}

TEST_P(DecodeFileBytesTest, GivesUtf8Text) {
    EXPECT_EQ(lineText(GetParam().bytes), GetParam().text);
}

// Each title states a rule. Any invalid UTF-8, whether overlong, a surrogate, above the Unicode
// range or cut short, sends the text through Windows-1252 instead of rejecting it, and bytes
// Windows-1252 leaves unassigned keep their own code points.
const DecodeCase Cases[] = {
    {"Empty", "", ""},
    {"AsciiStays", "FN:Ann\r\n", "FN:Ann\r\n"},
    {"ValidUtf8Stays", "FN:Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
     "FN:Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
    {"Utf8ByteOrderMarkStays",
     "\xEF\xBB\xBF"
     "FN:A",
     "\xEF\xBB\xBF"
     "FN:A"},
    {"Latin1LetterIsWindows1252", "FN:Jos\xE9", "FN:Jos\xC3\xA9"},
    {"Windows1252Punctuation", "\x80\x93\x99\x9F", "\xE2\x82\xAC\xE2\x80\x9C\xE2\x84\xA2\xC5\xB8"},
    {"UnassignedWindows1252BytesKeepTheirCodePoints", "\x81\x8D\x8F\x90\x9D",
     "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"OverlongUtf8IsWindows1252", "\xC0\x80", "\xC3\x80\xE2\x82\xAC"},
    {"EncodedSurrogateIsWindows1252", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"AboveUnicodeIsWindows1252", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
    {"TruncatedSequenceIsWindows1252", "A\xC3", "A\xC3\x83"},
    {"NulBytesStay", std::string("A\0B", 3), std::string("A\0B", 3)},
    {"Utf16WithByteOrderMark",
     std::string("\xFF\xFE"
                 "F\0N\0:\0\xE9\0\xAC\x20",
                 12),
     "\xEF\xBB\xBF"
     "FN:\xC3\xA9\xE2\x82\xAC"},
    {"Utf16SurrogatePair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6),
     "\xEF\xBB\xBF\xF0\x9F\x98\x80"},
    {"Utf16UnpairedSurrogates",
     std::string("\xFF\xFE\x3D\xD8"
                 "A\0\x00\xDE",
                 8),
     "\xEF\xBB\xBF\xEF\xBF\xBD"
     "A\xEF\xBF\xBD"},
    {"Utf16OddLastByte",
     std::string("\xFF\xFE"
                 "A\0B",
                 5),
     "\xEF\xBB\xBF"
     "A\xEF\xBF\xBD"},
    // A big-endian mark is still read little-endian: the first byte alone decides.
    {"FirstByteFEIsUtf16", std::string("\xFE\xFF\0A", 4), "\xEF\xBF\xBE\xE4\x84\x80"},
    {"LoneFFIsUtf16OddLength", "\xFF", "\xEF\xBF\xBD"},
};

// Each case is named after its title, so a failure names the rule it breaks.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeFileBytesTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
