/*
 * Tests turning HTML text into a PageDocument: text lines, pictures, rules and tables as blocks,
 * plus links, kept divisions and a title. Each case compares a short string made by the helpers
 * below with an expected string, so one line of text states a whole page's result. readPage is
 * checked against parsePage by feeding the same bytes through a QBuffer a few at a time, on known
 * pages and on random markup. imageAddressToPath and loadPage get their own cases. The
 * parameterized suites give each case a PrintTo so a failure names the case by its description.
 */
#include "PageImageAddress.h"
#include "PageParser.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "Sandbox.h"

using namespace cardpress;

using cardpress::PageDocument;
using cardpress::PageImage;
using cardpress::PageRule;
using cardpress::PageTable;
using cardpress::PageText;
using cardpress::parsePage;

namespace {

// The blocks in a short written form: T:text, I:path, R, and tables as [cell|cell/cell].
std::string describe(const PageDocument& document) {
    std::string out;
    for (const cardpress::PageBlock& block : document.blocks) {
        // The separator goes only between blocks, so a document without blocks describes as "", as
        // the empty-page case expects.
        if (!out.empty())
            out += " ~ ";
        // The last branch takes every alternative that is not text, picture or rule; it needs rows
        // and headerRows, which in these tests is the table.
        std::visit(
            [&](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, PageText>) {
                    out += "T:" + item.text().toStdString();
                } else if constexpr (std::is_same_v<Item, PageImage>) {
                    out += "I:" + item.path.toStdString();
                } else if constexpr (std::is_same_v<Item, PageRule>) {
                    out += "R";
                } else {
                    // Cells are joined with '|' and rows with '/', then each newline becomes a
                    // literal backslash-n so a cell's lines stay on one line: cells "a\nb" and
                    // "c\n" give "[a\\nb|c\\n]".
                    QStringList rows;
                    for (const auto& row : item.rows)
                        rows << QStringList(row.begin(), row.end()).join(u'|');
                    out += "[" +
                           rows.join(u'/').replace(u'\n', QStringLiteral("\\n")).toStdString() +
                           "]";
                    // The header count is added only when nonzero, so a table with one header row
                    // ends in "h1" and a table without one shows no mark.
                    if (item.headerRows() > 0)
                        out += "h" + std::to_string(item.headerRows());
                }
            },
            block);
    }
    return out;
}

// The blocks and the kept divisions, for comparing two readings of one page.
std::string describeWithKeeps(const PageDocument& document) {
    // Title and keeps are part of the string, so two readings that differ only in title or kept
    // runs still compare unequal; a keep of first 0, count 3 adds " keep 0+3".
    std::string out = document.title.toStdString() + " | " + describe(document);
    for (const cardpress::PageKeep& keep : document.keeps)
        out += " keep " + std::to_string(keep.first) + "+" + std::to_string(keep.count);
    return out;
}

// A page read a few bytes at a time, as a long page is, cut at every place at once.
PageDocument readInPieces(const std::string& bytes, qint64 pieceBytes) {
    // The QBuffer reads from this local array, so both must live until readPage returns, which
    // they do here. "/base" is the folder relative picture addresses resolve against, and
    // pieceBytes is the size of each read.
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return cardpress::readPage(buffer, QStringLiteral("/base"), pieceBytes);
}

// One parse case: its description, the page's bytes as UTF-8, and the expected describe() string.
struct ParseCase {
    const char* what;
    const char* html;
    const char* blocks;
};

// Found by gtest through argument-dependent lookup, so a failing parameter prints its description
// instead of raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.what;
}

