/*
 * Checks how readVcfContacts splits a file's text into contacts and what each contact holds. Each
 * contact is taken with contact(i) for i below size() and flattened by recordFields into a
 * RecordFields value, so a whole file's result compares against a table in one EXPECT_EQ. Inline
 * texts reach a temp file through writeFile, and exports come from fixtures whose expected photos
 * are loaded from fixture images. A counting memory resource shows that one block at least the
 * file's size is held while the VcfContacts lives and is freed after it. Its allocation hook lets
 * a test rewrite the file between taking its size and reading it.
 */
#include "ContactText.h"
#include "core/VcfContacts.h"
#include "platform/VcfFile.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory_resource>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RecordFields.h"
#include "Sandbox.h"
#include "TestName.h"
#include "core/AppError.h"

using namespace cardpress;

using testing_support::fixturePath;
using testing_support::readFileBytes;
using testing_support::RecordFields;

namespace {

// Writes the bytes to a file called name in a folder from makeTempDir and returns that path for
// readVcfContacts.
std::string writeFile(const std::string& bytes, const std::string& name = "cards.vcf") {
    const std::string path = testing_support::makeTempDir("contacts") + "/" + name;
    testing_support::writeFileBytes(path, bytes);
    return path;
}

// Uses the overload that takes no memory resource and keeps file order, so entry i of the result
// is contact i; an empty vector means the file held no contact.
std::vector<RecordFields> contactsOf(const std::string& path) {
    const VcfContacts contacts = readVcfContacts(path);
    std::vector<RecordFields> records;
    for (std::size_t i = 0; i < contacts.size(); ++i)
        records.push_back(testing_support::recordFields(contacts.contact(i)));
    return records;
}

// The bytes of a fixture image, the exact value a decoded Photo field must equal.
std::string image(const char* name) {
    return readFileBytes(fixturePath(name));
}

// ---- How a text is split into contacts ----------------------------------------------------

struct SplitCase {
    // Names the instance through the INSTANTIATE lambda and PrintTo, so it must hold only letters,
    // digits and underscores, as gtest test names require.
    const char* title;
    std::string text;
    // One RecordFields per contact in file order; an empty entry, as in {{}}, is a contact that
    // was found but had no field read, which differs from no contact at all.
    std::vector<RecordFields> contacts;
};

// gtest finds this by argument-dependent lookup and prints a failing case as its title instead of
// dumping the text's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.title;
}

class SplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesOneContactPerCard) {
    // Each text goes through a temp file, so the split is tested through the same file read as a
    // real export.
    EXPECT_EQ(contactsOf(writeFile(GetParam().text)), GetParam().contacts);
}

