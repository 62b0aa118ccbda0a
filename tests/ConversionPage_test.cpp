/*
 * Tests the HTML pieces the conversion writes for each contact: the labelled block of lines, the
 * list join, link addresses, photo and title markup, table header and data cells, and the Steps
 * error reporting. Expected blocks are built from the shared label list through emptyBlock, range
 * and join, so a change to the labels moves every expectation with it. Contacts come from vCard
 * text through contactFromLines or are default-constructed, and filters come from filterOf. Every
 * check compares exact strings, including the "\r\n" line ends and the escaped entities.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ContactText.h"
#include "FakeDialogs.h"
#include "PageLineLabels.h"
#include "conversion/ContactBlock.h"
#include "conversion/ContactFields.h"
#include "conversion/FieldHtml.h"
#include "conversion/Page.h"
#include "conversion/TableLayout.h"
#include "core/MarkupText.h"
#include "platform/ErrorReport.h"

using namespace cardpress;

using conversion::FieldFilter;
using testing_support::contactFromLines;

namespace {

// Labels hold one entry per block line, each ending in ": "; lines are numbered from 1, so line n
// uses Labels[n - 1].
const auto& Labels = testing_support::PageLineLabels;

// The block of a contact with every field empty, holding the given lines (numbered from 1).
std::string emptyBlock(const std::vector<int>& lines) {
    std::string block;
    for (const int line : lines)
        block += Labels[line - 1] + (line == 1 ? " " : "") + "<br>\r\n";
    return block;
}

// Both ends are inclusive, so range(9, 20) gives the twelve address lines; a first above last
// gives an empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> lines;
    for (int line = first; line <= last; ++line)
        lines.push_back(line);
    return lines;
}

// a is taken by value, so the caller's list is untouched and the joined copy is returned; order is
// kept, so join(range(1, 4), {27}) gives 1, 2, 3, 4, 27.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

FieldFilter filterOf(bool names, bool addresses, bool phones, bool emails) {
    FieldFilter filter;
    filter.names = names;
    filter.addresses = addresses;
    filter.phones = phones;
    filter.emails = emails;
    // active is set only when at least one box is ticked; filterOf(false, false, false, false)
    // therefore gives an inactive filter, which the NoBox case expects to write the full block
    // like FieldFilter().
    filter.active = names || addresses || phones || emails;
    return filter;
}

// This is the expected photo markup for the path the filter tests pass. It ends in "<br>" with no
// "\r\n", so the first block line follows on the same text line.
const std::string PhotoLine =
    "<img style='width:100px;height:100px' src='file:///tmp/cardpress-1/Ann Lee.jpg'><br>";

} // namespace

// With the default filter, an empty contact gets all 28 lines, and only the display name line
// carries the extra blank, leaving two blanks after its colon.
TEST(ContactBlock, EmptyContactWithoutFilterHas28LinesAndTwoBlanksInTheDisplayName) {
    const std::string block = conversion::contactBlock(Contact(), FieldFilter(), "");
    EXPECT_EQ(block, emptyBlock(range(1, 28)));
    EXPECT_EQ(block.substr(0, 21), "Display Name:  <br>\r\n");
}

// photo says whether the expected block starts with PhotoLine; lines lists the block lines
// expected after it, in page order.
struct FilterCase {
    const char* name;
    FieldFilter filter;
    bool photo;
    std::vector<int> lines;
};

// Lets gtest print a case by its name in failure messages instead of its raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactBlockFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ContactBlockFilter, WritesExactlyTheGroupsOfTheTickedBoxes) {
    const FilterCase& c = GetParam();
    const std::string block =
        conversion::contactBlock(Contact(), c.filter, "/tmp/cardpress-1/Ann Lee.jpg");
    // A photo path is always passed, yet only the unticked case expects the photo line; every
    // ticked case expects the block without it.
    EXPECT_EQ(block, (c.photo ? PhotoLine : "") + emptyBlock(c.lines));
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ContactBlockFilter,
    ::testing::Values(
        FilterCase{"NoBox", filterOf(false, false, false, false), true, range(1, 28)},
        FilterCase{"Names", filterOf(true, false, false, false), false, range(1, 4)},
        FilterCase{"Addresses", filterOf(false, true, false, false), false, range(9, 20)},
        FilterCase{"Phones", filterOf(false, false, true, false), false, range(21, 26)},
        FilterCase{"Emails", filterOf(false, false, false, true), false, {27}},
        FilterCase{"NamesAndEmails", filterOf(true, false, false, true), false,
                   join(range(1, 4), {27})},
        FilterCase{"AllFour", filterOf(true, true, true, true), false,
                   join(join(range(1, 4), range(9, 26)), {27})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContactBlock, PhotoLineRunsIntoTheFirstLineWithoutLineEnd) {
    const std::string block =
        conversion::contactBlock(Contact(), FieldFilter(), "/tmp/cardpress-1/Ann Lee.jpg");
    // 14 is the length of "Display Name: ", so this reads exactly the photo markup followed by the
    // first label on the same line.
    EXPECT_EQ(block.substr(0, PhotoLine.size() + 14), PhotoLine + "Display Name: ");
}

TEST(ContactBlock, NoPhotoLineWithoutPhotoPath) {
    EXPECT_EQ(conversion::contactBlock(Contact(), FieldFilter(), "").find("<img"),
              std::string::npos);
}

struct JoinCase {
    std::vector<std::string> values;
    std::string joined;
};

// Empty values keep their separator, so {"a", ""} gives "a; " and {"", "b"} gives "; b"; values
// are not trimmed.
TEST(JoinListValues, JoinsWithSemicolonBlankAndDropsOnlyTheLastSeparator) {
    const std::vector<JoinCase> cases = {
        {{}, ""},           {{"x1"}, "x1"},     {{"x1", "x2"}, "x1; x2"},
        {{"a", ""}, "a; "}, {{"", "b"}, "; b"}, {{" a ", "b"}, " a ; b"},
    };
    // The streamed text names the failing case.
    for (const JoinCase& c : cases)
        EXPECT_EQ(conversion::joinListValues(c.values), c.joined) << c.joined;
}

TEST(ContactBlock, ListsJoinedAndFaxOnBothFaxLines) {
    // A fax with no home or work type is expected on both fax lines, and untyped TEL values on
    // Home Phones. The tel link keeps only the digits, so "555 9" dials "5559".
    const Contact contact = contactFromLines("N:Lee;Ann\r\nEMAIL:x1\r\nEMAIL;TYPE=WORK:x2\r\n"
                                             "TEL;FAX:555 9\r\nTEL:1\r\nTEL:2\r\n");
    const std::string block = conversion::contactBlock(contact, FieldFilter(), "");
    EXPECT_NE(block.find("Email(s): x1; x2<br>\r\nWebsite(s): <br>\r\n"), std::string::npos);
    EXPECT_NE(block.find("Home Phones: <a href='tel:1'>1</a>; <a href='tel:2'>2</a><br>\r\n"
                         "Home Fax: <a href='tel:5559'>555 9</a><br>\r\n"),
              std::string::npos);
    EXPECT_NE(
        block.find("Business Phones: <br>\r\nBusiness Fax: <a href='tel:5559'>555 9</a><br>\r\n"),
        std::string::npos);
    // These 25 characters are the 14 of the label, "Ann Lee" with the given name from N first, and
    // "<br>".
    EXPECT_EQ(block.substr(0, 25), "Display Name: Ann Lee<br>");
}

// Contact data is outside input: it shows as written and adds no markup to the page.
TEST(ContactBlock, ValuesAreEscaped) {
    const Contact contact =
        contactFromLines("N:<b>Lee</b>;Ann & \"Bo\"\r\nORG:Tom's <script>x</script>\r\n");
    const std::string block = conversion::contactBlock(contact, FieldFilter(), "");
    // The given name comes first, so the escaped "Ann & \"Bo\"" precedes the escaped family name.
    EXPECT_NE(block.find("Display Name: Ann &amp; &quot;Bo&quot; &lt;b&gt;Lee&lt;/b&gt;<br>"),
              std::string::npos);
    EXPECT_NE(block.find("Organization: Tom&#39;s &lt;script&gt;x&lt;/script&gt;<br>"),
              std::string::npos);
    EXPECT_EQ(block.find("<script"), std::string::npos);
}

struct LinkAddressCase {
    conversion::LinkKind kind;
    const char* value;
    const char* address; // empty: the value stays plain text
};

// Emails are trimmed and must hold no blank. Phones keep ASCII digits and a leading plus, dropping
// a "tel:" prefix, other symbols and a plus that is not first, so "1+2" gives "tel:12". Web
// addresses keep their case but need an http or https scheme and a host. A value with no dialable
// digit or no accepted form gives "", and so does LinkKind::None even for a valid email.
TEST(LinkAddress, IsMailtoTelDigitsOrTheWebAddressAndNothingElse) {
    using K = conversion::LinkKind;
    const LinkAddressCase cases[] = {
        {K::Email, "ann@example.com", "mailto:ann@example.com"},
        {K::Email, " ann@example.com\t", "mailto:ann@example.com"},
        {K::Email, "", ""},
        {K::Email, "no address", ""},
        {K::Email, "javascript:alert(1)", ""},
        {K::Email, "ann lee@example.com", ""},
        {K::Phone, "+1 (555) 010-0", "tel:+15550100"},
        {K::Phone, "555.0100 ext. 7", "tel:55501007"},
        {K::Phone, "1+2", "tel:12"},
        {K::Phone, "tel:+44 20 7946 0000", "tel:+442079460000"},
        {K::Phone, "\u0665\u0665\u0665 0100", "tel:0100"}, // only ASCII digits dial
        {K::Phone, "call me", ""},
        {K::Phone, "+", ""},
        {K::Phone, "", ""},
        {K::Web, "https://lee.example:8443/ann?x=1&y=2", "https://lee.example:8443/ann?x=1&y=2"},
        {K::Web, " HTTP://LEE.EXAMPLE ", "HTTP://LEE.EXAMPLE"},
        {K::Web, "www.lee.example", ""},
        {K::Web, "https://", ""},
        {K::Web, "https://lee.example/a b", ""},
        {K::Web, "javascript:alert(1)", ""},
        {K::Web, "file:///etc/passwd", ""},
        {K::Web, "data:text/html,<b>x</b>", ""},
        {K::None, "ann@example.com", ""},
    };
    for (const LinkAddressCase& c : cases)
        EXPECT_EQ(conversion::linkAddress(c.kind, c.value), c.address) << c.value;
}

// Each value is its own anchor, escaped in both places; values that hold no address and the
// separators stay plain text.
TEST(ContactBlock, AddressesAreAnchorsOfTheirOwnValues) {
    // Each link kind is set beside a value that holds no address: the second email, the pager text
    // and the script-scheme website must stay plain text, and the organization's URL must stay
    // unlinked.
    const Contact contact = contactFromLines(
        "N:Lee;Ann\r\nEMAIL:o'neil&co@example.org\r\nEMAIL:not an address\r\n"
        "TEL;CELL:+1 555 0100\r\nTEL;PAGER:call me\r\nURL:https://lee.example/?a=1&b=2\r\n"
        "URL:javascript:alert(1)\r\nORG:https://org.example\r\n");
    const std::string block = conversion::contactBlock(contact, FieldFilter(), "");
    EXPECT_NE(block.find("Email(s): <a href='mailto:o&#39;neil&amp;co@example.org'>"
                         "o&#39;neil&amp;co@example.org</a>; not an address<br>\r\n"),
              std::string::npos)
        << block;
    EXPECT_NE(block.find("Mobile No: <a href='tel:+15550100'>+1 555 0100</a><br>\r\n"
                         "Pager: call me<br>\r\n"),
              std::string::npos)
        << block;
    EXPECT_NE(block.find("Website(s): <a href='https://lee.example/?a=1&amp;b=2'>"
                         "https://lee.example/?a=1&amp;b=2</a>; javascript:alert(1)<br>\r\n"),
              std::string::npos)
        << block;
    EXPECT_NE(block.find("Organization: https://org.example<br>"), std::string::npos);
    // A script value turned into an href would be followed by the closing quote; this proves none
    // was.
    EXPECT_EQ(block.find("javascript:alert(1)'"), std::string::npos);
}

// Its address might be cut short too.
TEST(ContactBlock, AValueCutShortIsWrittenWithoutLinks) {
    // ShownValueLimit letters plus the domain exceed the limit, so the shown value keeps only the
    // letters and gains an ellipsis.
    const std::string address = std::string(conversion::ShownValueLimit, 'a') + "@example.org";
    const Contact contact = contactFromLines("EMAIL:" + address + "\r\n");
    const std::string block = conversion::contactBlock(contact, FieldFilter(), "");
    EXPECT_NE(
        block.find("Email(s): " + std::string(conversion::ShownValueLimit, 'a') + "\u2026<br>"),
        std::string::npos);
    // Not even the visible part may be linked, as the cut text is not the full address.
    EXPECT_EQ(block.find("<a "), std::string::npos);
}

TEST(PhotoLine, AddressIsEscapedForTheAttributeAndTheUrl) {
    // Characters that carry meaning in a URL are percent-encoded ("#" to %23, "?" to %3F), then
    // "'" and "&" become entities for the attribute; blanks stay as they are.
    EXPECT_EQ(conversion::photoLine("/tmp/x/O'Neil & #1?.jpg"),
              "<img style='width:100px;height:100px' "
              "src='file:///tmp/x/O&#39;Neil &amp; %231%3F.jpg'><br>");
    // "%" itself becomes %25, so a percent sign in a file name is not read as an escape.
    EXPECT_EQ(conversion::photoLine("/tmp/100%.jpg"),
              "<img style='width:100px;height:100px' src='file:///tmp/100%25.jpg'><br>");
}

// The title is contact data too: it cannot close the title and add markup.
TEST(PagePrologue, CarriesTheTitleEscaped) {
    // Letters outside ASCII pass through unchanged; only markup characters are escaped.
    EXPECT_EQ(conversion::pagePrologue("Zoë Müller"),
              "<html><head><title>Zoë Müller</title></head><body>\r\n");
    EXPECT_EQ(
        conversion::pagePrologue("</title><b>O'Neil & Co"),
        "<html><head><title>&lt;/title&gt;&lt;b&gt;O&#39;Neil &amp; Co</title></head><body>\r\n");
}

TEST(EscapeHtml, ReplacesTheFiveMarkupCharactersOnly) {
    // The single quote uses the numeric &#39; form; the non-ASCII letters are kept.
    EXPECT_EQ(escapeMarkup("a&b<c>d\"e'f Zoë"), "a&amp;b&lt;c&gt;d&quot;e&#39;f Zoë");
}

TEST(TableLayout, HeaderOfEveryGroupWithoutFilter) {
    std::string expected;
    // Without a filter, the header has one cell per label, in label order.
    for (const std::string& label : Labels)
        expected += "<th>" + label + "</th>\r\n";
    EXPECT_EQ(conversion::tableHeaderCells(FieldFilter()), expected);
}

TEST(TableLayout, OnlyEmailsGivesOneColumn) {
    const FieldFilter emails = filterOf(false, false, false, true);
    // Only the emails column remains, and its cell joins both anchors with "; " as in the block.
    EXPECT_EQ(conversion::tableHeaderCells(emails), "<th>Email(s): </th>\r\n");
    const Contact contact = contactFromLines("EMAIL:a@x\r\nEMAIL:b@x\r\n");
    EXPECT_EQ(conversion::tableDataCells(contact, emails),
              "<td><a href='mailto:a@x'>a@x</a>; <a href='mailto:b@x'>b@x</a></td>\r\n");
}

// The first cell holds the same blank as the display name line of an empty block; the 27 other
// cells are empty.
TEST(TableLayout, EmptyContactRowHasABlankThen27EmptyCells) {
    std::string expected = "<td> </td>\r\n";
    for (int i = 1; i < 28; ++i)
        expected += "<td></td>\r\n";
    EXPECT_EQ(conversion::tableDataCells(Contact(), FieldFilter()), expected);
}

TEST(TableLayout, CellsAreEscapedAndPhonesJoined) {
    const Contact contact = contactFromLines("N:<i>Lee;Ann\r\nTEL;WORK:1\r\nTEL;WORK:2\r\n");
    const std::string cells = conversion::tableDataCells(contact, FieldFilter());
    // These 35 characters cover the whole escaped display name cell and the start of the next
    // cell, which begins with the escaped "<".
    EXPECT_EQ(cells.substr(0, 35), "<td>Ann &lt;i&gt;Lee</td>\r\n<td>&lt;");
    EXPECT_NE(cells.find("<td><a href='tel:1'>1</a>; <a href='tel:2'>2</a></td>\r\n"),
              std::string::npos);
}

// A statement that fails is reported under the calling routine's label and the next one runs.
TEST(Steps, FailingStatementIsReportedUnderTheCallersLabelAndTheNextRuns) {
    // FakeDialogs records each text the trap shows, for the checks below.
    testing_support::FakeDialogs dialogs;
    cardpress::Trap trap(
        dialogs, {.location = "modVCF.ConvertVCFToOnePDF", .form = cardpress::ReportForm::Short});
    const conversion::Steps block(trap, 120);
    std::string page;
    // run catches the thrown AppError and reports it, so the next run still executes.
    block.run(3, [&] { throw AppError(5, "Invalid procedure call or argument", "clsVCF"); });
    block.run(4, [&] { page += "next"; });
    EXPECT_EQ(page, "next");
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(dialogs.texts()[0], "Invalid procedure call or argument\r\n"
                                  "in Cardpress2021/08/31.modVCF.ConvertVCFToOnePDF at line 126");
    // A piece that numbers its statements from one of the caller's reports under the same line.
    block.from(2).run(1,
                      [&] { throw AppError(5, "Invalid procedure call or argument", "clsVCF"); });
    ASSERT_EQ(dialogs.texts().size(), 2u);
    EXPECT_EQ(dialogs.texts()[1], dialogs.texts()[0]);
}

TEST(Steps, WithoutTrapAnErrorPassesToTheCaller) {
    // A default Steps has no trap, so run lets the AppError reach the caller.
    EXPECT_THROW(conversion::Steps().run(0, [] { throw AppError(1, "x", "y"); }), AppError);
}
