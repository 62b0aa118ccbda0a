/*
 * Checks how clsVCF turns card files into record fields: each case writes its text to a file,
 * hands the path to setFilename, then compares the map from recordFields and any AppError thrown.
 * Line cases are grouped into names, properties, addresses and photos, and all share one
 * parameterized test body. Fixture files on disk are checked the same way, with their photo
 * compared byte for byte against an image file. The last tests parse a second file into the same
 * record and compare a UTF-16 file with its Windows-1252 twin.
 */
#include "core/clsVCF.h"

#include <cctype>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>

#include "RecordFields.h"
#include "Sandbox.h"
#include "core/AppError.h"

using namespace cardpress;

using testing_support::RecordFields;

namespace {

// The number and description an AppError must carry; expectError checks its source separately.
struct ExpectedError {
    int number;
    std::string description;
};

// A photo of wrong length gives error 1 (see WrongLength); a character outside the Base64
// alphabet, such as a dash or a web address, gives error 2.
const ExpectedError BadBase64{1, "Bad Base64 string."};
const ExpectedError BadCharacter{2, "Bad character In Base64 string."};

// Holds the fields even when parsing threw, so a case can check both what was set and the error.
struct Parsed {
    RecordFields fields;
    std::optional<AppError> error;
};

// Only AppError is caught, and the fields are read after it. Values set before the throw are still
// compared, which the broken-photo cases rely on.
Parsed parseFile(const std::string& path) {
    clsVCF record;
    std::optional<AppError> error;
    try {
        record.setFilename(path);
    } catch (const AppError& e) {
        error = e;
    }
    return {testing_support::recordFields(record), error};
}

// The bytes go to disk untouched, so each case controls its own line endings, byte order mark and
// encoding.
std::string writeCard(const std::string& bytes) {
    const std::string path = testing_support::makeTempDir("card") + "/card.vcf";
    testing_support::writeFileBytes(path, bytes);
    return path;
}

// Lines joined by CR LF, as exports write them.
std::string lines(std::initializer_list<std::string> lineTexts) {
    std::string text;
    // Every line, the last included, ends in CR LF, so {"A", "B"} gives A CR LF B CR LF; the photo
    // case that ends at a blank line depends on this.
    for (const std::string& line : lineTexts)
        text += line + "\r\n";
    return text;
}

void expectError(const std::optional<AppError>& actual,
                 const std::optional<ExpectedError>& expected) {
    // The streamed message is built only when the check fails, that is, when actual holds an
    // error, so the dereference there never meets an empty optional.
    if (!expected) {
        EXPECT_FALSE(actual) << "unexpected error " << actual->number() << " "
                             << actual->description();
        return;
    }
    // ASSERT leaves the helper at once when nothing was raised, so the lines below never read an
    // empty optional.
    ASSERT_TRUE(actual) << "no error raised";
    EXPECT_EQ(actual->number(), expected->number);
    EXPECT_EQ(actual->description(), expected->description);
    EXPECT_EQ(actual->source(), "Base64Decode");
}

// ---- Line rules ---------------------------------------------------------------------------

struct LineCase {
    // Becomes the test name through caseName, so it must contain only letters, digits and
    // underscores and be unique within its suite.
    const char* title;
    std::string text;
    // The whole map is compared, so a field missing here must also be missing from the record.
    RecordFields expected;
    std::optional<ExpectedError> error = std::nullopt;
};

// Lets gtest print the title instead of the raw struct bytes when a case fails.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.title;
}

class LineRuleTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRuleTest, GivesTheRecord) {
    const LineCase& c = GetParam();
    const Parsed parsed = parseFile(writeCard(c.text));
    EXPECT_EQ(parsed.fields, c.expected);
    expectError(parsed.error, c.error);
}

