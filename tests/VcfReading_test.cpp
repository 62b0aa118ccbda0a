/*
 * Reads single files, plus hostile or very large ones, and checks what a Contact ends up holding.
 * Most tests fill a Contact with readContactFile, which reads a file's first contact, and the
 * larger ones call readVcfContacts to count cards. expectReadError checks the AppError a bad path
 * raises, and parseUntrusted returns whatever was read when an AppError stops the read. noiseBytes
 * and base64Of build inputs that are the same on every run.
 */
#include "ContactText.h"
#include "core/Contact.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "RecordFields.h"
#include "Sandbox.h"
#include "core/AppError.h"
#include "core/Base64.h"
#include "core/VcfContacts.h"
#include "platform/VcfFile.h"

using namespace cardpress;

using testing_support::makeTempDir;
using testing_support::recordFields;
using testing_support::writeFileBytes;

namespace {

// Each read fault must carry its number, a description naming the path, and clsVCF.ReadVcfText as
// its source; a read that returns normally fails the test.
void expectReadError(const std::string& path, int number, const std::string& description) {
    Contact record;
    try {
        testing_support::readContactFile(record, path);
        ADD_FAILURE() << "no error raised for " << path;
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), number);
        EXPECT_EQ(e.description(), description);
        EXPECT_EQ(e.source(), "clsVCF.ReadVcfText");
    }
}

// A bad file may raise an AppError but must not crash, hang or throw anything else.
Contact parseUntrusted(const std::string& path) {
    // The record is returned even when an AppError stops the read, so a test can check the fields
    // read before the fault; any other exception escapes and fails the test.
    Contact record;
    try {
        testing_support::readContactFile(record, path);
    } catch (const AppError&) {
    }
    return record;
}

// The same pseudo-random bytes on every run.
std::string noiseBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // xorshift32 from a fixed seed, so the same count always gives the same bytes; each byte is
    // the low 8 bits of the state after one step.
    std::uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xFF);
    }
    return bytes;
}

std::string base64Of(const std::string& bytes) {
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Encodes only whole three-byte groups, four characters each, with no padding, and leaves out
    // a tail of one or two bytes; callers pass a multiple of three, as 3 << 20 is.
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        const unsigned value = (static_cast<unsigned char>(bytes[i]) << 16) |
                               (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                               static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            text.push_back(alphabet[(value >> shift) & 63]);
    }
    return text;
}

TEST(VcfReadingTest, MissingFileGivesAnEmptyRecord) {
    const std::string path = makeTempDir("missing") + "/none.vcf";
    Contact record;
    testing_support::readContactFile(record, path);
    // A missing file raises nothing: the record still takes the path as its file name and reads no
    // field.
    EXPECT_EQ(record.fileName(), path);
    EXPECT_TRUE(recordFields(record).empty());
}

TEST(VcfReadingTest, ZeroLengthFileGivesAnEmptyRecord) {
    const std::string path = makeTempDir("empty") + "/empty.vcf";
    writeFileBytes(path, "");
    Contact record;
    testing_support::readContactFile(record, path);
    EXPECT_TRUE(recordFields(record).empty());
}

TEST(VcfReadingTest, FolderIsAnAccessError) {
    // The folder is named cards.vcf, so only the kind of path, not its name, can reject it.
    const std::string dir = makeTempDir("folder") + "/cards.vcf";
    std::filesystem::create_directory(dir);
    expectReadError(dir, 75, "Path/File access error: " + dir + " is a folder, not a file.");
}

TEST(VcfReadingTest, PipeIsAnAccessErrorNotAWait) {
    const std::string path = makeTempDir("pipe") + "/pipe.vcf";
    // Opening a FIFO for reading with no writer would block, and the test expects error 75 instead
    // of a hang.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    expectReadError(path, 75, "Path/File access error: " + path + " is not a regular file.");
}