// The control-character case splits its literal after \x7f because a hex escape takes every
// following hex digit, and 'b' is one. Expected strings are UTF-8, matching toStdString.
const ParseCase parseCases[] = {
    {"a contact block of the list layout, picture line included",
     "<html><body>\r\n<img style='width:100px;height:100px' src='file:///tmp/c/Ann Lee.jpg'><br>"
     "Display Name: Ann Lee<br>\r\nLast Name: Lee<br>\r\n</body></html>",
     "I:/tmp/c/Ann Lee.jpg ~ T:Display Name: Ann Lee ~ T:Last Name: Lee"},
    {"a separator is a rule followed by two blank lines",
     "<html><body>\r\nA<br>\r\n<hr><br><br>\r\nB<br>\r\n</body></html>", "T:A ~ R ~ T: ~ T: ~ T:B"},
    {"an empty value keeps its line, without the label's trailing blank",
     "Nickname: <br>\r\nDisplay Name:  <br>\r\n", "T:Nickname: ~ T:Display Name:"},
    {"escaped contact data shows as the characters written",
     "Name: Tom &amp; Jerry &lt;b&gt;&quot;x&quot; O&#39;Neil<br>",
     "T:Name: Tom & Jerry <b>\"x\" O'Neil"},
    {"numeric, hexadecimal and named references", "&#65;&#x42;&#x43 &euro;&nbsp;&copy;<br>",
     "T:ABC €\u00a0©"},
    {"unknown references and bare ampersands stay as written", "a &bogus; b & c &#; d &amp<br>",
     "T:a &bogus; b & c &#; d &amp"},
    {"references to nothing become the replacement character", "&#0;&#xD800;&#x110000;<br>",
     "T:\ufffd\ufffd\ufffd"},
    {"references 128 to 159 are read as Windows-1252", "&#150;&#128;<br>", "T:\u2013\u20ac"},
    {"other tags are ignored, their text kept; a division is a line of its own",
     "<p>One <b>bold</b> <span class=x>word</span></p><div>two</div>three<br>",
     "T:One bold word ~ T:two ~ T:three"},
    {"white space collapses as in a browser", "  a \t\r\n b  <br>  \r\n  c\r\n", "T:a b ~ T:c"},
    {"comments, declarations, scripts and styles show nothing",
     "<!DOCTYPE html><!-- <br> hidden --><?xml x?><script>if (a<b) x();</script>"
     "<style>br{}</style><title>T</title>shown<br>",
     "T:shown"},
    {"a '<' that starts no tag is text", "a < b <3 <<br>", "T:a < b <3 <"},
    {"a tag cut off by the end of the page is dropped", "text<br><img src='x", "T:text"},
    {"a greater-than sign in a quoted attribute does not end the tag",
     "<img alt='a>b' src=\"file:///p.png\"><br>", "I:/p.png"},
    {"text before a picture on its line stays a line of its own", "Before<img src='/a.png'><br>",
     "T:Before ~ I:/a.png"},
    {"a picture line ends at its break, a second break is a blank line",
     "<img src='/a.png'><br><br>x", "I:/a.png ~ T: ~ T:x"},
    {"the table layout",
     "<html><body>\r\n<table>\r\n<tr>\r\n<td>Display Name: </td>\r\n"
     "<td>Email(s): </td>\r\n</tr>\r\n<tr>\r\n<td>Ann Lee</td>\r\n"
     "<td>a@x.org; b@y.org</td>\r\n</tr>\r\n</table>\r\n</body></html>",
     "[Display Name:|Email(s):/Ann Lee|a@x.org; b@y.org]"},
    {"a first row of header cells is the table's header",
     "<table>\r\n<tr>\r\n<th>Display Name: </th>\r\n<th>Email(s): </th>\r\n</tr>\r\n"
     "<tr>\r\n<td>Ann Lee</td>\r\n<td>a@x.org</td>\r\n</tr>\r\n</table>",
     "[Display Name:|Email(s):/Ann Lee|a@x.org]h1"},
    {"only rows made of header cells alone count as header",
     "<table><tr><th>a</th><th>b</th><tr><th>c</th><td>d</td><tr><th>e</th></table>",
     "[a|b/c|d/e]h1"},
    {"header cells after a data row are no header", "<table><tr><td>a<tr><th>b</table>", "[a/b]"},
    {"a cell holding one blank and empty cells",
     "<table><tr><td> </td><td></td><td>x</td></tr></table>", "[||x]"},
    {"markup characters in a cell", "<table><tr><td>&lt;td&gt; &amp;</td></tr></table>",
     "[<td> &]"},
    {"line breaks inside a cell; a final break adds no line",
     "<table><tr><td>a<br> b<br></td><td>c<br><br></td></tr></table>", "[a\\nb|c\\n]"},
    {"cells and rows without their tags still form a table",
     "<table>loose<td>a<tr><td>b</table>after<br>", "[loose|a/b] ~ T:after"},
    {"rows may have fewer cells than the header",
     "<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>", "[1|2/3]"},
    {"a table without rows is dropped; stray cell tags outside tables are ignored",
     "<table></table></td></tr><td>x<br>", "T:x"},
    {"an unclosed table ends with the page", "<table><tr><td>a", "[a]"},
    {"a nested table's tags continue the outer table",
     "<table><tr><td>a<table><tr><td>b</td></tr></table></td></tr></table>c", "[a/b] ~ T:c"},
    {"pictures and rules inside a table are left out", "<table><tr><td>a<img src='/x'><hr>b",
     "[ab]"},
    {"text without a final break is still a line", "last words", "T:last words"},
    {"control characters show nothing",
     "a\x01\x7f"
     "b<br>",
     "T:ab"},
    {"a byte-order mark at the start is no text", "\xEF\xBB\xBFHi<br>", "T:Hi"},
    {"an empty page", "", ""},
};