// Cases to note: a card with no END runs to the end of the text; an AGENT's nested card and its
// TEL:999 are dropped, while TEL:111 after it still belongs to Ann; stray lines before and after
// Ben's card make one contact, placed where the first stray line stood; a line beginning with a
// blank is a fold, so the indented END:VCARD joins the NOTE and Ann's name lands in the same card;
// the same NOTE bytes read differently under 2.1 and 3.0.
const SplitCase SplitCases[] = {
    {"EachCardItsOwnContactInFileOrder",
     "BEGIN:VCARD\r\nN:Lee;Ann\r\nEMAIL:ann@x.org\r\nTEL:1\r\nEND:VCARD\r\n"
     "BEGIN:VCARD\r\nN:Roe;Ben\r\nEMAIL:ben@x.org\r\nEND:VCARD\r\n",
     {{{"LastName", "Lee"},
       {"FirstName", "Ann"},
       {"Emails[0]", "ann@x.org"},
       {"HomePhones[0]", "1"}},
      {{"LastName", "Roe"}, {"FirstName", "Ben"}, {"Emails[0]", "ben@x.org"}}}},
    {"EmptyCardIsAContact", "BEGIN:VCARD\nVERSION:3.0\nEND:VCARD\n", {{}}},
    {"CardMarkersInAnyCaseWithTrailingBlanks",
     "begin:vcard \r\nN:Lee;Ann\r\nEnd:VCard\t\r\nbegin:VCARD\r\nN:Roe;Ben\r\n",
     {{{"LastName", "Lee"}, {"FirstName", "Ann"}}, {{"LastName", "Roe"}, {"FirstName", "Ben"}}}},
    // An agent's card belongs to its outer card and describes someone else.
    {"NestedCardStaysInItsOuterCard",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lee;Ann\r\nAGENT:\r\nBEGIN:VCARD\r\nN:Agent;Sam\r\n"
     "TEL:999\r\nEND:VCARD\r\nTEL:111\r\nEND:VCARD\r\n",
     {{{"LastName", "Lee"}, {"FirstName", "Ann"}, {"HomePhones[0]", "111"}}}},
    {"TextWithoutCardsIsOneContact",
     "N:Lee;Ann\r\nTEL:1\r\n",
     {{{"LastName", "Lee"}, {"FirstName", "Ann"}, {"HomePhones[0]", "1"}}}},
    {"TextOutsideTheCardsIsOneMoreContactInItsPlace",
     "BEGIN:VCARD\r\nN:Lee;Ann\r\nEND:VCARD\r\nN:Stray;Sue\r\nBEGIN:VCARD\r\nN:Roe;Ben\r\n"
     "END:VCARD\r\nEMAIL:sue@x.org\r\n",
     {{{"LastName", "Lee"}, {"FirstName", "Ann"}},
      {{"LastName", "Stray"}, {"FirstName", "Sue"}, {"Emails[0]", "sue@x.org"}},
      {{"LastName", "Roe"}, {"FirstName", "Ben"}}}},
    {"BlanksAndUnreadLinesOutsideTheCardsAreNoContact",
     "X-MAILER: exported today\r\n\r\n  \r\nBEGIN:VCARD\r\nN:Lee;Ann\r\nEND:VCARD\r\n\r\n",
     {{{"LastName", "Lee"}, {"FirstName", "Ann"}}}},
    {"CardLeftOpenRunsToTheEnd",
     "BEGIN:VCARD\r\nN:Lee;Ann\r\nBEGIN:VCARD\r\nN:Roe;Ben\r\n",
     {{{"LastName", "Lee"}, {"FirstName", "Ann"}}}},
    {"ByteOrderMarkBeforeTheFirstCard",
     "\xEF\xBB\xBF"
     "BEGIN:VCARD\r\nN:Lee;Ann\r\nEND:VCARD\r\n",
     {{{"LastName", "Lee"}, {"FirstName", "Ann"}}}},
    {"IndentedMarkerContinuesTheLineBefore",
     "BEGIN:VCARD\r\nNOTE:a\r\n END:VCARD\r\nN:Lee;Ann\r\nEND:VCARD\r\n",
     {{{"Notes", "aEND:VCARD"}, {"LastName", "Lee"}, {"FirstName", "Ann"}}}},
    // Each card's version decides how its own values are escaped.
    {"EachCardReadsItsOwnVersion",
     "BEGIN:VCARD\r\nVERSION:2.1\r\nNOTE:a\\nb\r\nEND:VCARD\r\n"
     "BEGIN:VCARD\r\nVERSION:3.0\r\nNOTE:a\\nb\r\nEND:VCARD\r\n",
     {{{"Notes", "a\\nb"}}, {{"Notes", "a b"}}}},
    // A photo's data is searched within its own card only.
    {"PhotoDataEndsWithinItsCard",
     "BEGIN:VCARD\r\nPHOTO:TWFu\r\nEND:VCARD\r\nBEGIN:VCARD\r\nPHOTO:TQ==\r\nEND:VCARD\r\n",
     {{{"Photo", "Man"}, {"PhotoExtension", "jpg"}}, {{"Photo", "M"}, {"PhotoExtension", "jpg"}}}},
};

// The lambda turns each case's title into the instance name, so a failure reads as
// Texts/SplitTest.GivesOneContactPerCard/ followed by the title.
INSTANTIATE_TEST_SUITE_P(Texts, SplitTest, ::testing::ValuesIn(SplitCases),
                         [](const auto& info) { return std::string(info.param.title); });