// N sets the names whatever its place, a surname-only N leaves the first name that FN gave, and
// only the first two N components count. Property names match in any letter case. The value is
// trimmed before the CR is dropped, so leading spaces go while trailing spaces and tabs stay.
const LineCase NameCases[] = {
    // N sets the given name wherever it stands; FN fills it only for a card without N.
    {"FnAfterNKeepsTheGivenName",
     lines({"N:Doe;John", "FN:John Doe"}),
     {{"LastName", "Doe"}, {"FirstName", "John"}}},
    {"NAfterFnSetsTheGivenName",
     lines({"FN:John Doe", "N:Doe;John"}),
     {{"LastName", "Doe"}, {"FirstName", "John"}}},
    {"FnWithoutN", lines({"FN:John Doe"}), {{"FirstName", "John Doe"}}},
    {"SurnameOnlyNLeavesTheFirstName",
     lines({"FN:John Doe", "N:Doe"}),
     {{"FirstName", "John Doe"}, {"LastName", "Doe"}}},
    {"NWithParametersDropsFurtherComponents",
     lines({"N;CHARSET=UTF-8:Doe;John;Q.;Dr.;Jr."}),
     {{"LastName", "Doe"}, {"FirstName", "John"}}},
    {"NamesAnyLetterCase",
     lines({"n:doe;john", "fn:x"}),
     {{"LastName", "doe"}, {"FirstName", "john"}}},
    // Trimmed before the CR goes: spaces before the line end stay, tabs stay.
    {"CleanTrimsSpacesBeforeRemovingCr",
     lines({"FN:  John  ", "NICKNAME:\tJo"}),
     {{"FirstName", "John  "}, {"Nickname", "\tJo"}}},
};

// ORG keeps its semicolons only when it has no parameters, and FN, TITLE, ROLE, NICKNAME and BDAY
// are ignored once they carry parameters. A value stops at a second colon, so 01-01T10:00 gives
// 01-01T10. TEL picks its field from keywords such as FAX, CELL and PAGER. A single-value field
// keeps the last line, while list fields append in order, duplicates included.
const LineCase PropertyCases[] = {
    {"BareOrgKeepsItsSemicolons", lines({"ORG:Acme;Sales"}), {{"Organization", "Acme;Sales"}}},
    {"OrgWithParametersKeepsTheName",
     lines({"ORG;CHARSET=UTF-8:Acme;Sales"}),
     {{"Organization", "Acme"}}},
    {"BareProperties",
     lines({"TITLE:Boss", "ROLE:Buyer", "NICKNAME:Jo", "BDAY:01-01T10:00"}),
     {{"Title", "Boss"}, {"Role", "Buyer"}, {"Nickname", "Jo"}, {"Birthday", "01-01T10"}}},
    {"BareOnlyPropertiesIgnoreParameters",
     lines({"FN;CHARSET=UTF-8:John", "TITLE;CHARSET=UTF-8:Boss", "ROLE;X=1:Buyer",
            "NICKNAME;X=1:Jo", "BDAY;VALUE=DATE:2000-01-01"}),
     {}},
    {"Telephones",
     lines({"TEL;TYPE=WORK,FAX:555", "tel;type=cell:556", "TEL;PAGER:557", "TEL;TYPE=WORK:558",
            "TEL:559", "TEL:tel:560", "item3.TEL;type=HOME:561 "}),
     {{"HomeFax", "555"},
      {"Mobile", "556"},
      {"Pager", "557"},
      {"BusinessPhones[0]", "558"},
      {"HomePhones[0]", "559"},
      {"HomePhones[1]", "tel"},
      {"HomePhones[2]", "561 "}}},
    {"LaterSingleValueWins", lines({"TEL;CELL:1", "TEL;CELL:2"}), {{"Mobile", "2"}}},
    {"EmailsInAnyForm",
     lines(
         {"EMAIL;TYPE=INTERNET:a@x.org", "item1.EMAIL:b@x.org", "email:c@x.org", "EMAIL:a@x.org"}),
     {{"Emails[0]", "a@x.org"},
      {"Emails[1]", "b@x.org"},
      {"Emails[2]", "c@x.org"},
      {"Emails[3]", "a@x.org"}}},
    {"UrlKeepsItsColonsAndSpaces",
     lines({"URL;TYPE=WORK:https://x.example:8443/a?b=c", "item2.URL: http://y.example "}),
     {{"Urls[0]", "https://x.example:8443/a?b=c"}, {"Urls[1]", " http://y.example "}}},
    {"QuotedPrintableNoteStopsAtItsFirstLine",
     lines({"NOTE;ENCODING=QUOTED-PRINTABLE:Call=0D=0A=", "me back"}),
     {{"Notes", "Call"}}},
    {"NoteKeepsItsColons", lines({"NOTE: Meet at 10:30 "}), {{"Notes", "Meet at 10:30"}}},
    {"CardFramingAndUnknownLinesChangeNothing",
     lines({"BEGIN:VCARD", "VERSION:3.0", ":no name", "   :blank name", "no colon here", "",
            "X-ABLabel:_$!<Work>!$_", "END:VCARD"}),
     {}},
};

