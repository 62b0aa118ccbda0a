#include "platform/FileMemory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

constexpr std::size_t MegaByte = std::size_t{1} << 20;

} // namespace

// Blocks of every size a file may need, small ones from the heap and large ones mapped, hold
// every byte written to them and go back whole.
TEST(FileMemory, BlocksOfEverySizeHoldTheirBytes) {
    std::pmr::memory_resource& memory = cardpress::fileMemory();
    for (const std::size_t size :
         {std::size_t{1}, 4 * MegaByte - 1, 4 * MegaByte, 9 * MegaByte + 1}) {
        auto* block = static_cast<unsigned char*>(memory.allocate(size, 1));
        for (std::size_t i = 0; i < size; i += 4093)
            block[i] = static_cast<unsigned char>(i % 251);
        block[size - 1] = 7;
        bool kept = block[size - 1] == 7;
        for (std::size_t i = 0; i + 1 < size; i += 4093)
            kept = kept && block[i] == static_cast<unsigned char>(i % 251);
        EXPECT_TRUE(kept) << size;
        memory.deallocate(block, size, 1);
    }
}