// ---- Files that hold no contact ------------------------------------------------------------

TEST(VcfContactsTest, FilesWithoutAContactHoldNone) {
    // Every case shares this folder, and missing.vcf is never written there, so its path names no
    // file.
    const std::string dir = testing_support::makeTempDir("none");
    // The UTF-16 bytes are built with an explicit length of 6 because they hold zero bytes, where
    // a plain string literal would end; a byte-order mark and a line break alone must still give
    // no contact.
    const struct {
        const char* name;
        std::optional<std::string> bytes; // none: the file does not exist
    } files[] = {{"empty.vcf", ""},
                 {"missing.vcf", std::nullopt},
                 {"blank.vcf", "\r\n \r\n\t\r\n"},
                 {"utf16-blank.vcf", std::string("\xFF\xFE\r\0\n\0", 6)}};
    for (const auto& file : files) {
        const std::string path = dir + "/" + file.name;
        if (file.bytes)
            testing_support::writeFileBytes(path, *file.bytes);
        // A missing file raises nothing here and simply gives no contact, unlike the folder in the
        // next test.
        EXPECT_TRUE(readVcfContacts(path).empty()) << file.name;
    }
    EXPECT_TRUE(readVcfContacts(fixturePath("notes.txt")).empty());
}

// A folder raises the same AppError, number 75 with source clsVCF.ReadVcfText, that a
// single-record read raises. If readVcfContacts returns instead, ADD_FAILURE fails the test; an
// exception of another type escapes the catch and gtest reports it.
TEST(VcfContactsTest, ReadFaultsPassOutAsForASingleRecord) {
    const std::string folder = testing_support::makeTempDir("folder");
    try {
        VcfContacts contacts = readVcfContacts(folder);
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 75);
        EXPECT_EQ(error.source(), "clsVCF.ReadVcfText");
    }
}

// ---- Records taken from a file -------------------------------------------------------------

TEST(VcfContactsTest, EveryContactCarriesTheFilesPathAndItsOwnPhotoFault) {
    // Ann's PHOTO data holds '-', which is outside the base64 alphabet, so her contact carries
    // photoFault number 2 while her EMAIL after the photo is still read. Ben's card has no photo
    // and no fault, so a fault is kept per contact and not per file.
    const std::string path =
        writeFile("BEGIN:VCARD\r\nN:Lee;Ann\r\nPHOTO;ENCODING=b;TYPE=JPEG:T-E=\r\nEMAIL:a@x.org\r\n"
                  "END:VCARD\r\nBEGIN:VCARD\r\nN:Roe;Ben\r\nEND:VCARD\r\n");
    const VcfContacts contacts = readVcfContacts(path);
    ASSERT_EQ(contacts.size(), 2u);
    const Contact ann = contacts.contact(0);
    EXPECT_EQ(ann.fileName(), path);
    ASSERT_TRUE(ann.photoFault());
    EXPECT_EQ(ann.photoFault()->number(), 2);
    EXPECT_EQ(ann.emails(), std::vector<std::string>{"a@x.org"}); // read past the photo
    EXPECT_EQ(contacts.contact(1).fileName(), path);
    EXPECT_FALSE(contacts.contact(1).photoFault());
}

// Assigning the file name reads the file's first contact.
TEST(VcfContactsTest, AssigningTheFileNameReadsTheFirstContact) {
    // readContactFile sets the record's file name, which reads only the first of the fixture's
    // three cards into the record, photo included.
    Contact record;
    testing_support::readContactFile(record, fixturePath("three-cards.vcf"));
    EXPECT_EQ(record.firstName(), "Ann");
    EXPECT_EQ(record.emails(), std::vector<std::string>{"ann@example.com"});
    EXPECT_EQ(record.photo(), image("photo-red-8x8.jpg"));
}

// ---- The memory a file is read into -------------------------------------------------------

