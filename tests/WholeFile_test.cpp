#include <gtest/gtest.h>

#include <string>

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "Sandbox.h"
#include "platform/WholeFile.h"

using namespace cardpress;

using testing_support::makeTempDir;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

// What was written is read back in place, and writing goes on after it: the PDF writer reads
// its pages back this way before it adds what it has to say about them.
TEST(WholeFile, GivesBackWhatWasWrittenAndWritesOn) {
    const std::string path = makeTempDir("whole") + "/out.pdf";
    WholeFile file(path);
    ASSERT_TRUE(file.create());
    const std::string pages(300 * 1024, 'p'); // more than one buffer's worth
    ASSERT_EQ(file.write(pages.data(), static_cast<qint64>(pages.size())),
              static_cast<qint64>(pages.size()));
    EXPECT_EQ(file.written(), pages);
    ASSERT_EQ(file.write("tail", 4), 4);
    EXPECT_EQ(file.written(), pages + "tail");
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readFileBytes(path), pages + "tail");
}

// Pages cut short by a full disk are not read back, and the earlier file stays.
TEST(WholeFile, GivesNothingBackAfterAFailedWrite) {
    const std::string path = makeTempDir("whole") + "/out.pdf";
    writeFileBytes(path, "earlier");
    WholeFile file(path);
    ASSERT_TRUE(file.create());
    {
        const testing_support::FileSizeLimit diskFull(1024);
        const std::string pages(300 * 1024, 'p');
        file.write(pages.data(), static_cast<qint64>(pages.size()));
        EXPECT_TRUE(file.written().empty());
    }
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(file.failure().empty());
    EXPECT_EQ(readFileBytes(path), "earlier");
}
