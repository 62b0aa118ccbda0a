#include "platform/PdfWriterLoan.h"

#include "Sandbox.h"
#include "platform/PdfWriterLock.h"
#include "platform/PrinterSelection.h"
#include "platform/Printers.h"
#include "platform/RegistryStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

using namespace cardpress;

namespace {

constexpr const char* PrintersKey = "Software\\Quarnel\\Printers";

// Another process's attempt at the lock: a descriptor of its own on the lock file.
bool anotherProcessCouldLock(const std::string& registryFile) {
    const int fd = ::open(PdfWriterLock::lockFilePath(registryFile).c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
}

TEST(PdfWriterLock, ShutsOutOtherHoldersUntilItsLastHolderInTheProcessLetsGo) {
    const std::string store = testing_support::makeTempDir("lock") + "/Quarnel/registry.ini";
    {
        const PdfWriterLock lock(store);
        EXPECT_FALSE(anotherProcessCouldLock(store));
        {
            // The window closing in the middle of its own job takes it again at once.
            const PdfWriterLock again(store);
        }
        EXPECT_FALSE(anotherProcessCouldLock(store));
    }
    EXPECT_TRUE(anotherProcessCouldLock(store));
}

struct LoanTest : ::testing::Test {
    std::string store = testing_support::makeTempDir("loan") + "/registry.ini";
    RegistryStore registry{store};
    std::unique_ptr<Printers> printers = makeSystemPrinters(registry);

    std::optional<std::string> storedDefault() const {
        return RegistryStore(store).value(PrintersKey, "Default");
    }
};

TEST_F(LoanTest, GivesBackTheUsersPrinterEvenOneNotInstalledRightNow) {
    registry.setValue(PrintersKey, "Default", "Office_Laser");
    {
        const PdfWriterLoan loan(*printers, registry);
        ASSERT_TRUE(files::makeDefaultPrinter(*printers, PdfPrinterName));
        EXPECT_EQ(storedDefault(), PdfPrinterName);
    }
    EXPECT_EQ(storedDefault(), "Office_Laser");
}

TEST_F(LoanTest, ARunKilledDuringItsJobCostsTheUserNothing) {
    // What a run killed in the middle of its job leaves in the store.
    registry.setValue(PrintersKey, "Default", PdfPrinterName);
    registry.setValue(PrintersKey, "UserPrinter", "Office_Laser");

    // The next run at start does not take the PDF writer for the user's printer...
    EXPECT_EQ(files::findStartupPrinter(*printers), std::nullopt);
    {
        // ...and its first job gives back the one kept.
        const PdfWriterLoan next(*printers, registry);
        EXPECT_EQ(next.userPrinter(), "Office_Laser");
        ASSERT_TRUE(files::makeDefaultPrinter(*printers, PdfPrinterName));
    }
    EXPECT_EQ(storedDefault(), "Office_Laser");
}

} // namespace