// Memory that counts what it holds, so a test sees where a file's bytes live and when they go.
class CountingMemory : public std::pmr::memory_resource {
public:
    // Blocks allocated and not yet freed; it falls back to zero once everything taken from this
    // resource has been given back.
    std::size_t blocksHeld() const { return m_held; }
    // The largest size ever asked for; it never shrinks, so it still shows the block the file was
    // read into after that block is freed.
    std::size_t largestBlock() const { return m_largest; }
    // Done when a block is asked for: after the file's size is taken, before it is read.
    std::function<void()> onAllocate;

private:
    // std::exchange clears the hook before calling it, so it fires on the first allocation only,
    // and an allocation made while it runs cannot trigger it again.
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (onAllocate)
            std::exchange(onAllocate, nullptr)();
        ++m_held;
        m_largest = std::max(m_largest, bytes);
        // Storage comes from the global new/delete resource with the requested alignment; this
        // class only counts.
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        --m_held;
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
    // Equal only to itself, so pmr containers never treat memory from another counter as
    // interchangeable with this one's.
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::size_t m_held = 0;
    std::size_t m_largest = 0;
};

// A file is read where the memory given says, its contacts taken from those bytes for as long
// as the file's contacts are read, in UTF-8 or in another encoding, whose lines are decided one
// by one. Either way every contact reads the same as from the heap.
TEST(VcfContactsTest, AFileIsReadIntoTheMemoryGivenAndHeldWhileItsContactsAreRead) {
    // The literal is split after the two-byte é so that the following e is not read as one more
    // hex digit of the escape; the Windows-1252 bytes below are split for the same reason.
    const std::string cards = "BEGIN:VCARD\r\nN:L\xC3\xA9"
                              "e;Ann\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nN:Roe;Ben\r\nEND:VCARD\r\n";
    // Both files spell the same two cards, the second with é as a single byte. Either way the test
    // expects exactly one block held while the contacts are read, so deciding the non-UTF-8 lines
    // one by one keeps no other block in this memory.
    const struct {
        const char* encoding;
        std::string bytes;
        std::size_t blocksHeldWhileRead;
    } files[] = {{"UTF-8", cards, 1},
                 {"Windows-1252",
                  "BEGIN:VCARD\r\nN:L\xE9"
                  "e;Ann\r\nEND:VCARD\r\n"
                  "BEGIN:VCARD\r\nN:Roe;Ben\r\nEND:VCARD\r\n",
                  1}};
    // The expected fields come from a heap read of the UTF-8 text, so both encodings must give
    // exactly what the default read gives.
    const std::vector<RecordFields> expected = contactsOf(writeFile(cards));
    ASSERT_EQ(expected.size(), 2u);
    for (const auto& file : files) {
        CountingMemory memory;
        {
            const VcfContacts contacts = readVcfContacts(writeFile(file.bytes), memory);
            // Some block from this memory was at least as large as the file, because the file's
            // bytes were read into memory given by the caller.
            EXPECT_GE(memory.largestBlock(), file.bytes.size()) << file.encoding;
            // Checked while contacts is still alive: its block must still be held, since the
            // contacts are read from those bytes.
            EXPECT_EQ(memory.blocksHeld(), file.blocksHeldWhileRead) << file.encoding;
            std::vector<RecordFields> records;
            for (std::size_t i = 0; i < contacts.size(); ++i)
                records.push_back(testing_support::recordFields(contacts.contact(i)));
            EXPECT_EQ(records, expected) << file.encoding;
        }
        // Once the scope has ended, destroying the VcfContacts must have freed every block it
        // took.
        EXPECT_EQ(memory.blocksHeld(), 0u) << file.encoding;
    }
}

