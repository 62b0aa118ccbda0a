/*
 * Tests for conversion::writePhotoFile, which writes a parsed contact's photo bytes followed by
 * CRLF into runTempFolder(), under the source file's name with an extension for the photo kind,
 * and returns that path or an empty string when there is no photo. A PagePhotoPaths passed through
 * every call for one page records the paths written, so a second source with the same name gets a
 * numbered file, and a contact with the same photo reuses an earlier file that still holds it.
 * Fixtures are copied under chosen names with copyAs, because the source name decides the photo's
 * name.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <string>

#include "ContactText.h"
#include "FakeDialogs.h"
#include "Sandbox.h"
#include "conversion/PhotoFile.h"
#include "platform/ErrorReport.h"
#include "platform/TempFolder.h"

using namespace cardpress;

namespace fs = std::filesystem;
using testing_support::fixturePath;
using testing_support::makeTempDir;
using testing_support::readFileBytes;

namespace {

// The photo bytes of a card, as its parsed record holds them.
Contact parsed(const std::string& path) {
    Contact contact;
    // Throws AppError for a card that cannot be read, after filling in what it could.
    testing_support::readContactFile(contact, path);
    return contact;
}

// A copy of a fixture under a chosen name in a fresh folder.
std::string copyAs(const std::string& fixture, const std::string& name) {
    const std::string path = makeTempDir("photo-src") + "/" + name;
    // A fresh folder for each copy, so two sources can share a name and still be separate files.
    fs::copy_file(fixturePath(fixture), path);
    return path;
}

const std::string AnnCard = "contact-ann-lee-2.1-jpeg-photo.vcf";
const std::string BoCard = "contact-bo-chen-3.0-grouped-photo.vcf";

} // namespace

TEST(WritePhotoFile, WritesThePhotoBytesAndALineEndIntoThePrivateFolder) {
    const std::string source = copyAs(AnnCard, "Photo Owner.vcf");
    const Contact contact = parsed(source);
    ASSERT_FALSE(contact.photo().empty());
    conversion::PagePhotoPaths page;
    const std::string path = conversion::writePhotoFile(contact, source, page);
    // The source name minus .vcf, plus the extension of a JPEG photo.
    EXPECT_EQ(path, cardpress::runTempFolder() + "/Photo Owner.jpg");
    EXPECT_EQ(readFileBytes(path), contact.photo() + "\r\n");
    EXPECT_TRUE(page.contains(path));
}

TEST(WritePhotoFile, NamesFollowTheSourceFileWithoutItsLastExtension) {
    const struct {
        const char* sourceName;
        const char* photoName;
    } cases[] = {{"x.y.vcf", "x.y.jpg"}, {".vcf", ".vcf.jpg"}, {"noext", "noext.jpg"}};
    for (const auto& c : cases) {
        const std::string source = copyAs(AnnCard, c.sourceName);
        conversion::PagePhotoPaths page;
        EXPECT_EQ(conversion::writePhotoFile(parsed(source), source, page),
                  cardpress::runTempFolder() + "/" + c.photoName);
    }
}

TEST(WritePhotoFile, ReplacesAPhotoFileLeftFromBefore) {
    const std::string source = copyAs(AnnCard, "Left Over.vcf");
    const std::string stale = cardpress::runTempFolder() + "/Left Over.jpg";
    // Longer than the new photo, so a write that did not truncate would leave trailing dots and
    // fail the byte comparison below.
    testing_support::writeFileBytes(stale, "an older, longer photo file than the new one......"
                                           "..................................................."
                                           "..................................................."
                                           "..................................................."
                                           "...................................................");
    const Contact contact = parsed(source);
    conversion::PagePhotoPaths page;
    EXPECT_EQ(conversion::writePhotoFile(contact, source, page), stale);
    EXPECT_EQ(readFileBytes(stale), contact.photo() + "\r\n");
}

// Two contacts on one page whose sources share a base name each keep their own photo.
TEST(WritePhotoFile, SameNameOnOnePageGetsANumberedFile) {
    const std::string first = copyAs(AnnCard, "card.vcf");
    const std::string second = copyAs(BoCard, "card.vcf");
    const Contact ann = parsed(first);
    const Contact bo = parsed(second);
    conversion::PagePhotoPaths page;
    const std::string annPhoto = conversion::writePhotoFile(ann, first, page);
    const std::string boPhoto = conversion::writePhotoFile(bo, second, page);
    EXPECT_EQ(annPhoto, cardpress::runTempFolder() + "/card.jpg");
    // The second file with the same name on the page is numbered from 2.
    EXPECT_EQ(boPhoto, cardpress::runTempFolder() + "/card (2).jpg");
    EXPECT_EQ(readFileBytes(annPhoto), ann.photo() + "\r\n");
    EXPECT_EQ(readFileBytes(boPhoto), bo.photo() + "\r\n");
}

// Contacts on one page sharing a photo share its file; the file is written once.
TEST(WritePhotoFile, ThePagesContactsWithOnePhotoShareItsFile) {
    const std::string first = copyAs(AnnCard, "First Owner.vcf");
    const std::string second = copyAs(AnnCard, "Second Owner.vcf");
    conversion::PagePhotoPaths page;
    const std::string firstPhoto = conversion::writePhotoFile(parsed(first), first, page);
    const std::string secondPhoto = conversion::writePhotoFile(parsed(second), second, page);
    EXPECT_EQ(firstPhoto, cardpress::runTempFolder() + "/First Owner.jpg");
    EXPECT_EQ(secondPhoto, firstPhoto);
    // The second contact's own name never produced a file, so the photo was written only once.
    EXPECT_FALSE(fs::exists(cardpress::runTempFolder() + "/Second Owner.jpg"));
}

// A shared file is taken only when it still holds the photo: one changed since (here by hand)
// is not shown for another contact.
TEST(WritePhotoFile, AFileNoLongerHoldingThePhotoIsNotShared) {
    const std::string first = copyAs(AnnCard, "Changed Owner.vcf");
    const std::string second = copyAs(AnnCard, "Other Owner.vcf");
    conversion::PagePhotoPaths page;
    const std::string firstPhoto = conversion::writePhotoFile(parsed(first), first, page);
    const Contact other = parsed(second);
    // Same length as a written photo with its CRLF, but different bytes, so sharing must compare
    // contents and not only the size.
    testing_support::writeFileBytes(firstPhoto, std::string(other.photo().size() + 2, 'x'));
    const std::string secondPhoto = conversion::writePhotoFile(other, second, page);
    // Because the earlier file no longer matches, the second contact gets a file under its own
    // name.
    EXPECT_EQ(secondPhoto, cardpress::runTempFolder() + "/Other Owner.jpg");
    EXPECT_EQ(readFileBytes(secondPhoto), other.photo() + "\r\n");
}

TEST(WritePhotoFile, NoFileForAContactWithoutPhoto) {
    const Contact contact = testing_support::contactFromLines("N:Lee;Ann\r\n");
    conversion::PagePhotoPaths page;
    EXPECT_EQ(conversion::writePhotoFile(contact, "/cards/No Photo Here.vcf", page), "");
    EXPECT_FALSE(fs::exists(cardpress::runTempFolder() + "/No Photo Here.jpg"));
    // A contact without a photo leaves the page's record untouched.
    EXPECT_TRUE(page.empty());
}

// A photo that could not be decoded leaves the kind set but no bytes: no file, no image.
TEST(WritePhotoFile, NoFileForAPhotoThatCouldNotBeDecoded) {
    const std::string source = copyAs("broken-photo.vcf", "Broken Photo.vcf");
    Contact contact;
    // Parsing fails on the photo but still fills in the rest of the contact, which is what the
    // writer is given.
    EXPECT_THROW(testing_support::readContactFile(contact, source), AppError);
    ASSERT_TRUE(contact.photo().empty());
    conversion::PagePhotoPaths page;
    EXPECT_EQ(conversion::writePhotoFile(contact, source, page), "");
    EXPECT_FALSE(fs::exists(cardpress::runTempFolder() + "/Broken Photo.jpg"));
    EXPECT_FALSE(fs::exists(cardpress::runTempFolder() + "/Broken Photo.gif"));
}

TEST(WritePhotoFile, GifKindGivesAGifFileAndOtherKindsNone) {
    const std::string gifData = readFileBytes(fixturePath("photo-blue-4x4.gif"));
    const std::string dir = makeTempDir("gif");
    // A GIF by address-form header whose data is Base64 text, ending in "==".
    const std::string b64 =
        QByteArray::fromStdString(gifData + std::string((3 - gifData.size() % 3 + 1) % 3, '\0'))
            .toBase64()
            .toStdString();
    // The padding adds (3 - n % 3 + 1) % 3 zero bytes to the n GIF bytes, so the total leaves
    // remainder 1 when divided by 3: for n = 9 one byte is added, for n = 10 none, for n = 11 two.
    // Base64 of such a length always ends in "==".
    testing_support::writeFileBytes(dir + "/Gif Owner.vcf",
                                    "BEGIN:VCARD\r\nPHOTO;VALUE=URL;TYPE=GIF:" + b64 +
                                        "\r\nEND:VCARD\r\n");
    const Contact gif = parsed(dir + "/Gif Owner.vcf");
    ASSERT_EQ(gif.photoExtension(), "gif");
    conversion::PagePhotoPaths page;
    EXPECT_EQ(conversion::writePhotoFile(gif, dir + "/Gif Owner.vcf", page),
              cardpress::runTempFolder() + "/Gif Owner.gif");
}

// A PNG photo is written as a .png file, so the page reads it as one.
TEST(WritePhotoFile, PngKindGivesAPngFile) {
    const std::string dir = makeTempDir("png");
    const std::string png = readFileBytes(fixturePath("photo-purple-8x8.png"));
    testing_support::writeFileBytes(dir + "/Png Owner.vcf",
                                    "BEGIN:VCARD\r\nPHOTO:data:image/png;base64," +
                                        QByteArray::fromStdString(png).toBase64().toStdString() +
                                        "\r\nEND:VCARD\r\n");
    const Contact contact = parsed(dir + "/Png Owner.vcf");
    ASSERT_EQ(contact.photoExtension(), "png");
    conversion::PagePhotoPaths page;
    const std::string path = conversion::writePhotoFile(contact, dir + "/Png Owner.vcf", page);
    EXPECT_EQ(path, cardpress::runTempFolder() + "/Png Owner.png");
    // The photo is written as the decoded PNG bytes plus CRLF, not as its Base64 text.
    EXPECT_EQ(readFileBytes(path), png + "\r\n");
}

// A failing statement is reported and the next one still runs: the path was formed, so the
// caller still gets it.
TEST(WritePhotoFile, FailingWriteIsReportedUnderTheCallersLabels) {
    const std::string source = copyAs(AnnCard, "Blocked.vcf");
    const std::string blocked = cardpress::runTempFolder() + "/Blocked.jpg";
    fs::remove_all(blocked);
    // A folder at the photo's path makes the write fail while the path itself is still formed.
    fs::create_directory(blocked); // a folder where the file should go
    testing_support::FakeDialogs dialogs;
    // The trap reports failures under its location label and in the short form, without stopping
    // the remaining steps.
    cardpress::Trap trap(
        dialogs, {.location = "modVCF.ConvertVCFFileToPDF", .form = cardpress::ReportForm::Short});
    conversion::PagePhotoPaths page;
    EXPECT_EQ(
        conversion::writePhotoFile(parsed(source), source, page, conversion::Steps(trap, 114)),
        blocked);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("modVCF.ConvertVCFFileToPDF at line 118"), std::string::npos);
    // Removed so that later tests writing Blocked.jpg into the same run folder find no folder in
    // the way.
    fs::remove_all(blocked);
}
