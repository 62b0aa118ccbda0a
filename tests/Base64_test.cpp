/*
 * Table-driven checks of base64::decodeBase64. Each case gives an input and either the expected
 * bytes or an error number. The test compares the decoded bytes, or the raised AppError's number,
 * description and source. The cases cover padding, indented CR LF lines that are skipped, high
 * bytes, and which error wins when an input has more than one fault.
 */
#include "core/Base64.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "core/AppError.h"

using namespace cardpress;

namespace {

struct DecodeCase {
    const char* title;
    std::string input;
    std::string bytes; // expected when error is 0
    // Zero means the input must decode; 1, 2 and 3 are the error numbers describeError maps to
    // messages.
    int error = 0;
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.title;
}

// Any number other than 1 or 2 maps to the padding message, so only 3 is expected to reach it.
std::string describeError(int number) {
    switch (number) {
    case 1:
        return "Bad Base64 string.";
    case 2:
        return "Bad character In Base64 string.";
    default:
        return "Bad Base64 padding.";
    }
}

class Base64DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Base64DecodeTest, DecodesOrRaisesItsError) {
    const DecodeCase& c = GetParam();
    if (c.error == 0) {
        EXPECT_EQ(base64::decodeBase64(c.input), c.bytes);
        return;
    }
    try {
        base64::decodeBase64(c.input);
        // Reached only when the decode returns normally, so a missing error fails the case.
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), c.error);
        EXPECT_EQ(e.description(), describeError(c.error));
        EXPECT_EQ(e.source(), "Base64Decode");
    }
}

// Bytes 0x80 to 0xFF in ascending order, the expected result of the HighBytesSurvive case.
std::string allBytes() {
    std::string bytes;
    for (int i = 0x80; i <= 0xFF; ++i)
        bytes.push_back(static_cast<char>(i));
    return bytes;
}

// A lone CR or LF is not skipped. It either counts as a bad character (error 2) or changes the
// length (error 1), depending on where it falls. Length is checked first, so a five-character
// input holding a colon still gives error 1.
const DecodeCase Cases[] = {
    {"Empty", "", ""},
    {"OneGroup", "TWFu", "Man"},
    {"OnePad", "TWE=", "Ma"},
    {"TwoPads", "TQ==", "M"},
    {"LinesIndentedByBlanksAndTabs", "TW\r\n  Fu\r\n\tTW\r\nE=", "ManMa"},
    {"PaddedRunsOneAfterAnother", "TQ==TWE=TWFu", "MMaMan"},
    {"PadInsideAGroupShortensIt", "T=Fu", "L\x01"},
    {"LeftoverBitsOfAPadAreIgnored", "TR==", "M"},
    {"HighBytesSurvive",
     "gIGCg4SFhoeIiYqLjI2Oj5CRkpOUlZaXmJmam5ydnp+goaKjpKWmp6ipqqusra6vsLGys7S1"
     "tre4ubq7vL2+v8DBwsPExcbHyMnKy8zNzs/Q0dLT1NXW19jZ2tvc3d7f4OHi4+Tl5ufo6err"
     "7O3u7/Dx8vP09fb3+Pn6+/z9/v8=",
     allBytes()},
    {"FiveCharactersIsALengthError", "TWFuT", "", 1},
    {"LengthIsCheckedBeforeCharacters", "TW:uT", "", 1},
    {"ColonIsABadCharacter", "TWFu:WFu", "", 2},
    {"LoneLineFeedIsKept", "TWF\nTWFu", "", 2},
    {"LoneLineFeedChangesTheLength", "TWFu\nTWFu", "", 1},
    {"LoneCarriageReturnIsKept", "TWF\rTWFu", "", 2},
    // Tabs go after CR LF pairs, so a CR and LF parted by a tab stay.
    {"TabBetweenCrAndLfLeavesThem", "TWFu\r\t\nTWFu", "", 1},
    {"UrlSafeMinusIsRejected", "TW-u", "", 2},
    {"UrlSafeUnderscoreIsRejected", "TW_u", "", 2},
    {"FourPadsAreRejected", "TWFu====", "", 3},
};

// Names each instance after its title so that a failing case is reported by name.
INSTANTIATE_TEST_SUITE_P(Cases, Base64DecodeTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