// A file written to while it is read (a sync client, an export still running) is read as it
// stands when read: to its new end when it grew, to its end when it shrank.
TEST(VcfContactsTest, AFileChangedWhileItIsReadIsReadAsItThenIs) {
    const std::string ann = "BEGIN:VCARD\r\nN:Lee;Ann\r\nEND:VCARD\r\n";
    const std::string ben = "BEGIN:VCARD\r\nN:Roe;Ben\r\nEND:VCARD\r\n";
    const struct {
        const char* change;
        std::string before;
        std::string after;
        std::vector<std::string> names;
    } cases[] = {{"grew", ann, ann + ben + std::string(70000, ' '), {"Ann", "Ben"}},
                 {"shrank", ann + ben, ann, {"Ann"}}};
    for (const auto& c : cases) {
        const std::string path = writeFile(c.before);
        CountingMemory memory;
        // onAllocate fires after the file's size is taken and before its bytes are read, so the
        // rewrite lands between those two steps. When the file grew, Ben must still be read from
        // beyond the first size; when it shrank, only Ann remains and no error is raised.
        memory.onAllocate = [&] {
            testing_support::writeFileBytes(path, c.after);
        };
        const VcfContacts contacts = readVcfContacts(path, memory);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < contacts.size(); ++i)
            names.push_back(contacts.contact(i).firstName());
        EXPECT_EQ(names, c.names) << c.change;
    }
}

// ---- Exports as phones, mail clients and web services write them ---------------------------

struct ExportCase {
    // The fixture's file name, read through fixturePath and turned into the instance name by
    // testName.
    const char* file;
    // The expected fields without Photo; the test adds each photo from the photos list.
    std::vector<RecordFields> contacts;
    // Per contact, the image its photo must decode to byte for byte, or none.
    std::vector<const char*> photos = {};
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.file;
}

class ExportTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportTest, GivesItsContacts) {
    const ExportCase& c = GetParam();
    std::vector<RecordFields> expected = c.contacts;
    // photos may be shorter than contacts, which leaves the later contacts without a Photo key,
    // and a nullptr entry skips its contact; expected.at(i) throws if the list names more photos
    // than there are contacts.
    for (std::size_t i = 0; i < c.photos.size(); ++i) {
        if (c.photos[i])
            expected.at(i)["Photo"] = image(c.photos[i]);
    }
    EXPECT_EQ(contactsOf(fixturePath(c.file)), expected);
}

