/*
 * Tests the PDF helpers: readPdfObject parses one value from bytes and reports where it stopped,
 * and pdfTextString and markActualText write text that maps glyphs back to characters. PdfReader
 * finds pages, objects and streams through a file's cross-reference tables. Values are compared
 * through shown, a compact rewrite of a PdfObject. The reader is fed both QPdfWriter output and a
 * hand-built file with an incremental update.
 */
#include "PdfActualText.h"
#include "PdfObject.h"
#include "PdfReader.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

#include <string>

using namespace cardpress;

namespace {

// The value written back in a short form: numbers, /names, (strings), [arrays], <<dicts>>,
// n R for references.
std::string shown(const PdfObject& object) {
    // A reference shows only its object number and drops the generation, so "6 0 R" reads "6 R".
    // Booleans are held in number, and nested arrays and dictionaries are shown by recursion.
    switch (object.kind) {
    case PdfObject::Kind::Null:
        return "null";
    case PdfObject::Kind::Boolean:
        return object.number != 0 ? "true" : "false";
    case PdfObject::Kind::Number:
        return QByteArray::number(object.number).toStdString();
    case PdfObject::Kind::Name:
        return "/" + object.text.toStdString();
    case PdfObject::Kind::String:
        return "(" + object.text.toStdString() + ")";
    case PdfObject::Kind::Reference:
        return QByteArray::number(object.number).toStdString() + " R";
    case PdfObject::Kind::Array: {
        std::string items;
        for (const PdfObject& item : object.items)
            items += (items.empty() ? "" : " ") + shown(item);
        return "[" + items + "]";
    }
    case PdfObject::Kind::Dictionary: {
        std::string entries;
        for (const auto& [key, value] : object.entries)
            entries += (entries.empty() ? "/" : " /") + key.toStdString() + " " + shown(value);
        return "<<" + entries + ">>";
    }
    }
    // Reached only when kind holds a value outside the enumerators handled above.
    return {};
}

struct ObjectCase {
    const char* what;
    const char* bytes;
    const char* read; // empty: no value
    // end is 0 in every failing case, so a failed read leaves the position where it began.
    int end;          // where reading stopped
};

void PrintTo(const ObjectCase& c, std::ostream* os) {
    *os << c.what;
}

class ReadPdfObject : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(ReadPdfObject, ReadsOneValueAndStopsAfterIt) {
    const QByteArray bytes(GetParam().bytes);
    qsizetype at = 0;
    const std::optional<PdfObject> object = readPdfObject(bytes, at);
    EXPECT_EQ(object ? shown(*object) : std::string(), GetParam().read);
    EXPECT_EQ(at, GetParam().end);
}

// In the page case, 46 is just past ">>" and before " x". After the comment, reading stops at 14,
// past "12 0 R" and before "endobj". ".5" is shown as 0.5 by QByteArray::number, and the hex
// string is shown as its digits.
const ObjectCase objectCases[] = {
    {"a page", "<<\n/Type /Page\n/Kids [6 0 R 18 0 R]\n/Count 2>> x",
     "<</Type /Page /Kids [6 R 18 R] /Count 2>>", 46},
    {"two numbers are no reference", "[1 2 -3.5 .5]", "[1 2 -3.5 0.5]", 13},
    {"a reference after a comment", "% note\n 12 0 R endobj", "12 R", 14},
    {"strings keep their escapes and balanced parentheses", "(a (b) \\) c)<FE FF>", "(a (b) \\) c)",
     12},
    {"a hex string", "<FEFF0041>", "(FEFF0041)", 10},
    {"keywords", "[true false null]", "[true false null]", 17},
    {"a dictionary left open", "<< /Type /Page", "", 0},
    {"a string left open", "(abc", "", 0},
    {"no value", "endobj", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Values, ReadPdfObject, ::testing::ValuesIn(objectCases));

TEST(PdfTextString, IsUtf16BigEndianInHexAfterItsMark) {
    // Each UTF-16 unit becomes four hex digits after the FEFF mark, so U+1F600 takes the surrogate
    // pair D83D DE00. An empty text leaves only the mark.
    EXPECT_EQ(pdfTextString(QStringLiteral("A\u00e9\u65e5\U0001F600")),
              "<FEFF004100E965E5D83DDE00>");
    EXPECT_EQ(pdfTextString(QString()), "<FEFF>");
}

TEST(MarkActualText, SpansTheTextObjectsOfRunsThatCarryText) {
    // Three BT...ET text objects: the first sits in its own q...Q block, and the other two share
    // one.
    const QByteArray content = "q\nBT\n<01> Tj\nET\nQ\nq\nBT\n<02> Tj\nET\nBT\n<03> Tj\nET\n";
    // Runs pair with text objects in order. The nullopt run leaves the first object bare, while
    // the second and third get a /Span BDC before BT and an EMC after ET. An empty text still
    // marks its object, with just the FEFF mark.
    EXPECT_EQ(markActualText(content, {std::nullopt, QStringLiteral("\u0915"), QString()}),
              QByteArray("q\nBT\n<01> Tj\nET\nQ\nq\n/Span <</ActualText <FEFF0915>>> BDC\nBT\n"
                         "<02> Tj\nET\nEMC\n/Span <</ActualText <FEFF>>> BDC\nBT\n<03> Tj\n"
                         "ET\nEMC\n"));
    // Runs that do not match the text objects, or carry no text, change nothing.
    EXPECT_FALSE(markActualText(content, {QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(markActualText(content, {std::nullopt, std::nullopt, std::nullopt}));
}

TEST(PdfReader, FindsThePagesAndTheirContentOfAPdfTheWriterWrote) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this block so that their destruction finishes the PDF
        // before buffer.data() is read.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("first"));
        writer.newPage();
        // Two newPage calls leave the second page without text, which the 1, 0, 1 count of BT
        // lines below checks.
        writer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("third"));
    }
    const PdfReader reader(buffer.data());
    ASSERT_TRUE(reader.readable());
    const std::vector<int> pages = reader.pages();
    ASSERT_EQ(pages.size(), 3u);
    std::vector<int> textObjects;
    for (const int page : pages) {
        const std::optional<PdfObject> object = reader.object(page);
        ASSERT_TRUE(object && object->value("Contents") && object->value("Contents")->reference());
        const std::optional<QByteArray> content =
            reader.streamData(*object->value("Contents")->reference());
        ASSERT_TRUE(content);
        textObjects.push_back(static_cast<int>(content->count("BT\n")));
    }
    EXPECT_EQ(textObjects, (std::vector<int>{1, 0, 1}));

    // A header with no cross-reference table makes a file unreadable, and so does a startxref
    // offset past the end.
    EXPECT_FALSE(PdfReader(QByteArray("%PDF-1.4\nnot a file\n")).readable());
    EXPECT_FALSE(PdfReader(QByteArray("startxref\n99999\n%%EOF")).readable());
}

// Pads an offset with leading zeros to the ten digits of a cross-reference entry: 57 gives
// 0000000057.
std::string tenDigits(std::size_t offset) {
    std::string digits = std::to_string(offset);
    return std::string(10 - digits.size(), '0') + digits;
}

// The closing update's table gives an object a new place: the newest counts. A table naming
// an object beyond any the file could hold is not taken at its word.
TEST(PdfReader, TakesAnObjectsNewestPlaceAndNoImpossibleNumber) {
    // Builds a file holding object 1 twice. The original comes with its own table. An update then
    // appends a new copy and a second table that points at it and reaches the first table through
    // /Prev. startxref names the second table.
    std::string pdf = "%PDF-1.4\n";
    const std::size_t oldAt = pdf.size();
    pdf += "1 0 obj\n(old)\nendobj\n";
    const std::size_t firstTable = pdf.size();
    pdf += "xref\n0 2\n0000000000 65535 f \n" + tenDigits(oldAt) +
           " 00000 n \ntrailer\n<< /Size 2 >>\n";
    const std::size_t newAt = pdf.size();
    pdf += "1 0 obj\n(new)\nendobj\n";
    const std::size_t secondTable = pdf.size();
    // The second subsection claims object number 4000000000, far beyond anything a file of this
    // size could hold.
    pdf += "xref\n1 1\n" + tenDigits(newAt) + " 00000 n \n4000000000 1\n" + tenDigits(newAt) +
           " 00000 n \ntrailer\n<< /Size 2 /Prev " + std::to_string(firstTable) +
           " >>\nstartxref\n" + std::to_string(secondTable) + "\n%%EOF\n";

    const QByteArray bytes = QByteArray::fromStdString(pdf);
    const PdfReader reader(bytes);
    ASSERT_TRUE(reader.readable());
    const std::optional<PdfObject> object = reader.object(1);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->text, "new");
    // Object 0 is only a free entry and object 2 has no in-use entry, so neither is found.
    EXPECT_FALSE(reader.object(0));
    EXPECT_FALSE(reader.object(2));
}

} // namespace