TEST(VcfReadingTest, UnreadableFileIsPermissionDenied) {
    // Root passes the permission check, so a file set to mode 0 would read normally and the
    // expected error could not happen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string path = makeTempDir("locked") + "/locked.vcf";
    writeFileBytes(path, "N:Doe;Ann\r\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    expectReadError(path, 70, "Permission denied: " + path);
    chmod(path.c_str(), 0600);
}

TEST(VcfReadingTest, ALineThatIsNotUtf8IsReadAsWindows1252) {
    const std::string path = makeTempDir("cp1252") + "/card.vcf";
    // The N line holds single bytes that are not UTF-8, so that line alone is read as
    // Windows-1252, each such byte becoming one accented letter.
    writeFileBytes(path, "N:M\xFCller;Jos\xE9\r\nEMAIL:caf\xC3\xA9@x.org\r\n");
    Contact record;
    testing_support::readContactFile(record, path);
    EXPECT_EQ(record.lastName(), "M\u00fcller");
    EXPECT_EQ(record.firstName(), "Jos\u00e9");
    // The file's other lines stay UTF-8.
    EXPECT_EQ(record.emails().at(0), "caf\u00e9@x.org");
}

TEST(VcfReadingTest, OddLengthUtf16KeepsEveryWholeCharacter) {
    // After a byte-order mark, each ASCII character is written as two bytes with a zero high byte.
    // The single 0x0A byte added last makes the length odd, and the test expects that half
    // character to read as U+FFFD after the 5 rather than dropping the characters before it.
    std::string bytes = "\xFF\xFE";
    for (const char c : std::string("BEGIN:VCARD\r\nN:Doe;Ann\r\nTEL:5"))
        bytes += std::string{c, '\0'};
    bytes += "\x0A";
    const std::string path = makeTempDir("utf16") + "/odd.vcf";
    writeFileBytes(path, bytes);
    Contact record;
    testing_support::readContactFile(record, path);
    EXPECT_EQ(record.lastName(), "Doe");
    EXPECT_EQ(record.firstName(), "Ann");
    EXPECT_EQ(record.homePhones().at(0), "5\uFFFD");
}

TEST(VcfReadingTest, BinaryNoiseIsSurvived) {
    const std::string dir = makeTempDir("noise");
    // 4 << 20 is 4 MiB of noise; the read may raise an AppError or not, but must neither crash nor
    // hang.
    writeFileBytes(dir + "/noise.vcf", noiseBytes(4 << 20));
    parseUntrusted(dir + "/noise.vcf");
    // Noise around real lines: the lines still count.
    writeFileBytes(dir + "/mixed.vcf", "BEGIN:VCARD\n" + noiseBytes(100000) + "\nN:Doe;Ann\r\n" +
                                           noiseBytes(100000) + "\nEND:VCARD\n");
    // The card markers and the N line sit on their own lines between the noise, and the test
    // expects them to be read.
    const Contact mixed = parseUntrusted(dir + "/mixed.vcf");
    EXPECT_EQ(mixed.lastName(), "Doe");
}

TEST(VcfReadingTest, FiftyMegabytesOfCardsWithPhotos) {
    // The photo data is folded onto a line that begins with a blank. The 152 'A's decode to 114
    // zero bytes (152 / 4 * 3), and TQ== ends the photo with the M the test expects.
    const std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Ann\r\nEMAIL:ann@x.org\r\n"
                             "TEL;CELL:555\r\nPHOTO;ENCODING=B;TYPE=JPEG:\r\n " +
                             std::string(152, 'A') + "TQ==\r\nEND:VCARD\r\n";
    // As many whole cards as fit in 50 MiB; the last of them is checked, so the read must reach
    // the end of the file.
    const std::size_t cards = (50u << 20) / card.size();
    std::string text;
    text.reserve(cards * card.size());
    for (std::size_t i = 0; i < cards; ++i)
        text += card;
    const std::string path = makeTempDir("big") + "/big.vcf";
    writeFileBytes(path, text);
    const VcfContacts contacts = readVcfContacts(path);
    ASSERT_EQ(contacts.size(), cards);
    const Contact last = contacts.contact(cards - 1);
    EXPECT_EQ(last.emails(), std::vector<std::string>{"ann@x.org"});
    EXPECT_EQ(last.photo(), std::string(114, '\0') + "M");
}

// Suites named ...AtScale hold the tests of sizes that take minutes without optimisation.
TEST(VcfReadingAtScale, LineOfManyMegabytes) {
    const std::string path = makeTempDir("long") + "/long.vcf";
    // NOTE holds 20 MiB of x, a colon and 20 MiB of '=', 40 MiB plus one byte in all. PHOTO holds
    // 8 MiB of 'A', which decodes to 6 MiB of zero bytes at 3 bytes per 4 characters.
    writeFileBytes(path, "N:Doe;Ann\r\nNOTE:" + std::string(20 << 20, 'x') + ":" +
                             std::string(20 << 20, '=') + "\r\nPHOTO:" + std::string(8 << 20, 'A') +
                             "\r\nTEL:5\r\n");
    Contact record;
    testing_support::readContactFile(record, path);
    EXPECT_EQ(record.notes().size(), (40u << 20) + 1);
    EXPECT_EQ(record.homePhones().at(0), "5");
    EXPECT_EQ(record.photo(), std::string(6 << 20, '\0'));
}

// Hostile shapes of a file must cost time in proportion to its size and never crash.

TEST(VcfReadingAtScale, AMillionCards) {
    const std::string card = "BEGIN:VCARD\r\nN:Doe;Ann\r\nEND:VCARD\r\n";
    std::string text;
    // Each card is 35 bytes, so the text is 35,000,000 bytes, and reserving that up front keeps
    // the million appends from reallocating.
    text.reserve(card.size() * 1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        text += card;
    const std::string path = makeTempDir("million") + "/million.vcf";
    writeFileBytes(path, text);
    const VcfContacts contacts = readVcfContacts(path);
    ASSERT_EQ(contacts.size(), 1'000'000u);
    std::size_t named = 0;
    for (std::size_t i = 0; i < contacts.size(); ++i)
        named += contacts.contact(i).lastName() == "Doe" ? 1 : 0;
    EXPECT_EQ(named, contacts.size());
}

TEST(VcfReadingAtScale, LinesFoldedMillionsOfTimes) {
    // Each line break followed by a blank and x is a fold that adds one x to the NOTE, so two
    // million folds give two million x characters.
    std::string text = "BEGIN:VCARD\r\nNOTE:";
    for (int i = 0; i < 2'000'000; ++i)
        text += "\r\n x";
    // Each =C3=A9 decodes to two bytes, and the '=' ending each line is a soft break that joins
    // the lines, so two million repeats give a TITLE of 4,000,000 bytes.
    text += "\r\nTITLE;ENCODING=QUOTED-PRINTABLE:";
    for (int i = 0; i < 2'000'000; ++i)
        text += "=C3=A9=\r\n";
    text += "\r\nTEL:5\r\nEND:VCARD\r\n";
    const std::string path = makeTempDir("folded") + "/folded.vcf";
    writeFileBytes(path, text);
    Contact record;
    testing_support::readContactFile(record, path);
    EXPECT_EQ(record.notes(), std::string(2'000'000, 'x'));
    EXPECT_EQ(record.title().size(), 4'000'000u);
    EXPECT_EQ(record.homePhones(), std::vector<std::string>{"5"});
}

TEST(VcfReadingTest, CardsNestedAMillionDeep) {
    // Each BEGIN opens another card inside the one before it, and none is closed; only the
    // outermost card counts, so its first N line, Deep, names it.
    std::string text;
    for (int i = 0; i < 1'000'000; ++i)
        text += "BEGIN:VCARD\r\nN:Deep;Dee\r\n";
    const std::string path = makeTempDir("nested") + "/nested.vcf";
    writeFileBytes(path, "N:Top;Tia\r\n" + text);
    const VcfContacts contacts = readVcfContacts(path);
    ASSERT_EQ(contacts.size(), 2u); // the text before the open card, and the card
    EXPECT_EQ(contacts.contact(0).lastName(), "Top");
    EXPECT_EQ(contacts.contact(1).lastName(), "Deep");
}

// Quoted-printable that is cut short, badly escaped or in an unknown character set still reads,
// and a name of a million parameters and quotes is read once.
TEST(VcfReadingTest, BrokenQuotedPrintableAndParameterFloods) {
    // Each parameter holds a quoted value with ';' and ':' inside, which must neither end the name
    // nor start the value. 500,000 of them at 10 characters each make a name of 5,000,000
    // characters, used for both NOTE and TEL.
    std::string parameters;
    for (int i = 0; i < 500'000; ++i)
        parameters += ";X=\"a;b:c\"";
    const std::string path = makeTempDir("broken-qp") + "/broken.vcf";
    writeFileBytes(path,
                   "BEGIN:VCARD\r\nN;CHARSET=\x01\xFF;ENCODING=QUOTED-PRINTABLE:=C3;=4;=G1\r\n"
                   "NOTE" +
                       parameters + ";ENCODING=QUOTED-PRINTABLE:" + std::string(1 << 20, '=') +
                       "x\r\nTEL" + parameters + ":5\r\nEND:VCARD\r\n");
    // The N value's CHARSET is garbage and its quoted-printable is broken. The test expects =C3 to
    // give U+00C3 and the cut-short =4 to stay as written, while the NOTE's 1 MiB of '=' followed
    // by x is kept unchanged.
    const Contact record = parseUntrusted(path);
    EXPECT_EQ(record.lastName(), "\u00c3");
    EXPECT_EQ(record.firstName(), "=4");
    EXPECT_EQ(record.notes(), std::string(1 << 20, '=') + "x");
    EXPECT_EQ(record.homePhones(), std::vector<std::string>{"5"});
}

// Each photo line's data is its own value with the data lines after it: many photo lines in
// front of a long photo must not make each of them decode the whole photo.
TEST(VcfReadingAtScale, ManySpellingsOfAPhotoHeaderStayLinear) {
    // Each of the header's 20 letters is lowered where the matching bit of n is set, so n = 5
    // gives pHoTO;VALUE=URL;TYPE=GIF. Since 20,001 is below 2^20, every line is spelled
    // differently, and each has an empty value.
    const std::string header = "PHOTO;VALUE=URL;TYPE=GIF";
    const int spellings = 20001;
    std::string text;
    for (int n = 0; n < spellings; ++n) {
        std::string spelling = header;
        int bits = n;
        for (char& c : spelling) {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (bits & 1)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                bits >>= 1;
            }
        }
        text += spelling + ":\r\n";
    }
    const std::string photo = noiseBytes(3 << 20);
    // Only the last header line is followed by the base64 photo line, and the blank line after it
    // ends the value. The test expects that data as the photo, with extension jpg.
    text += base64Of(photo) + "\r\n\r\nEND:VCARD\r\n";
    const std::string path = makeTempDir("spellings") + "/spellings.vcf";
    writeFileBytes(path, text);
    Contact record;
    testing_support::readContactFile(record, path);
    EXPECT_EQ(record.photo(), photo);
    EXPECT_EQ(record.photoExtension(), "jpg");
}

} // namespace