// Some expectations keep text as the export wrote it: the iOS Organization keeps its trailing
// semicolon and the folded address's Notes keep a backslash. The Android file must decode
// quoted-printable into accented names, and the vcard-4.0 photo file expects a png extension for
// the second contact beside a jpg for the first.
const ExportCase Exports[] = {
    {"android-2.1-quoted-printable.vcf",
     {{{"LastName", "Dupont"},
       {"FirstName", "\u00c9milie"},
       {"Mobile", "+33 6 55 50 01 23"},
       {"HomePhones[0]", "+33 1 55 50 04 56"},
       {"Emails[0]", "emilie.dupont@example.fr"},
       {"HomeAddress1", "12 rue de la R\u00e9publique"},
       {"HomeCity", "Saint-\u00c9tienne"},
       {"HomePostal", "42000"},
       {"HomeCountry", "France"},
       {"Notes", "Rencontr\u00e9e au salon Aime le th\u00e9 vert"},
       {"PhotoExtension", "jpg"}},
      {{"LastName", "M\u00fcller"},
       {"FirstName", "J\u00fcrgen"},
       {"BusinessPhones[0]", "+49 30 5550 1234"}}},
     {"photo-red-8x8.jpg", nullptr}},
    {"ios-3.0-photo.vcf",
     {{{"LastName", "Okonkwo"},
       {"FirstName", "Adaeze"},
       {"Organization", "Harbour Clinic;"},
       {"Title", "Paediatrician"},
       {"Emails[0]", "adaeze@harbour-clinic.example"},
       {"Mobile", "+234 803 555 0142"},
       {"BusinessAddress1", "14 Marina Road, Block C"},
       {"BusinessCity", "Lagos"},
       {"BusinessPostal", "101001"},
       {"BusinessCountry", "Nigeria"},
       {"PhotoExtension", "jpg"}}},
     {"photo-green-8x8.jpg"}},
    {"vcard-4.0-tel-and-data-photos.vcf",
     {{{"FirstName", "Lena"},
       {"LastName", "Fischer"},
       {"Mobile", "+49-170-555-0199"},
       {"BusinessPhones[0]", "+49-30-555-0100"},
       {"Emails[0]", "lena@fischer-design.example"},
       {"PhotoExtension", "jpg"}},
      {{"FirstName", "Omar"},
       {"LastName", "Haddad"},
       {"HomePhones[0]", "+961-1-555-010"},
       {"PhotoExtension", "png"}}},
     {"photo-red-8x8.jpg", "photo-purple-8x8.png"}},
    {"folded-escaped-address.vcf",
     {{{"LastName", "Lindqvist"},
       {"FirstName", "Karin"},
       {"BusinessAddress1", "Building 4, floor 2"},
       {"BusinessAddress2", "Storgatan 12 Backyard entrance"},
       {"BusinessCity", "Malm\u00f6"},
       {"BusinessState", "Sk\u00e5ne"},
       {"BusinessPostal", "211 34"},
       {"BusinessCountry", "Sweden"},
       {"Organization", "Lindqvist, Berg & Partners"},
       {"Notes", "Prefers calls; not texts\\e-mails"}}}},
    {"three-cards.vcf",
     {{{"LastName", "Lee"},
       {"FirstName", "Ann"},
       {"Emails[0]", "ann@example.com"},
       {"HomePhones[0]", "111"},
       {"PhotoExtension", "jpg"}},
      {{"LastName", "Roe"},
       {"FirstName", "Ben"},
       {"Emails[0]", "ben@example.com"},
       {"HomePhones[0]", "222"}},
      {{"LastName", "Sato"},
       {"FirstName", "Cy"},
       {"Emails[0]", "cy@example.com"},
       {"PhotoExtension", "gif"}}},
     {"photo-red-8x8.jpg", nullptr, "photo-blue-4x4.gif"}},
    {"web-export-photo-address.vcf",
     {{{"FirstName", "Sof\u00eda"},
       {"LastName", "Romero"},
       {"Title", "Ingeniera de Caminos"},
       {"Role", "Direcci\u00f3n de obra"},
       {"Nickname", "Sofi"},
       {"Birthday", "1988-06-21"},
       {"Emails[0]", "sofia.romero@example.es"}},
      {{"FirstName", "Tom\u00e1s"}, {"LastName", "Ruiz"}, {"Emails[0]", "tomas@example.es"}}}},
    {"japanese-name.vcf",
     {{{"LastName", "\u5c71\u7530"},
       {"FirstName", "\u592a\u90ce"},
       {"Organization", "\u682a\u5f0f\u4f1a\u793e\u30b5\u30f3\u30d7\u30eb"},
       {"Mobile", "090-5555-0123"},
       {"Emails[0]", "taro.yamada@example.jp"}}}},
    {"vcard-4.0-quoted-parameters.vcf",
     {{{"FirstName", "Sherlock"},
       {"LastName", "Holmes"},
       {"HomeAddress1", "221B Baker Street"},
       {"HomeCity", "London"},
       {"HomePostal", "NW1"},
       {"HomeCountry", "United Kingdom"},
       {"Mobile", "+44-555-555-6666"},
       {"Emails[0]", "sherlock@bakerstreet.example"}}}},
    {"unnamed-cards.vcf",
     {{{"Emails[0]", "first@example.com"}}, {{"Emails[0]", "second@example.com"}}}},
    {"two-cards.vcf",
     {{{"FirstName", "Ann"},
       {"LastName", "Lee"},
       {"Emails[0]", "ann@example.com"},
       {"HomePhones[0]", "111"},
       {"PhotoExtension", "jpg"}},
      {{"FirstName", "Ben"},
       {"LastName", "Roe"},
       {"Emails[0]", "ben@example.com"},
       {"HomePhones[0]", "222"},
       {"PhotoExtension", "gif"}}},
     {"photo-green-8x8.jpg", "photo-blue-4x4.gif"}},
};

// gtest accepts only letters, digits and underscores in instance names, so a fixture name with its
// dots and dashes goes through testName rather than being used as it stands.
INSTANTIATE_TEST_SUITE_P(Files, ExportTest, ::testing::ValuesIn(Exports), [](const auto& info) {
    return testing_support::testName(info.param.file);
});

} // namespace
