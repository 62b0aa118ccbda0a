/*
 * Tests how contact-card text is read into a Contact record. Each table case writes its text to a
 * file with writeCard, reads it with readContactFile through parseFile, flattens the record with
 * recordFields and compares the resulting field map, along with any AppError caught, to the case's
 * expectation. The fixture cases do the same for stored card files and also compare the decoded
 * photo, byte for byte, with a stored image. The last two tests read a second file into a record
 * that has already been filled, and read one card both as UTF-16 and as Windows-1252.
 */
#include "ContactText.h"
#include "core/Contact.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>

#include "RecordFields.h"
#include "Sandbox.h"
#include "TestName.h"
#include "core/AppError.h"

using namespace cardpress;

using testing_support::RecordFields;

namespace {

// The number and description an AppError must carry; expectError compares them field by field with
// the caught error.
struct ExpectedError {
    int number;
    std::string description;
};

// The two Base64 faults the reader reports. BadBase64 covers data of the wrong length, such as the
// three characters in WrongLength, and data that is missing, as in DataAddressWithoutData.
// BadCharacter covers a character outside the alphabet in data of a proper length.
const ExpectedError BadBase64{1, "Bad Base64 string."};
const ExpectedError BadCharacter{2, "Bad character In Base64 string."};

// What one read gives: the flattened record and, if readContactFile threw an AppError, a copy of
// it. The record's fields are kept even when an error was raised.
struct Parsed {
    RecordFields fields;
    std::optional<AppError> error;
};

// Reads into a fresh Contact so that no earlier case leaks fields. Fields stored before or after a
// fault still reach the comparison, because the throw is caught here rather than in the test.
Parsed parseFile(const std::string& path) {
    Contact record;
    std::optional<AppError> error;
    try {
        testing_support::readContactFile(record, path);
    } catch (const AppError& e) {
        // The caught reference dies with the handler, so the error is copied into the optional.
        error = e;
    }
    // Flattens the record whether or not reading threw, so a case such as BrokenPhotoThenGoodPhoto
    // can check both the fields and the fault.
    return {testing_support::recordFields(record), error};
}

std::string writeCard(const std::string& bytes) {
    // Each card is written as card.vcf inside a directory taken from makeTempDir.
    const std::string path = testing_support::makeTempDir("card") + "/card.vcf";
    testing_support::writeFileBytes(path, bytes);
    return path;
}

// Lines joined by CR LF, as exports write them.
std::string lines(std::initializer_list<std::string> lineTexts) {
    // Every line, the last one included, gets a CR LF ending. A case that needs text with no final
    // line end, such as SoftLineBreakAtTheEndOfTheFileIsDropped, passes a raw string instead.
    std::string text;
    for (const std::string& line : lineTexts)
        text += line + "\r\n";
    return text;
}

// An empty expected means no error may have been raised; otherwise the error must exist and match
// in number, text and source.
void expectError(const std::optional<AppError>& actual,
                 const std::optional<ExpectedError>& expected) {
    if (!expected) {
        // gtest builds the streamed message only when the assertion fails, which is exactly when
        // actual holds an error, so the dereferences happen only when there is a value to read.
        EXPECT_FALSE(actual) << "unexpected error " << actual->number() << " "
                             << actual->description();
        return;
    }
    // ASSERT leaves the function on failure, which keeps the three dereferences below from
    // touching an empty optional.
    ASSERT_TRUE(actual) << "no error raised";
    EXPECT_EQ(actual->number(), expected->number);
    EXPECT_EQ(actual->description(), expected->description);
    // Every expected error in these tests is a Base64 fault, so each one must name Base64Decode as
    // its source.
    EXPECT_EQ(actual->source(), "Base64Decode");
}

// ---- Line rules ---------------------------------------------------------------------------

struct LineCase {
    // Used as the gtest test name through caseName, so it must hold only letters, digits and
    // underscores and be unique within its table.
    const char* title;
    // The raw bytes written to the card file, usually built with lines().
    std::string text;
    // The complete flattened record. A field missing from the map must also be missing from the
    // result, so any stray field fails the case.
    RecordFields expected;
    // Left empty for a case that must read without any error.
    std::optional<ExpectedError> error = std::nullopt;
};

// Makes a failing case print its title instead of a byte dump of the whole struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.title;
}

class LineRuleTest : public ::testing::TestWithParam<LineCase> {};

// One body serves every table below. The text is written to disk and read back, so the reader's
// file handling is part of each case.
TEST_P(LineRuleTest, GivesTheRecord) {
    const LineCase& c = GetParam();
    const Parsed parsed = parseFile(writeCard(c.text));
    EXPECT_EQ(parsed.fields, c.expected);
    expectError(parsed.error, c.error);
}