class ParsePage : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePage, GivesTheBlocksABrowserShows) {
    const ParseCase& c = GetParam();
    // parsePage gets only the text here, so no case in this table may rely on a base folder.
    EXPECT_EQ(describe(parsePage(QString::fromUtf8(c.html))), c.blocks) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Pages, ParsePage, ::testing::ValuesIn(parseCases));

// The links of the blocks: "text[from,to)=address" for a line's, "rRcC:..." for a cell's,
// separated by blanks.
std::string describeLinks(const PageDocument& document) {
    std::string out;
    const auto add = [&](const std::string& where, const QString& text,
                         const cardpress::PageLink& link) {
        out += (out.empty() ? "" : " ") + where +
               text.sliced(link.from, link.to - link.from).toStdString() + "[" +
               std::to_string(link.from) + "," + std::to_string(link.to) +
               ")=" + link.address.toStdString();
    };
    for (const cardpress::PageBlock& block : document.blocks) {
        // Only text and table blocks are asked for links; pictures and rules add nothing.
        if (const auto* text = std::get_if<PageText>(&block)) {
            for (const cardpress::PageLink& link : text->links())
                add("", text->text(), link);
        } else if (const auto* table = std::get_if<PageTable>(&block)) {
            // A cell link's row and column index into the table's rows, so "r1c1:a@b[6,9)" slices
            // "a@b" from the cell "Mail: a@b".
            for (const cardpress::PageCellLink& cell : table->links())
                add("r" + std::to_string(cell.row) + "c" + std::to_string(cell.column) + ":",
                    table->rows[cell.row][cell.column], cell.link);
        }
    }
    return out;
}

// Like ParseCase plus the expected describeLinks() string; an empty one means no address was
// accepted.
struct LinkCase {
    const char* what;
    const char* html;
    const char* blocks;
    const char* links;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.what;
}

// The rejected-scheme case expects no links at all while the text of each anchor stays in the
// line.
const LinkCase linkCases[] = {
    {"an e-mail address at the end of its line",
     "Email(s): <a href='mailto:ann@example.com'>ann@example.com</a><br>",
     "T:Email(s): ann@example.com", "ann@example.com[10,25)=mailto:ann@example.com"},
    {"each value its own link, the separator outside",
     "Phones: <a href='tel:+15550100'>+1 555 0100</a>; <a href=\"tel:2\">2</a><br>",
     "T:Phones: +1 555 0100; 2", "+1 555 0100[8,19)=tel:+15550100 2[21,22)=tel:2"},
    {"schemes in any case, blanks around the address dropped",
     "<a href='MAILTO:a@b'>x</a> <a href=' Tel:1 '>y</a> <a href='HTTPS://a.b'>z</a> "
     "<a href='http://c.d/?q=1&amp;r=2'>w</a><br>",
     "T:x y z w", "x[0,1)=MAILTO:a@b y[2,3)=Tel:1 z[4,5)=HTTPS://a.b w[6,7)=http://c.d/?q=1&r=2"},
    {"other schemes keep their text and give no link",
     "<a href='javascript:alert(1)'>a</a> <a href='JavaScript:x'>b</a> <a href='file:///etc'>c</a> "
     "<a href='data:text/html,x'>d</a> <a href='ftp://e.f'>e</a> <a href='page.html'>f</a> "
     "<a href='mailto:'>g</a> <a href=''>h</a> <a>i</a> <a href=' javascript:tel:1'>j</a><br>",
     "T:a b c d e f g h i j", ""},
    {"blanks at the ends of the link's text are left out of it",
     "Home: <a href='tel:12'>  1 2  </a>  end<br>", "T:Home: 1 2 end", "1 2[6,9)=tel:12"},
    {"a link without text gives none", "<a href='tel:1'></a>x<a href='tel:2'> </a><br>", "T:x", ""},
    {"a link across a line break is a link on each line",
     "<a href='http://a.b'>one<br>two</a> three<br>", "T:one ~ T:two three",
     "one[0,3)=http://a.b two[0,3)=http://a.b"},
    {"an unclosed link ends where the next begins",
     "<a href='tel:1'>one <a href='tel:2'>two</a><br>", "T:one two",
     "one[0,3)=tel:1 two[4,7)=tel:2"},
    {"links in cells, by row and column, lines of the cell included",
     "<table><tr><th>Email(s): </th></tr><tr><td>x</td><td>Mail: "
     "<a href='mailto:a@b'>a@b</a></td></tr><tr><td>a<br><a href='tel:12'>12</a><br></td></tr>"
     "</table>",
     "[Email(s):/x|Mail: a@b/a\\n12]h1", "r1c1:a@b[6,9)=mailto:a@b r2c0:12[2,4)=tel:12"},
    {"a link does not run on into the next cell",
     "<table><tr><td><a href='tel:1'>1</td><td>2</a></td></tr></table>", "[1|2]",
     "r0c0:1[0,1)=tel:1"},
};

class PageLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(PageLinks, HoldTheirTextsRangeAndAcceptedAddressWhateverThePieces) {
    const LinkCase& c = GetParam();
    // Blocks and links are checked on the whole page first, then links alone for readings in
    // pieces.
    const PageDocument whole = parsePage(QString::fromUtf8(c.html));
    EXPECT_EQ(describe(whole), c.blocks);
    EXPECT_EQ(describeLinks(whole), c.links);
    // One-byte pieces cut inside every href, reference and tag; seven-byte pieces cut at other
    // offsets.
    for (const qint64 pieceBytes : {1, 7})
        EXPECT_EQ(describeLinks(readInPieces(c.html, pieceBytes)), c.links) << pieceBytes;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLinks, ::testing::ValuesIn(linkCases));

// An address as written in a page and the local path expected from it; an empty path means no
// local file.
struct AddressCase {
    const char* address;
    const char* path;
};

// Quotes make leading and trailing blanks in an address visible in the test name.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << '"' << c.address << '"';
}

// Percent escapes are decoded, fragments dropped, and a relative name is joined to "/base";
// non-file schemes and the empty address give "".
const AddressCase addressCases[] = {
    {"file:///tmp/cardpress-1000/Ann Lee.jpg", "/tmp/cardpress-1000/Ann Lee.jpg"},
    {"file:///tmp/Ann%20Lee%20%231%3F.jpg", "/tmp/Ann Lee #1?.jpg"},
    {"file:///tmp/M%C3%BCller.jpg", "/tmp/Müller.jpg"},
    {"file:///tmp/a.jpg#fragment", "/tmp/a.jpg"},
    {"file://localhost/tmp/a.jpg", "/tmp/a.jpg"},
    {"FILE:///tmp/a.jpg", "/tmp/a.jpg"},
    {"file:/tmp/a.jpg", "/tmp/a.jpg"},
    {"file://C:/Temp/Ann Lee.jpg", "C:/Temp/Ann Lee.jpg"},
    {"file://server/share/a.jpg", "//server/share/a.jpg"},
    {"  /abs/a.jpg  ", "/abs/a.jpg"},
    {"photo.jpg", "/base/photo.jpg"},
    {"http://example.com/a.jpg", ""},
    {"data:image/png;base64,AAAA", ""},
    {"", ""},
};

class ImageAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ImageAddress, NamesTheLocalFile) {
    const AddressCase& c = GetParam();
    // "/base" is the folder a relative address like "photo.jpg" resolves against.
    EXPECT_EQ(cardpress::imageAddressToPath(QString::fromUtf8(c.address), "/base").toStdString(),
              c.path);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ImageAddress, ::testing::ValuesIn(addressCases));

