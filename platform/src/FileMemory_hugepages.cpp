#include "platform/FileMemory.h"

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace cardpress {

namespace {

constexpr std::size_t LargePage = std::size_t{2} << 20;
// Below this a block is not worth a mapping of its own: the heap serves it from pages it
// already has.
constexpr std::size_t MappedFrom = 2 * LargePage;

std::size_t wholeLargePages(std::size_t bytes) {
    return (bytes + LargePage - 1) / LargePage * LargePage;
}

// Large blocks are mappings of their own, asked to be backed by large pages: a few dozen
// faults for a file of 80 MB instead of twenty thousand. Without large pages (switched off on
// the system) the mapping works with small ones, as the heap would.
class LargePageMemory : public std::pmr::memory_resource {
private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (bytes < MappedFrom)
            return heap().allocate(bytes, alignment);
        const std::size_t mapped = wholeLargePages(bytes);
        void* block =
            mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        madvise(block, mapped, MADV_HUGEPAGE);
        return block;
    }

    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override {
        if (bytes < MappedFrom)
            heap().deallocate(block, bytes, alignment);
        else
            munmap(block, wholeLargePages(bytes));
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    static std::pmr::memory_resource& heap() { return *std::pmr::new_delete_resource(); }
};

} // namespace

std::pmr::memory_resource& fileMemory() {
    static LargePageMemory memory;
    return memory;
}

} // namespace cardpress