// ADR components go by position. When the second component is empty, the third becomes Address1;
// otherwise the second is Address1 and the third Address2. Escaped \n and =0D in a street become
// spaces, components past the country are dropped and none are trimmed. A shorter later ADR
// overwrites only the parts it has, and an ADR without WORK fills the home fields.
const LineCase AddressCases[] = {
    {"HomeAddressWithoutExtendedPart",
     lines({"ADR;HOME:;;1 Main St;Springfield;IL;627;USA"}),
     {{"HomeAddress1", "1 Main St"},
      {"HomeCity", "Springfield"},
      {"HomeState", "IL"},
      {"HomePostal", "627"},
      {"HomeCountry", "USA"}}},
    {"WorkAddressWithExtendedPart",
     lines({"ADR;WORK:;Suite 5;1 Main St;Springfield;IL;627;USA"}),
     {{"BusinessAddress1", "Suite 5"},
      {"BusinessAddress2", "1 Main St"},
      {"BusinessCity", "Springfield"},
      {"BusinessState", "IL"},
      {"BusinessPostal", "627"},
      {"BusinessCountry", "USA"}}},
    {"LineBreaksInsideAStreetBecomeSpaces",
     lines({"item2.ADR:;;Line 1\\nLine 2=0DEnd;Town"}),
     {{"HomeAddress1", "Line 1 Line 2 End"}, {"HomeCity", "Town"}}},
    {"ShorterAddressKeepsEarlierFields",
     lines({"ADR;WORK:;Suite 5;1 Main St;Springfield", "ADR;type=work:;;2 High St"}),
     {{"BusinessAddress1", "2 High St"},
      {"BusinessAddress2", "1 Main St"},
      {"BusinessCity", "Springfield"}}},
    {"ComponentsAfterTheCountryAreIgnored",
     lines({"ADR:;;1 Main St;Town;ST;123;Land;extra;more"}),
     {{"HomeAddress1", "1 Main St"},
      {"HomeCity", "Town"},
      {"HomeState", "ST"},
      {"HomePostal", "123"},
      {"HomeCountry", "Land"}}},
    {"ComponentsAreNotTrimmed",
     lines({"ADR: ;; 1 Main St ; Springfield ;IL"}),
     {{"HomeAddress1", " 1 Main St "}, {"HomeCity", " Springfield "}, {"HomeState", "IL"}}},
};

