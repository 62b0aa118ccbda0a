/*
 * Exercises RegistryStore, a file-backed store of values under a key and a name. The tests cover
 * where its default file lives, that separate instances over one file see each other's writes,
 * lookup that ignores letter case, round trips of awkward values, and failing writes that leave
 * the file as it was. Each test builds its own file in a sandbox folder. Many tests open a fresh
 * store for each call, so no value can come from an in-memory copy. Write failures surface as
 * AppError naming the file.
 */
#include "platform/RegistryStore.h"

#include "FileSizeLimit.h"
#include "Sandbox.h"
#include "core/AppError.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace cardpress;

namespace {

// A backslash-separated key in registry style; the tests use it as one key string.
constexpr const char* WriterKey = "Software\\Quarnel PDF Writer";

TEST(RegistryStore, TheDefaultFileIsInTheUsersConfigurationFolder) {
    // With no path given, the store uses a fixed file under the user's generic configuration
    // location.
    const cardpress::RegistryStore store;
    EXPECT_EQ(
        store.filePath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
            "/Quarnel/registry.ini");
}

TEST(RegistryStore, ASecondStoreSeesWhatTheFirstWrote) {
    // The sub folder does not exist yet, so the first write has to create it.
    const std::string file = testing_support::makeTempDir("reg") + "/sub/registry.ini";
    cardpress::RegistryStore writer(file);
    const cardpress::RegistryStore reader(file);
    // A value never written reads as nullopt, which is distinct from an empty string.
    EXPECT_EQ(reader.value(WriterKey, "OutputFile"), std::nullopt);

    writer.setValue(WriterKey, "OutputFile", "/home/ann/Ann Lee.pdf");
    writer.setValue(WriterKey, "BypassSaveAs", "1");
    // The reader sees the writer's change without being reopened, so its reads cannot come from a
    // copy taken at construction.
    EXPECT_EQ(reader.value(WriterKey, "OutputFile"), "/home/ann/Ann Lee.pdf");
    EXPECT_EQ(reader.value(WriterKey, "BypassSaveAs"), "1");

    writer.setValue(WriterKey, "OutputFile", "/home/ann/contacts.pdf");
    EXPECT_EQ(reader.value(WriterKey, "OutputFile"), "/home/ann/contacts.pdf");
}

TEST(RegistryStore, KeepsKeysApartAndNamesWithoutRegardToCase) {
    cardpress::RegistryStore store(testing_support::makeTempDir("reg-keys") + "/registry.ini");
    store.setValue(WriterKey, "OutputFile", "a.pdf");
    store.setValue("Software\\Quarnel\\Printers", "Default", "Office Laser");
    // The same key and name in other letter case overwrite the first value instead of adding a
    // second one.
    store.setValue("software\\quarnel pdf writer", "outputfile", "b.pdf");
    EXPECT_EQ(store.value(WriterKey, "OutputFile"), "b.pdf");
    EXPECT_EQ(store.value("Software\\Quarnel\\Printers", "Default"), "Office Laser");
    // A name is looked up only within its own key: Default exists under the printers key, not
    // under the writer key.
    EXPECT_EQ(store.value(WriterKey, "Default"), std::nullopt);
}

TEST(RegistryStore, ValuesThatLookLikeTheFileFormatRoundTrip) {
    const std::string file = testing_support::makeTempDir("reg-odd") + "/registry.ini";
    // Holds brackets, '=', a percent escape, CR LF, a backslash and UTF-8, any of which an
    // INI-like file could misread.
    const std::string odd = "/tmp/[x]=y%20\r\nz\\w \xC3\xAB";
    cardpress::RegistryStore(file).setValue(WriterKey, "Out=[put]", odd);
    cardpress::RegistryStore(file).setValue(WriterKey, "Empty", "");
    EXPECT_EQ(cardpress::RegistryStore(file).value(WriterKey, "Out=[put]"), odd);
    // An empty value is stored and read back as "", not as missing.
    EXPECT_EQ(cardpress::RegistryStore(file).value(WriterKey, "Empty"), "");
}

TEST(RegistryStore, AStoreThatCannotBeWrittenRaisesAnErrorNamingIt) {
    const std::string dir = testing_support::makeTempDir("reg-blocked");
    testing_support::writeFileBytes(dir + "/blocker", "x");
    // The parent path is a regular file, so neither the folder nor the file can be created.
    cardpress::RegistryStore store(dir + "/blocker/registry.ini");
    try {
        store.setValue(WriterKey, "OutputFile", "a.pdf");
        FAIL() << "no error";
    } catch (const AppError& e) {
        // The message must contain the store's full path so the user can tell which file failed.
        EXPECT_NE(e.description().find(store.filePath()), std::string::npos);
    }
}

TEST(RegistryStore, AFullDiskKeepsTheValuesStoredBefore) {
    const std::string file = testing_support::makeTempDir("reg-full") + "/registry.ini";
    cardpress::RegistryStore store(file);
    store.setValue(WriterKey, "OutputFile", "/out/Ann Lee.pdf");
    // The bytes before the failing write, compared after it.
    const std::string before = testing_support::readFileBytes(file);
    {
        const testing_support::FileSizeLimit diskFull(512);
        // Inside this scope files may grow only to 512 bytes, so the 4096-character value cannot
        // be saved and setValue throws.
        EXPECT_THROW(store.setValue(WriterKey, "Note", std::string(4096, 'x')), AppError);
    }
    // The file on disk is unchanged and the earlier value still reads back, so the failed write
    // did not truncate the file in place.
    EXPECT_EQ(testing_support::readFileBytes(file), before);
    EXPECT_EQ(store.value(WriterKey, "OutputFile"), "/out/Ann Lee.pdf");
    // Exactly one entry in the folder: no temporary file is left beside the store after the failed
    // write.
    EXPECT_EQ(std::distance(
                  std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()),
                  std::filesystem::directory_iterator()),
              1);
}

TEST(RegistryStore, AStoreThatCannotBeReadKeepsItsValuesInsteadOfBeingReplaced) {
    // Permission bits do not stop root, so the unreadable case cannot be set up.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    const std::string file = testing_support::makeTempDir("reg-unreadable") + "/registry.ini";
    cardpress::RegistryStore(file).setValue(WriterKey, "BypassSaveAs", "1");
    // Writable but not readable: replacing it would succeed and lose what it held.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
    EXPECT_THROW(cardpress::RegistryStore(file).setValue(WriterKey, "OutputFile", "a.pdf"),
                 AppError);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    EXPECT_EQ(cardpress::RegistryStore(file).value(WriterKey, "BypassSaveAs"), "1");
}

TEST(RegistryStore, AReadOnlyStoreIsNotReplaced) {
    const std::string file = testing_support::makeTempDir("reg-read-only") + "/registry.ini";
    cardpress::RegistryStore(file).setValue(WriterKey, "OutputFile", "/earlier/contacts.pdf");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_THROW(cardpress::RegistryStore(file).setValue(WriterKey, "OutputFile", "a.pdf"),
                 AppError);
    EXPECT_EQ(cardpress::RegistryStore(file).value(WriterKey, "OutputFile"),
              "/earlier/contacts.pdf");
    // The failed write must also leave the file's mode as the test set it.
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_read);
}

} // namespace
