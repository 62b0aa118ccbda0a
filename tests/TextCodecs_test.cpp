#include "platform/TextCodecs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Sandbox.h"
#include "core/VcfContacts.h"
#include "platform/VcfFile.h"

using namespace cardpress;

namespace {

struct CharsetCase {
    const char* title;
    std::string line; // bytes of one ORG line
    std::string organization;
};

void PrintTo(const CharsetCase& c, std::ostream* os) {
    *os << c.title;
}

Contact readOne(const std::string& bytes) {
    const std::string path = testing_support::makeTempDir("charset") + "/card.vcf";
    testing_support::writeFileBytes(path, "BEGIN:VCARD\r\n" + bytes + "\r\nEND:VCARD\r\n");
    const VcfContacts contacts =
        readVcfContacts(path, *std::pmr::new_delete_resource(), textCodecs());
    EXPECT_EQ(contacts.size(), 1u);
    return contacts.contact(0);
}

class CharsetTest : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(CharsetTest, IsReadInTheSetTheLineNames) {
    const Contact contact = readOne(GetParam().line);
    EXPECT_EQ(contact.organization(), GetParam().organization);
    EXPECT_TRUE(contact.unreadableCharsets().empty());
}

// What phones and address books of each script write: raw 8-bit values with a CHARSET, and
// quoted-printable ones.
const CharsetCase Cases[] = {
    {"Windows1251", "ORG;CHARSET=WINDOWS-1251:\xCF\xE5\xF2\xF0\xEE\xE2",
     "\u041f\u0435\u0442\u0440\u043e\u0432"},
    {"Koi8R", "ORG;CHARSET=KOI8-R:\xF0\xD2\xC9\xD7\xC5\xD4",
     "\u041f\u0440\u0438\u0432\u0435\u0442"},
    {"Gbk", "ORG;CHARSET=GBK:\xD6\xD0\xCE\xC4", "\u4e2d\u6587"},
    {"Gb2312InLowerCase", "ORG;charset=gb2312:\xD6\xD0\xCE\xC4", "\u4e2d\u6587"},
    {"Gb18030", "ORG;CHARSET=GB18030:\xD6\xD0\xCE\xC4", "\u4e2d\u6587"},
    {"Big5", "ORG;CHARSET=BIG5:\xA4\xA4\xA4\xE5", "\u4e2d\u6587"},
    {"EucKr", "ORG;CHARSET=EUC-KR:\xC7\xD1\xB1\xB9", "\ud55c\uad6d"},
    {"Iso8859_2",
     "ORG;CHARSET=ISO-8859-2:\xA3\xF3"
     "d\xBC",
     "\u0141\u00f3d\u017a"},
    {"Iso8859_5", "ORG;CHARSET=ISO-8859-5:\xBC\xD8\xE0", "\u041c\u0438\u0440"},
    {"Iso8859_7", "ORG;CHARSET=ISO-8859-7:\xC1\xE8\xDE\xED\xE1", "\u0391\u03b8\u03ae\u03bd\u03b1"},
    {"Iso8859_15", "ORG;CHARSET=ISO-8859-15:\xA4", "\u20ac"},
    {"ShiftJisQuotedPrintable", "ORG;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=93=63=92=86",
     "\u7530\u4e2d"},
    // A Shift_JIS character may end in the byte of a backslash: it is no escape.
    {"ShiftJisTrailByteIsNoEscape",
     "ORG;CHARSET=SHIFT_JIS;ENCODING=QUOTED-PRINTABLE:=83=5C=83=74=83=67", "\u30bd\u30d5\u30c8"},
    {"Windows1251QuotedPrintable",
     "ORG;ENCODING=QUOTED-PRINTABLE;CHARSET=windows-1251:=CF=E5=F2=F0=EE=E2",
     "\u041f\u0435\u0442\u0440\u043e\u0432"},
};

INSTANTIATE_TEST_SUITE_P(Sets, CharsetTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.title); });

// A set no decoder knows is read as UTF-8 where valid, else as Windows-1252, and named.
TEST(CharsetTest, ASetNoDecoderKnowsIsReadAsBeforeAndNamed) {
    const Contact contact =
        readOne("ORG;CHARSET=X-KLINGON:caf\xE9\r\n"
                "TITLE;CHARSET=X-KLINGON;ENCODING=QUOTED-PRINTABLE:Caf=C3=A9\r\n"
                "NOTE;CHARSET=X-VULCAN;ENCODING=QUOTED-PRINTABLE:a");
    EXPECT_EQ(contact.organization(), "caf\u00e9");
    EXPECT_EQ(contact.title(), "Caf\u00e9");
    EXPECT_EQ(contact.unreadableCharsets(), (std::vector<std::string>{"X-KLINGON", "X-VULCAN"}));
}

// A name longer than any set's is looked up like any other, and no decoder knows it.
TEST(CharsetTest, AVeryLongNameIsASetNoDecoderKnows) {
    const std::string name(300, 'X');
    const Contact contact = readOne("ORG;CHARSET=" + name + ":caf\xE9");
    EXPECT_EQ(contact.organization(), "caf\u00e9");
    EXPECT_EQ(contact.unreadableCharsets(), (std::vector<std::string>{name}));
}

} // namespace