// Name rules. N gives LastName from its first component and FirstName from its second, and the
// components after those are dropped. FN lands in FirstName only on a card with no N line, so
// 'John Doe' is lost in both surname-only orders. Property names match in any letter case.
const LineCase NameCases[] = {
    // N gives both names wherever it stands; FN fills the first name only for a card without N,
    // even where N holds no given name.
    {"FnAfterNKeepsTheGivenName",
     lines({"N:Doe;John", "FN:John Doe"}),
     {{"LastName", "Doe"}, {"FirstName", "John"}}},
    {"NAfterFnSetsTheGivenName",
     lines({"FN:John Doe", "N:Doe;John"}),
     {{"LastName", "Doe"}, {"FirstName", "John"}}},
    {"FnWithoutN", lines({"FN:John Doe"}), {{"FirstName", "John Doe"}}},
    {"SurnameOnlyNAfterFn", lines({"FN:John Doe", "N:Doe"}), {{"LastName", "Doe"}}},
    {"FnAfterSurnameOnlyN", lines({"N:Doe", "FN:John Doe"}), {{"LastName", "Doe"}}},
    {"FnAfterNWithAnEmptyGivenName", lines({"N:Doe;;;;", "FN:John Doe"}), {{"LastName", "Doe"}}},
    {"NWithAnEmptyGivenNameAfterFn", lines({"FN:John Doe", "N:Doe;;;;"}), {{"LastName", "Doe"}}},
    {"FnWithParametersAfterN",
     lines({"N:Doe;John", "FN;CHARSET=UTF-8:John Doe"}),
     {{"LastName", "Doe"}, {"FirstName", "John"}}},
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

// Single fields take the last line's value, so LaterSingleValueWins keeps Mobile '2'. The list
// fields (Emails, Urls, HomePhones, BusinessPhones) grow in file order and keep duplicates, as
// Emails[3] shows. A bare ORG keeps its semicolons, but once ORG has parameters it keeps only its
// first component. TEL marks route the value: FAX wins over WORK and CELL, CELL wins over PAGER,
// WORK alone gives BusinessPhones, and no mark gives HomePhones. A leading tel: is dropped.
const LineCase PropertyCases[] = {
    {"BareOrgKeepsItsSemicolons", lines({"ORG:Acme;Sales"}), {{"Organization", "Acme;Sales"}}},
    {"OrgWithParametersKeepsTheName",
     lines({"ORG;CHARSET=UTF-8:Acme;Sales"}),
     {{"Organization", "Acme"}}},
    {"BareProperties",
     lines({"TITLE:Boss", "ROLE:Buyer", "NICKNAME:Jo", "BDAY:01-01T10:00"}),
     {{"Title", "Boss"}, {"Role", "Buyer"}, {"Nickname", "Jo"}, {"Birthday", "01-01T10:00"}}},
    // A value is everything after the colon that ends the name.
    {"ValuesKeepTheirColons",
     lines({"ORG:Time: 10:30 Corp", "TITLE:Lead: Ops", "FN:What? Inc: \"Quotes\"",
            "EMAIL:a:b@x.org", "ADR:;;1 Main St: Rear;Town", "TEL;CELL:+1 555: 12",
            "ORG;CHARSET=UTF-8:Acme: East;Sales"}),
     {{"Organization", "Acme: East"},
      {"Title", "Lead: Ops"},
      {"FirstName", "What? Inc: \"Quotes\""},
      {"Emails[0]", "a:b@x.org"},
      {"HomeAddress1", "1 Main St: Rear"},
      {"HomeCity", "Town"},
      {"Mobile", "+1 555: 12"}}},
    {"PropertiesWithParameters",
     lines({"FN;CHARSET=UTF-8:John", "TITLE;CHARSET=UTF-8:Boss", "ROLE;X=1:Buyer",
            "NICKNAME;X=1:Jo", "BDAY;VALUE=DATE:2000-01-01"}),
     {{"FirstName", "John"},
      {"Title", "Boss"},
      {"Role", "Buyer"},
      {"Nickname", "Jo"},
      {"Birthday", "2000-01-01"}}},
    {"FullNameWithALanguage", lines({"FN;LANGUAGE=en:Jane Doe"}), {{"FirstName", "Jane Doe"}}},
    {"Telephones",
     lines({"TEL;TYPE=WORK,FAX:555", "tel;type=cell:556", "TEL;PAGER:557", "TEL;TYPE=WORK:558",
            "TEL:559", "TEL:tel:560", "item3.TEL;type=HOME:561 "}),
     {{"HomeFax", "555"},
      {"Mobile", "556"},
      {"Pager", "557"},
      {"BusinessPhones[0]", "558"},
      {"HomePhones[0]", "559"},
      {"HomePhones[1]", "560"},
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
    {"QuotedPrintableNoteJoinsItsSoftLineBreak",
     lines({"NOTE;ENCODING=QUOTED-PRINTABLE:Call=0D=0A=", "me back"}),
     {{"Notes", "Call me back"}}},
    {"NoteKeepsItsColons", lines({"NOTE: Meet at 10:30 "}), {{"Notes", "Meet at 10:30"}}},
    // The rule is chosen by the name before its parameters and blanks; a name holding two
    // rule names takes the earlier of EMAIL, URL, ADR, TEL.
    {"ABaseNameHoldingTwoRuleNamesTakesTheEarlierRule",
     lines({"X-URL-TEL:http://a.example", "item1.ADR-TEL:;;1 Main St", "X-EMAIL-ADR:a@x.org"}),
     {{"Urls[0]", "http://a.example"}, {"HomeAddress1", "1 Main St"}, {"Emails[0]", "a@x.org"}}},
    {"BaseNameBeforeBlanks",
     lines({"TEL ;WORK:1", "ORG :Acme;Sales"}),
     {{"BusinessPhones[0]", "1"}, {"Organization", "Acme;Sales"}}},
    {"TelephoneMarksDecideInTheirOrderWhereverTheyStand",
     lines({"TEL;TYPE=CELL,FAX:2", "TEL;X-PAGERCELL:3"}),
     {{"HomeFax", "2"}, {"Mobile", "3"}}},
    {"CardFramingAndUnknownLinesChangeNothing",
     lines({"BEGIN:VCARD", "VERSION:3.0", ":no name", "   :blank name", "no colon here", "",
            "X-ABLabel:_$!<Work>!$_", "END:VCARD"}),
     {}},
};

// After the leading empty component, the ADR components fill the extended part, street, city,
// state, postal code and country. With an empty extended part the street goes to Address1; a
// non-empty one takes Address1 and moves the street to Address2. Each component overwrites only
// its own field, so in ShorterAddressKeepsEarlierFields the second address replaces Address1 but
// keeps Address2 and the city. Without WORK, the home fields are filled.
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
    {"LineBreaksAndCRsInsideAnExtendedLineGo",
     lines({"VERSION:2.1", "ADR;WORK:;Floor 2\\nWing B=0DEast\r;1 Main St;Town"}),
     {{"BusinessAddress1", "Floor 2 Wing B East"},
      {"BusinessAddress2", "1 Main St"},
      {"BusinessCity", "Town"}}},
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

// Photo data runs from the header's colon across later lines until a blank line, ZENDVCARD,
// END:VCARD, a line that reads as another property, or the end of the text. PhotoExtension comes
// from the header and is set even when decoding fails. With two photos, the first fault is raised,
// the last photo that decoded stays, and the extension follows the last header read; so
// GoodPhotoThenBrokenPhoto keeps the gif data under jpg.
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
    {"DataRunsToTheEndOfTheText",
     lines({"PHOTO:TWFu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"GifHeaderGivesGif",
     lines({"PHOTO;VALUE=URL;TYPE=GIF:R0lG", "END:VCARD"}),
     {{"Photo", "GIF"}, {"PhotoExtension", "gif"}}},
    {"GifHeaderInLowerCaseGivesJpg",
     lines({"photo;value=url;type=gif:R0lG", "END:VCARD"}),
     {{"Photo", "GIF"}, {"PhotoExtension", "jpg"}}},
    {"ParametersInAnotherOrderAreAPhotoToo",
     lines({"PHOTO;TYPE=JPEG;ENCODING=B:TWFu", "END:VCARD"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"APhotoIsItsOwnLinesData",
     lines({"NOTE:see PHOTO:TQ==", "PHOTO:TWFu", "END:VCARD"}),
     {{"Notes", "see PHOTO:TQ=="}, {"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"DataEndsAtTheNextProperty",
     lines({"PHOTO:TWE=", "NOTE:x=="}),
     {{"Notes", "x=="}, {"Photo", "Ma"}, {"PhotoExtension", "jpg"}}},
    // An iPhone's data has no padding; a 2.1 writer may go on without indenting.
    {"UnpaddedDataOnLinesOfTheirOwn",
     lines({"PHOTO;ENCODING=b;TYPE=JPEG:TWFu", "TWFu", "N:Doe;Ann", "EMAIL:a@x.org=", "END:VCARD"}),
     {{"Photo", "ManMan"},
      {"PhotoExtension", "jpg"},
      {"LastName", "Doe"},
      {"FirstName", "Ann"},
      {"Emails[0]", "a@x.org="}}},
    {"WrongLength", lines({"PHOTO:TWF", "END:VCARD"}), {{"PhotoExtension", "jpg"}}, BadBase64},
    // Data is decoded before it is counted: a wrong length is still the fault reported, even
    // where a bad character comes first, in the header's data and in a line's own value.
    {"WrongLengthWinsOverABadCharacter",
     lines({"PHOTO:T-EuX", "END:VCARD"}),
     {{"PhotoExtension", "jpg"}},
     BadBase64},
    {"WrongLengthWinsOverABadCharacterInALinesOwnData",
     lines({"PHOTO;TYPE=PNG:T-EuX"}),
     {{"PhotoExtension", "png"}},
     BadBase64},
    {"DataBrokenAcrossLinesAtAnyCharacter",
     lines({"PHOTO;ENCODING=B;TYPE=JPEG:", " T", " WFuTW", "\tFu", "   TQ==", ""}),
     {{"Photo", "ManManM"}, {"PhotoExtension", "jpg"}}},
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

// With ENCODING=QUOTED-PRINTABLE, or the bare 2.1 word, escapes are decoded in either hex case,
// and a trailing '=' joins the next line, even inside a multi-byte character. CHARSET picks the
// decoding. With no CHARSET, or an unknown one, each run of escapes is read as UTF-8 where it is
// valid and as Windows-1252 where it is not. Escapes that are not two hex digits stay as written.
const LineCase QuotedPrintableCases[] = {
    {"PhoneExportOfANameInUtf8",
     lines({"N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Dupont;=C3=89milie;;;"}),
     {{"LastName", "Dupont"}, {"FirstName", "\u00c9milie"}}},
    {"Bare21EncodingWordInLowerCaseHex",
     lines({"N;QUOTED-PRINTABLE;CHARSET=utf-8:M=c3=bcller;Zo=C3=AB"}),
     {{"LastName", "M\u00fcller"}, {"FirstName", "Zo\u00eb"}}},
    {"SoftLineBreakJoinsTheNextLine",
     lines({"ADR;HOME;ENCODING=QUOTED-PRINTABLE:;;1 Mai=", "n St;Spring=", "field;IL"}),
     {{"HomeAddress1", "1 Main St"}, {"HomeCity", "Springfield"}, {"HomeState", "IL"}}},
    {"Latin1Charset",
     lines({"FN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:J=FCrgen"}),
     {{"FirstName", "J\u00fcrgen"}}},
    {"Windows1252Charset",
     lines({"ORG;CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:Caf=E9 =80;Bar"}),
     {{"Organization", "Caf\u00e9 \u20ac"}}},
    {"NoCharsetIsUtf8",
     lines({"TITLE;ENCODING=QUOTED-PRINTABLE:=E2=82=AC"}),
     {{"Title", "\u20ac"}}},
    {"UnknownCharsetIsUtf8WhereValid",
     lines({"TITLE;CHARSET=X-UNKNOWN;ENCODING=QUOTED-PRINTABLE:Caf=C3=A9"}),
     {{"Title", "Caf\u00e9"}}},
    {"UnknownCharsetIsWindows1252WhereNotUtf8",
     lines({"TITLE;CHARSET=X-UNKNOWN;ENCODING=QUOTED-PRINTABLE:Caf=E9"}),
     {{"Title", "Caf\u00e9"}}},
    // Each run of escaped bytes is read on its own: one that is not UTF-8 spoils no other.
    {"OnlyTheRunThatIsNotUtf8IsReadAsWindows1252",
     lines({"TITLE;ENCODING=QUOTED-PRINTABLE:Caf=E9 na=C3=AFve"}),
     {{"Title", "Caf\u00e9 na\u00efve"}}},
    {"EscapedBackslashesStartEscapes",
     lines({"NOTE;ENCODING=QUOTED-PRINTABLE:one=5Cntwo=5C,three"}),
     {{"Notes", "one two,three"}}},
    {"EscapedBackslashesIn21EscapeOnlyASemicolon",
     lines({"VERSION:2.1", "NOTE;ENCODING=QUOTED-PRINTABLE:x=5Cny=5C;z"}),
     {{"Notes", "x\\ny;z"}}},
    {"CRsWrittenAsTheyAreGoWhileEscapedOnesBecomeBlanks",
     lines({"NOTE;ENCODING=QUOTED-PRINTABLE:a\rb=0Dc"}),
     {{"Notes", "ab c"}}},
    {"DecodedLineBreaksBecomeOneBlankEach",
     lines({"NOTE;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab=0Ac=0D=0A=0D=0Ad"}),
     {{"Notes", "a b c  d"}}},
    {"MalformedEscapesStayAsWritten",
     lines({"NOTE;ENCODING=QUOTED-PRINTABLE:100=25 =ZZ =4"}),
     {{"Notes", "100% =ZZ =4"}}},
    // The card's end is never part of a value, whatever its last line ends in.
    {"SoftLineBreakNeverJoinsTheEndOfTheCard",
     lines({"BEGIN:VCARD", "EMAIL;ENCODING=QUOTED-PRINTABLE:a@x.org=", "END:VCARD"}),
     {{"Emails[0]", "a@x.org"}}},
    // A character cut in two by a soft line break is whole again.
    {"SoftLineBreakInsideACharacter",
     lines({"FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Ko=C5=", "=82odziej"}),
     {{"FirstName", "Ko\u0142odziej"}}},
    {"SoftLineBreakAtTheEndOfTheFileIsDropped",
     "TITLE;ENCODING=QUOTED-PRINTABLE:Boss=",
     {{"Title", "Boss"}}},
    {"WithoutTheEncodingNothingIsDecoded",
     lines({"FN:=C3=89milie", "NOTE:a=", "TEL:5"}),
     {{"FirstName", "=C3=89milie"}, {"Notes", "a="}, {"HomePhones[0]", "5"}}},
    // A quoted parameter value is no parameter of its own.
    {"EncodingInsideAQuotedValueIsNone",
     lines({"NOTE;LABEL=\"x;ENCODING=QUOTED-PRINTABLE\":a=3Db"}),
     {{"Notes", "a=3Db"}}},
};

// A line that starts with one blank or tab continues the line before it, and only that first
// character is removed, which is why 'Ann Lee' keeps its space. Unfolding comes before the name is
// split from the value, so a fold may fall inside a property name or an address component. Bare LF
// line endings unfold the same way as CR LF.
const LineCase UnfoldingCases[] = {
    {"LineStartingWithABlankContinues",
     lines({"NOTE:Long", " er note", "TEL:5"}),
     {{"Notes", "Longer note"}, {"HomePhones[0]", "5"}}},
    {"LineStartingWithATabContinues", lines({"NOTE:a", "\tb"}), {{"Notes", "ab"}}},
    {"OnlyTheFirstBlankGoes", lines({"FN:Ann", "  Lee"}), {{"FirstName", "Ann Lee"}}},
    {"FoldedAddressKeepsItsTail",
     lines({"ADR;TYPE=HOME:;;1 Main St;Spring", " field;IL;62701;U", " SA"}),
     {{"HomeAddress1", "1 Main St"},
      {"HomeCity", "Springfield"},
      {"HomeState", "IL"},
      {"HomePostal", "62701"},
      {"HomeCountry", "USA"}}},
    {"FoldInsideTheName", lines({"TIT", " LE:Boss"}), {{"Title", "Boss"}}},
    {"LineFeedsOnly", "NOTE:a\n b\nTEL:5\n", {{"Notes", "ab"}, {"HomePhones[0]", "5"}}},
    {"IndentedPhotoDataOfA21Export",
     lines({"PHOTO;ENCODING=BASE64;JPEG:", " TWFu", " TWFu", "", "N:Doe"}),
     {{"Photo", "ManMan"}, {"PhotoExtension", "jpg"}, {"LastName", "Doe"}}},
};

// A file that is not UTF-8 as a whole is read line by line, after its lines are joined.
const LineCase TextCases[] = {
    {"FoldInsideACharacter",
     "FN:\xD0\x90\xD0\r\n \xBB\xD0\xB5\xD0\xBA\xD1\x81\r\nORG:Caf\xC3\xA9\r\n",
     {{"FirstName", "\u0410\u043b\u0435\u043a\u0441"}, {"Organization", "Caf\u00e9"}}},
    {"ALineInTheCharacterSetItNames",
     "N;CHARSET=ISO-8859-1:M\xFCller;J\xF6rg\r\nORG:\xC3\x9C"
     "ber\r\n",
     {{"LastName", "M\u00fcller"}, {"FirstName", "J\u00f6rg"}, {"Organization", "\u00dcber"}}},
};

// Outside 2.1, a backslash escapes a comma, semicolon, backslash or colon, and backslash-n in
// either case becomes a blank. An escaped semicolon never splits components, and an unknown escape
// keeps its backslash.
const LineCase EscapeCases[] = {
    {"CommaSemicolonAndBackslash",
     lines({"FN:Doe\\, Jr. \\; \\\\ x"}),
     {{"FirstName", "Doe, Jr. ; \\ x"}}},
    {"EscapedSemicolonDoesNotSplit",
     lines({"N:Doe\\;Smith;Ann"}),
     {{"LastName", "Doe;Smith"}, {"FirstName", "Ann"}}},
    {"EscapedBackslashBeforeASeparator",
     lines({"N:Doe\\\\;Ann"}),
     {{"LastName", "Doe\\"}, {"FirstName", "Ann"}}},
    {"LineBreaksBecomeBlanks", lines({"NOTE:one\\ntwo\\Nthree"}), {{"Notes", "one two three"}}},
    {"AddressComponents",
     lines({"ADR:;;1 Main St\\, Apt 2;Spring\\;field;IL"}),
     {{"HomeAddress1", "1 Main St, Apt 2"}, {"HomeCity", "Spring;field"}, {"HomeState", "IL"}}},
    {"OrganisationWithParametersSplitsOnlyAtTheSeparator",
     lines({"ORG;TYPE=work:Smith\\; Sons;Sales"}),
     {{"Organization", "Smith; Sons"}}},
    {"UnknownEscapeKeepsItsBackslash", lines({"NOTE:C:\\path"}), {{"Notes", "C:\\path"}}},
    // Google's exports escape the colons of web addresses.
    {"EscapedColon",
     lines({"item1.URL:https\\://example.org", "NOTE:a\\:b"}),
     {{"Urls[0]", "https://example.org"}, {"Notes", "a:b"}}},
    // 2.1 knows only the escaped separator of compound values.
    {"Version21",
     lines({"VERSION:2.1", "N:Doe\\;Smith;Ann", "NOTE:a\\,b\\nc"}),
     {{"LastName", "Doe;Smith"}, {"FirstName", "Ann"}, {"Notes", "a\\,b\\nc"}}},
};

// The type may come from TYPE in any case, from a bare 2.1 word or from MEDIATYPE, and defaults to
// jpg. A data: address is decoded from its Base64 or percent-encoded payload, its media type gives
// the extension, and its faults are reported like those of plain data. An empty value leaves the
// photo fields as they were.
const LineCase ModernPhotoCases[] = {
    {"EncodingInLowerCaseAndPngType",
     lines({"photo;encoding=base64;type=png:TWFu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "png"}}},
    {"Bare21TypeWord",
     lines({"PHOTO;GIF;ENCODING=BASE64:TWFu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "gif"}}},
    {"MediaTypeParameter",
     lines({"PHOTO;ENCODING=b;MEDIATYPE=image/png:TWFu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "png"}}},
    {"NoTypeIsJpg",
     lines({"PHOTO;ENCODING=b:TWFu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"WindowsCardPictureInAnotherOrder",
     lines({"X-MS-CARDPICTURE;ENCODING=BASE64;TYPE=JPEG:TWFu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"FoldedData",
     lines({"PHOTO;ENCODING=b;TYPE=image/jpeg:TW", " Fu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"EmptyValueChangesNothing", lines({"PHOTO;ENCODING=b:", "N:Doe"}), {{"LastName", "Doe"}}},
    // The bytes' own signature names the kind, whatever the header says.
    {"PngBytesUnderAJpegType",
     lines({"PHOTO;ENCODING=b;TYPE=JPEG:iVBORw0KGgo="}),
     {{"Photo", "\x89PNG\r\n\x1A\n"}, {"PhotoExtension", "png"}}},
    {"DataAddressJpeg",
     lines({"PHOTO:data:image/jpeg;base64,TWFu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
    {"DataAddressPngWithParameters",
     lines({"PHOTO;VALUE=uri:DATA:image/png;charset=x;BASE64,TWFu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "png"}}},
    {"DataAddressGifFolded",
     lines({"PHOTO:data:image/gif;base64,TW", " Fu"}),
     {{"Photo", "Man"}, {"PhotoExtension", "gif"}}},
    {"DataAddressPercentEncoded",
     lines({"PHOTO:data:image/png,%89PNG%0d%0A"}),
     {{"Photo", "\x89PNG\r\n"}, {"PhotoExtension", "png"}}},
    {"UndecodableDataAddressIsReported",
     lines({"PHOTO:data:image/jpeg;base64,T-E=", "N:Doe"}),
     {{"PhotoExtension", "jpg"}, {"LastName", "Doe"}},
     BadCharacter},
    {"DataAddressWithoutData",
     lines({"PHOTO:data:image/jpeg"}),
     {{"PhotoExtension", "jpg"}},
     BadBase64},
};

// A photo given by its address is no data: nothing is fetched and nothing is reported.
const LineCase PhotoAddressCases[] = {
    {"WebAddressUnderTheGifHeader",
     lines({"PHOTO;VALUE=URL;TYPE=GIF:http://example.com/a.gif", "END:VCARD"}),
     {}},
    {"SecureWebAddress", lines({"PHOTO;VALUE=uri:https://x.example/p.jpg"}), {}},
    {"BarePhotoHeader", lines({"PHOTO:https://x.example/p.jpg", "END:VCARD"}), {}},
    {"FileAddress", lines({"PHOTO;VALUE=URL:file:///home/ann/p.jpg"}), {}},
    {"AnyValueWithASchemeSeparator", lines({"PHOTO;MEDIATYPE=image/jpeg:ftp://x/p.jpg"}), {}},
    {"AnEarlierPhotoStays",
     lines({"PHOTO;TYPE=JPEG;ENCODING=b:TWFu", "PHOTO:https://x.example/p.jpg"}),
     {{"Photo", "Man"}, {"PhotoExtension", "jpg"}}},
};

const LineCase QuotedParameterCases[] = {
    {"AddressWithColonsAndCommasInQuotes",
     lines({"ADR;GEO=\"geo:51.52,0.15\";LABEL=\"221B Baker Street, London\":;;221B Baker "
            "Street;London;;NW1;United Kingdom"}),
     {{"HomeAddress1", "221B Baker Street"},
      {"HomeCity", "London"},
      {"HomePostal", "NW1"},
      {"HomeCountry", "United Kingdom"}}},
    {"TelephoneTypesInQuotes",
     lines({"TEL;TYPE=\"voice,cell\";VALUE=uri:tel:+44-555-555-6666"}),
     {{"Mobile", "+44-555-555-6666"}}},
    {"TelAddressInAnyCase",
     lines({"TEL;VALUE=uri;TYPE=work:TEL:+1-555-0100"}),
     {{"BusinessPhones[0]", "+1-555-0100"}}},
    {"QuoteNeverClosedEndsTheNameAtItsFirstColon",
     lines({"EMAIL;X-LABEL=\"home:a@x.org"}),
     {{"Emails[0]", "a@x.org"}}},
};

// Names each instantiated test after its case title; gtest rejects an instantiation whose names
// repeat or hold other characters.
const auto caseName = [](const auto& info) {
    return std::string(info.param.title);
};
// Each table gets its own prefix, so the same title could appear in two tables without clashing.
INSTANTIATE_TEST_SUITE_P(Names, LineRuleTest, ::testing::ValuesIn(NameCases), caseName);
INSTANTIATE_TEST_SUITE_P(Properties, LineRuleTest, ::testing::ValuesIn(PropertyCases), caseName);
INSTANTIATE_TEST_SUITE_P(Addresses, LineRuleTest, ::testing::ValuesIn(AddressCases), caseName);
INSTANTIATE_TEST_SUITE_P(Photos, LineRuleTest, ::testing::ValuesIn(PhotoCases), caseName);
INSTANTIATE_TEST_SUITE_P(QuotedPrintable, LineRuleTest, ::testing::ValuesIn(QuotedPrintableCases),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Unfolding, LineRuleTest, ::testing::ValuesIn(UnfoldingCases), caseName);
INSTANTIATE_TEST_SUITE_P(Text, LineRuleTest, ::testing::ValuesIn(TextCases), caseName);
INSTANTIATE_TEST_SUITE_P(Escapes, LineRuleTest, ::testing::ValuesIn(EscapeCases), caseName);
INSTANTIATE_TEST_SUITE_P(ModernPhotos, LineRuleTest, ::testing::ValuesIn(ModernPhotoCases),
                         caseName);
INSTANTIATE_TEST_SUITE_P(PhotoAddresses, LineRuleTest, ::testing::ValuesIn(PhotoAddressCases),
                         caseName);
INSTANTIATE_TEST_SUITE_P(QuotedParameters, LineRuleTest, ::testing::ValuesIn(QuotedParameterCases),
                         caseName);

// ---- Fixture files ------------------------------------------------------------------------

struct FixtureCase {
    // The fixture card, found through fixturePath.
    const char* file;
    // Every field except Photo, which the test fills in from photoFile when one is given.
    RecordFields expected;
    // When null, the record must hold no Photo at all, not even an empty one.
    const char* photoFile = nullptr; // the image the photo must decode to, byte for byte
    std::optional<ExpectedError> error = std::nullopt;
};

// A failing fixture case prints its file name.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

class FixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureTest, GivesTheRecord) {
    const FixtureCase& c = GetParam();
    // The table entry is copied so that Photo can be added without changing the shared constant.
    RecordFields expected = c.expected;
    // Reads the stored image, so a fixture's photo must decode to exactly those bytes.
    if (c.photoFile)
        expected["Photo"] =
            testing_support::readFileBytes(testing_support::fixturePath(c.photoFile));
    const Parsed parsed = parseFile(testing_support::fixturePath(c.file));
    EXPECT_EQ(parsed.fields, expected);
    expectError(parsed.error, c.error);
}

// Checks that the stored images start with the JPEG start marker and the GIF signature, so a photo
// that matches them byte for byte is a real image and not arbitrary bytes.
TEST(FixtureImages, AreRealImages) {
    const auto start = [](const char* name, std::size_t length) {
        return testing_support::readFileBytes(testing_support::fixturePath(name)).substr(0, length);
    };
    EXPECT_EQ(start("photo-red-8x8.jpg", 2), "\xFF\xD8");
    EXPECT_EQ(start("photo-green-8x8.jpg", 2), "\xFF\xD8");
    EXPECT_EQ(start("photo-blue-4x4.gif", 4), "GIF8");
}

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
      {"Notes", "Met at the fair Likes green tea"},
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
      {"Birthday", "1984-03-07"},
      {"PhotoExtension", "jpg"}},
     "photo-green-8x8.jpg"},
    {"version-4.0.vcf",
     {{"FirstName", "Marta"},
      {"LastName", "Nowak"},
      {"Organization", "Vistula Press"},
      {"Emails[0]", "marta@vistula.example"},
      {"Title", "Redaktor"},
      {"Mobile", "+48-600-100-200"},
      {"BusinessPhones[0]", "+48-22-100-2000"},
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
    // Assigning the file name reads the first contact of a file of several.
    {"two-cards.vcf",
     {{"FirstName", "Ann"},
      {"LastName", "Lee"},
      {"Emails[0]", "ann@example.com"},
      {"HomePhones[0]", "111"},
      {"PhotoExtension", "jpg"}},
     "photo-green-8x8.jpg"},
    // A photo given by its address is no data, and the fields after it are read.
    {"contact-photo-address-not-data.vcf",
     {{"LastName", "Url"}, {"FirstName", "Photo"}, {"Emails[0]", "after.photo@example.com"}}},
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

// Fixture file names contain '-' and '.', which gtest names cannot, so they pass through testName
// first.
INSTANTIATE_TEST_SUITE_P(Files, FixtureTest, ::testing::ValuesIn(Fixtures), [](const auto& info) {
    return testing_support::testName(info.param.file);
});

// ---- Parsing again ------------------------------------------------------------------------

TEST(ContactTest, SecondFileEmptiesTheListsAndKeepsUnsetFields) {
    // One record is reused, so the second read shows which fields are reset and which are kept.
    Contact record;
    testing_support::readContactFile(
        record, writeCard(lines({"N:Doe;John", "EMAIL:a@x.org", "TEL:1", "TITLE:Boss"})));
    // The second card has no N, so its FN fills FirstName, while the LastName 'Doe' from the first
    // file stays.
    const std::string second = writeCard(lines({"EMAIL:b@x.org", "FN:Jane Roe"}));
    testing_support::readContactFile(record, second);
    EXPECT_EQ(record.fileName(), second);
    // The first file's email and telephone lists are emptied even though the second file has no
    // TEL, and Title 'Boss' stays because the second file never sets it.
    EXPECT_EQ(testing_support::recordFields(record), (RecordFields{{"FirstName", "Jane Roe"},
                                                                   {"LastName", "Doe"},
                                                                   {"Title", "Boss"},
                                                                   {"Emails[0]", "b@x.org"}}));
}

// Builds the same card twice, as single bytes and as UTF-16LE, and requires identical records; the
// byte version is read as Windows-1252 because it is not valid UTF-8.
TEST(ContactTest, Utf16FileGivesTheSameRecordAsWindows1252) {
    const std::string text = lines({"BEGIN:VCARD", "N:M\xFCller;Jos\xE9", "ORG:Caf\xE9 \x80",
                                    "ADR;WORK:;;Stra\xDF"
                                    "e 1;K\xF6ln",
                                    "END:VCARD"});
    // The little-endian byte-order mark, which tells the reader to decode the rest as UTF-16LE.
    std::string utf16 = "\xFF\xFE";
    for (const char c : text) {
        // Windows-1252 is Latin-1 here but for the euro sign.
        const unsigned unit = c == '\x80' ? 0x20AC : static_cast<unsigned char>(c);
        // Low byte first: 0xE9 becomes E9 00, and the euro sign's 0x20AC becomes AC 20.
        utf16.push_back(static_cast<char>(unit & 0xFF));
        utf16.push_back(static_cast<char>(unit >> 8));
    }
    const Parsed fromUtf16 = parseFile(writeCard(utf16));
    const Parsed fromWindows1252 = parseFile(writeCard(text));
    EXPECT_EQ(fromUtf16.fields, fromWindows1252.fields);
    // Equal records alone could mean both readings were wrong in the same way, so the decoded
    // organisation is also checked against the exact expected text.
    EXPECT_EQ(fromUtf16.fields.at("Organization"), "Caf\u00e9 \u20ac");
}

} // namespace