// A page and the expected kept runs, written as in describeWithKeeps but without the leading "
// keep".
struct KeepCase {
    const char* what;
    const char* html;
    const char* keeps; // first+count of each kept run of blocks
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.what;
}

// In the first case the first division holds the picture and two lines, blocks 0 to 2; the rule
// and two blank lines are blocks 3 to 5; the second division's one line is block 6, hence "0+3
// 6+1".
const KeepCase keepCases[] = {
    {"each contact block of the list page",
     "<html><head><title>Contacts</title></head><body>\r\n"
     "<div style='break-inside:avoid'><img src='/a.jpg'><br>Display Name: A<br>\r\n"
     "Last Name: <br>\r\n</div><hr><br><br>\r\n"
     "<div style='break-inside:avoid'>Display Name: B<br>\r\n</div><hr><br><br>\r\n"
     "</body></html>",
     "0+3 6+1"},
    {"the older property and any spelling", "<div style=\"PAGE-break-inside : Avoid\">a</div>",
     "0+1"},
    {"a division that asks nothing keeps nothing", "<div style='color:red'>a<br>b</div>", ""},
    {"an empty division keeps nothing", "<div style='break-inside:avoid'></div>x", ""},
    {"one inside another adds nothing",
     "<div style='break-inside:avoid'>a<div style='break-inside:avoid'>b</div>c</div>", "0+3"},
    {"one left open ends with the page", "x<br><div style='break-inside:avoid'>a<br>b", "1+2"},
};

class KeepTogether : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepTogether, MarksTheBlocksOfADivisionNotToBeBroken) {
    std::string keeps;
    // Builds the same "first+count" list, space-separated, that the cases spell out.
    for (const cardpress::PageKeep& keep : parsePage(QString::fromUtf8(GetParam().html)).keeps)
        keeps += (keeps.empty() ? "" : " ") + std::to_string(keep.first) + "+" +
                 std::to_string(keep.count);
    EXPECT_EQ(keeps, GetParam().keeps);
}

INSTANTIATE_TEST_SUITE_P(Divisions, KeepTogether, ::testing::ValuesIn(keepCases));

TEST(ParsePage, TheTitleIsReadCollapsedAndNotShown) {
    // Only the first title counts; its white space collapses and trims, and its reference is
    // decoded.
    const PageDocument page = parsePage(
        u"<html><head><title>\r\n  Zo\u00eb   &amp; M\u00fcller </title><title>second</title>"
        u"</head><body>shown<br></body></html>");
    EXPECT_EQ(page.title.toStdString(), "Zo\u00eb & M\u00fcller");
    EXPECT_EQ(describe(page), "T:shown");
    // A title of blanks alone gives an empty title.
    EXPECT_EQ(parsePage(u"<title> </title>x").title.toStdString(), "");
    // A title left open runs to the end of the page.
    EXPECT_EQ(parsePage(u"<title>cut off").title.toStdString(), "cut off");
}

TEST(ParsePage, EscapedPictureAddressIsDecoded) {
    // The reference in the src attribute is decoded before the address becomes a path.
    const PageDocument page = parsePage(u"<img src='file:///tmp/Tom &amp; Jerry&#39;s.jpg'><br>");
    EXPECT_EQ(describe(page), "I:/tmp/Tom & Jerry's.jpg");
}

// Pieces of markup thrown together at random: whatever the page holds, reading it ends and
// gives a document.
TEST(ParsePage, SurvivesArbitraryMarkup) {
    // Fragments of tags, quotes, references, comments and scripts, a two-byte and a four-byte
    // UTF-8 character, and the byte \xff, which cannot start UTF-8.
    const char* const pieces[] = {"<",          ">",
                                  "</",         "<td>",
                                  "</td>",      "<tr>",
                                  "<table>",    "</table>",
                                  "<br>",       "<hr>",
                                  "<img src='", "'",
                                  "\"",         "&",
                                  "&#",         "&#x",
                                  "x;",         "amp;",
                                  "=",          " ",
                                  "\r\n",       "<!--",
                                  "-->",        "<script>",
                                  "é",          "\xF0\x9F\x98\x80",
                                  "\xff",       "a"};
    // A fixed seed makes the 3000 rounds the same on every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 3000; ++round) {
        std::string html;
        // Zero to 39 pieces per page, so the empty page is among the inputs.
        const int count = static_cast<int>(random.bounded(40));
        for (int i = 0; i < count; ++i)
            html += pieces[random.bounded(static_cast<int>(std::size(pieces)))];
        const PageDocument page = parsePage(QString::fromUtf8(html), QStringLiteral("/base"));
        // A loose bound: a page never yields more blocks than its bytes plus one.
        EXPECT_LE(page.blocks.size(), html.size() + 1);
        // Piece sizes run from 1 to 6 bytes, chosen per round.
        const qint64 pieceBytes = 1 + random.bounded(6);
        // Reading in pieces must match the whole reading in title, blocks and keeps; the page and
        // piece size are printed on failure.
        EXPECT_EQ(describeWithKeeps(readInPieces(html, pieceBytes)), describeWithKeeps(page))
            << html << " in pieces of " << pieceBytes;
    }
}