// Photo data runs until a line ending in one or two pads, a blank line, ZENDVCARD or END:VCARD;
// without such an end nothing is set. TYPE=JPEG;ENCODING=B marks no photo. The extension is gif
// only for an upper-case TYPE=GIF header. A failed decode sets the extension but no Photo. Each
// header is found at its first place in a line, even inside a NOTE.
const LineCase PhotoCases[] = {
    {"DataEndingInTwoPads",
     lines({"PHOTO;ENCODING=B;TYPE=JPEG:TWFuTQ=="}),
     {{"Photo", "ManM"}, {"PhotoExtension", "jpg"}}},
    {"DataEndingAtABlankLine",
     lines({"PHOTO;TYPE=JPEG;ENCODING=BASE64:", " TWFu", " TWFu", "", "N:Doe"}),
     {{"Photo", "ManMan"}, {"PhotoExtension", "jpg"}, {"LastName", "Doe"}}},
    {"DataEndingInOnePad",
     lines({"PHOTO:TWE=", "N:Doe"}),
     {{"Photo", "Ma"}, {"PhotoExtension", "jpg"}, {"LastName", "Doe"}}},
    {"DataEndingBeforeZendvcard",
     lines({"X-MS-CARDPICTURE;TYPE=JPEG;ENCODING=BASE64:TWFu", "ZENDVCARD"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"DataEndingBeforeEndOfCard",
     lines({"PHOTO:TWFu", "END:VCARD"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"DataWithoutAnEndChangesNothing", lines({"PHOTO:TWFu"}), {}},
    {"GifHeaderGivesGif",
     lines({"PHOTO;VALUE=URL;TYPE=GIF:R0lG", "END:VCARD"}),
     {{"Photo", "GIF"}, {"PhotoExtension", "gif"}}},
    {"GifHeaderInLowerCaseGivesJpg",
     lines({"photo;value=url;type=gif:R0lG", "END:VCARD"}),
     {{"Photo", "GIF"}, {"PhotoExtension", "jpg"}}},
    {"ParametersInAnotherOrderAreNoPhoto",
     lines({"PHOTO;TYPE=JPEG;ENCODING=B:TWFu", "END:VCARD"}),
     {}},
    {"EveryLineTakesTheFirstOccurrenceOfItsHeader",
     lines({"NOTE:see PHOTO:TQ==", "PHOTO:TWFu", "END:VCARD"}),
     {{"Notes", "see PHOTO:TQ=="}, {"Photo", "M"}, {"PhotoExtension", "jpg"}}},
    {"TwoPadsLaterInTheFileWinOverOnePad",
     lines({"PHOTO:TWE=", "NOTE:x=="}),
     {{"Notes", "x=="}, {"PhotoExtension", "jpg"}},
     BadCharacter},
    {"WebAddressIsNoBase64",
     lines({"PHOTO;VALUE=URL;TYPE=GIF:http://example.com/a.gif", "END:VCARD"}),
     {{"PhotoExtension", "gif"}},
     BadCharacter},
    {"WrongLength", lines({"PHOTO:TWF", "END:VCARD"}), {{"PhotoExtension", "jpg"}}, BadBase64},
    // The first fault is reported once the whole file is read; a later good photo still
    // counts.
    {"BrokenPhotoThenGoodPhoto",
     lines({"PHOTO;ENCODING=B;TYPE=JPEG:T-E=", "N:Doe;Jane", "PHOTO;VALUE=URL;TYPE=GIF:TWE="}),
     {{"LastName", "Doe"}, {"FirstName", "Jane"}, {"Photo", "Ma"}, {"PhotoExtension", "gif"}},
     BadCharacter},
    {"GoodPhotoThenBrokenPhoto",
     lines({"PHOTO;VALUE=URL;TYPE=GIF:TWE=", "PHOTO;ENCODING=B;TYPE=JPEG:T-E=", "N:Doe;Jane"}),
     {{"LastName", "Doe"}, {"FirstName", "Jane"}, {"Photo", "Ma"}, {"PhotoExtension", "jpg"}},
     BadCharacter},
};

// Names each test after its case title; gtest refuses duplicate names and names with characters
// other than letters, digits and underscores.
const auto caseName = [](const auto& info) {
    return std::string(info.param.title);
};
// All four suites run the same GivesTheRecord body, and the suite prefix keeps equal titles in
// different groups apart.
INSTANTIATE_TEST_SUITE_P(Names, LineRuleTest, ::testing::ValuesIn(NameCases), caseName);
INSTANTIATE_TEST_SUITE_P(Properties, LineRuleTest, ::testing::ValuesIn(PropertyCases), caseName);
INSTANTIATE_TEST_SUITE_P(Addresses, LineRuleTest, ::testing::ValuesIn(AddressCases), caseName);
INSTANTIATE_TEST_SUITE_P(Photos, LineRuleTest, ::testing::ValuesIn(PhotoCases), caseName);

// ---- Fixture files ------------------------------------------------------------------------

struct FixtureCase {
    const char* file;
    RecordFields expected;
    const char* photoFile = nullptr; // the image the photo must decode to, byte for byte
    // Fixture errors are checked like line errors: number, description and Base64Decode as the
    // source.
    std::optional<ExpectedError> error = std::nullopt;
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

class FixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureTest, GivesTheRecord) {
    const FixtureCase& c = GetParam();
    RecordFields expected = c.expected;
    // The photo bytes come from the image file, so the expected map holds the exact decoded bytes
    // rather than Base64 text.
    if (c.photoFile)
        expected["Photo"] =
            testing_support::readFileBytes(testing_support::fixturePath(c.photoFile));
    const Parsed parsed = parseFile(testing_support::fixturePath(c.file));
    EXPECT_EQ(parsed.fields, expected);
    expectError(parsed.error, c.error);
}

// Makes sure the photo expectations rest on real images: the JPEG files start with the JPEG
// start-of-image marker and the GIF with the GIF signature.
TEST(FixtureImages, AreRealImages) {
    const auto start = [](const char* name, std::size_t length) {
        return testing_support::readFileBytes(testing_support::fixturePath(name)).substr(0, length);
    };
    EXPECT_EQ(start("photo-red-8x8.jpg", 2), "\xFF\xD8");
    EXPECT_EQ(start("photo-green-8x8.jpg", 2), "\xFF\xD8");
    EXPECT_EQ(start("photo-blue-4x4.gif", 4), "GIF8");
}

// The fixtures apply the line rules to whole files. The UTF-16 file decodes to readable text, and
// version 4.0 telephone values stop at their tel scheme. The two-card file merges into one record,
// with lists appended and the later card's single fields kept. The broken photo keeps every other
// field but sets no Photo.
const FixtureCase Fixtures[] = {
    {"phone-2.1-photo.vcf",
     {{"FirstName", "Ann"},
      {"LastName", "Lee"},
      {"Mobile", "+1 555 0100"},
      {"HomePhones[0]", "+1 555 0101"},
      {"BusinessPhones[0]", "+1 555 0102"},
      {"HomeFax", "+1 555 0103"},
      {"Emails[0]", "ann@example.com"},
      {"HomeAddress1", "12 Elm Street"},
      {"HomeCity", "Springfield"},
      {"HomeState", "IL"},
      {"HomePostal", "62701"},
      {"HomeCountry", "USA"},
      {"Notes", "Met at the fair"},
      {"PhotoExtension", "jpg"}},
     "photo-red-8x8.jpg"},
    {"export-3.0-grouped-email.vcf",
     {{"FirstName", "Chidi"},
      {"LastName", "Okafor"},
      {"Nickname", "Chid"},
      {"Organization", "Northwind Traders;Logistics;"},
      {"Title", "Fleet Manager"},
      {"Role", "Operations"},
      {"Emails[0]", "chidi@northwind.example"},
      {"Emails[1]", "chidi.okafor@mail.example"},
      {"Mobile", "+44 7700 900123"},
      {"BusinessPhones[0]", "+44 20 7946 0000"},
      {"BusinessAddress1", "400 Harbour Road"},
      {"BusinessCity", "Lagos"},
      {"BusinessState", "LA"},
      {"BusinessPostal", "101241"},
      {"BusinessCountry", "Nigeria"},
      {"Urls[0]", "https://northwind.example:8443/people/chidi"},
      {"PhotoExtension", "jpg"}},
     "photo-green-8x8.jpg"},
    {"version-4.0.vcf",
     {{"FirstName", "Marta"},
      {"LastName", "Nowak"},
      {"Organization", "Vistula Press"},
      {"Emails[0]", "marta@vistula.example"},
      {"Mobile", "tel"},
      {"BusinessPhones[0]", "tel"},
      {"HomeAddress1", "ul. D\u0142uga 5 II p."},
      {"HomeCity", "Krak\u00f3w"},
      {"HomePostal", "30-001"},
      {"HomeCountry", "Poland"},
      {"Urls[0]", "https://vistula.example/marta"},
      {"Birthday", "--0415"},
      {"Notes", "Prefers e-mail"}}},
    {"utf16le-bom.vcf",
     {{"FirstName", "Jos\u00e9"},
      {"LastName", "M\u00fcller"},
      {"Emails[0]", "jose@example.de"},
      {"HomePhones[0]", "030 1234567"},
      {"HomeAddress1", "Stra\u00dfe 1"},
      {"HomeCity", "K\u00f6ln"},
      {"HomePostal", "50667"},
      {"HomeCountry", "Deutschland"},
      {"Notes", "\u20ac 5 \U0001F600"}}},
    {"two-cards.vcf",
     {{"FirstName", "Ben"},
      {"LastName", "Roe"},
      {"Emails[0]", "ann@example.com"},
      {"Emails[1]", "ben@example.com"},
      {"HomePhones[0]", "111"},
      {"HomePhones[1]", "222"},
      {"PhotoExtension", "gif"}},
     "photo-blue-4x4.gif"},
    {"broken-photo.vcf",
     {{"FirstName", "Iris"},
      {"LastName", "Vance"},
      {"Emails[0]", "iris@example.org"},
      {"Mobile", "+1 555 0199"},
      {"Organization", "Vance & Co"},
      {"PhotoExtension", "jpg"}},
     nullptr,
     BadCharacter},
};

// Fixture file names contain dots and dashes, so every other character becomes an underscore:
// two-cards.vcf gives two_cards_vcf. The cast to unsigned char keeps isalnum defined for bytes
// above 127.
INSTANTIATE_TEST_SUITE_P(Files, FixtureTest, ::testing::ValuesIn(Fixtures), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.file))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// ---- Parsing again ------------------------------------------------------------------------

TEST(clsVCFTest, SecondFileEmptiesTheListsAndKeepsUnsetFields) {
    clsVCF record;
    record.setFilename(writeCard(lines({"N:Doe;John", "EMAIL:a@x.org", "TEL:1", "TITLE:Boss"})));
    const std::string second = writeCard(lines({"EMAIL:b@x.org", "FN:Jane Roe"}));
    // Parsing again clears Emails and HomePhones but keeps LastName and Title from the first file,
    // since the second sets neither. FN fills FirstName because this card has no N.
    record.setFilename(second);
    EXPECT_EQ(record.Filename(), second);
    EXPECT_EQ(testing_support::recordFields(record), (RecordFields{{"FirstName", "Jane Roe"},
                                                                   {"LastName", "Doe"},
                                                                   {"Title", "Boss"},
                                                                   {"Emails[0]", "b@x.org"}}));
}

TEST(clsVCFTest, Utf16FileGivesTheSameRecordAsWindows1252) {
    // The literal is split after the \xDF escape because a following e would be read as part of
    // the hex escape.
    const std::string text = lines({"BEGIN:VCARD", "N:M\xFCller;Jos\xE9", "ORG:Caf\xE9 \x80",
                                    "ADR;WORK:;;Stra\xDF"
                                    "e 1;K\xF6ln",
                                    "END:VCARD"});
    // FF FE marks little-endian UTF-16. Each byte then becomes one 16-bit unit, low byte first:
    // 0x20AC gives AC 20, and M gives 4D 00.
    std::string utf16 = "\xFF\xFE";
    for (const char c : text) {
        // Windows-1252 is Latin-1 here but for the euro sign.
        const unsigned unit = c == '\x80' ? 0x20AC : static_cast<unsigned char>(c);
        utf16.push_back(static_cast<char>(unit & 0xFF));
        utf16.push_back(static_cast<char>(unit >> 8));
    }
    const Parsed fromUtf16 = parseFile(writeCard(utf16));
    const Parsed fromWindows1252 = parseFile(writeCard(text));
    // Both encodings must give identical maps, and the euro sign must come out as U+20AC, not as
    // the byte 0x80.
    EXPECT_EQ(fromUtf16.fields, fromWindows1252.fields);
    EXPECT_EQ(fromUtf16.fields.at("Organization"), "Caf\u00e9 \u20ac");
}

} // namespace