// Wherever a piece ends — inside a tag, a quoted attribute, a reference, a comment, a title or
// a character — the page reads as it does whole.
TEST(ReadPage, InPiecesGivesThePageReadWhole) {
    std::vector<std::string> pages;
    for (const ParseCase& c : parseCases)
        pages.emplace_back(c.html);
    // Adds a page with a title, two kept divisions, a four-byte character, a comment holding a
    // break, and a last character cut short: "\xE2\x82" is the first two bytes of a three-byte
    // UTF-8 sequence.
    pages.emplace_back("<title>Many  &amp; more</title><div style='break-inside: avoid'>"
                       "<img src='a.jpg'><br>Zo\xC3\xAB<br>\xF0\x9F\x93\x87</div><!-- <br> -->"
                       "<div style='break-inside:avoid'>x<br></div>\xE2\x82");
    for (const std::string& page : pages) {
        const std::string whole =
            describeWithKeeps(parsePage(QString::fromUtf8(page), QStringLiteral("/base")));
        // Several piece sizes so cuts fall at different offsets within each construct.
        for (const qint64 pieceBytes : {1, 2, 3, 5, 8})
            EXPECT_EQ(describeWithKeeps(readInPieces(page, pieceBytes)), whole)
                << page << " in pieces of " << pieceBytes;
    }
}

// A long page does not stop the window: its events are handled while the page is read.
TEST(ReadPage, TheWindowAnswersBetweenPieces) {
    // Each line is 19 bytes, so the page is 1900 bytes and 64-byte reads take about 30 pieces.
    QByteArray data = QByteArray("Name: Ann Lee<br>\r\n").repeated(100);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    qint64 readWhenHandled = -1;
    // A zero-delay timer fires only when events are handled, and it notes how far the buffer had
    // been read at that moment.
    QTimer::singleShot(0, [&] { readWhenHandled = buffer.pos(); });
    const PageDocument page = cardpress::readPage(buffer, QStringLiteral("/base"), 64);
    EXPECT_EQ(page.blocks.size(), 100u);
    // The start value of -1 fails this check if the timer never fired.
    EXPECT_GT(readWhenHandled, 0);
    // A position strictly between start and end shows events ran while reading, not only before or
    // after it.
    EXPECT_LT(readWhenHandled, data.size());
}

TEST(LoadPage, ReadsTheFileAsUtf8) {
    const std::string folder = testing_support::makeTempDir("page");
    testing_support::writeFileBytes(folder + "/p.html",
                                    "<html><body>\r\nName: Zo\xC3\xAB<br>\r\n<img src='a b.jpg'>"
                                    "</body></html>");
    // The relative "a b.jpg" resolves against the page's own folder, and a picture with no break
    // after it is still a block.
    EXPECT_EQ(describe(cardpress::loadPage(QString::fromStdString(folder + "/p.html"))),
              "T:Name: Zoë ~ I:" + folder + "/a b.jpg");
}

TEST(LoadPage, AMissingPageBecomesAnErrorPageNamingIt) {
    const std::string path = testing_support::makeTempDir("page") + "/missing.html";
    const std::string shown = describe(cardpress::loadPage(QString::fromStdString(path)));
    // rfind from position 0 returning 0 is a prefix test; the reason after the colon is left
    // unchecked.
    EXPECT_EQ(shown.rfind("T:The page " + path + " cannot be shown: ", 0), 0u) << shown;
}

} // namespace
