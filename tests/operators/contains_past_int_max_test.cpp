// The array contains operators over more than INT_MAX elements, without
// 8 GiB of memory: every allocation of a gigabyte or more maps one small
// memfd block over and over, so that all its pages share the same few. The
// block that begins with the element after index INT_MAX is a second one,
// so that a value stored there is nowhere else.
#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"
#include "tests/support/ReplacedAllocation.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <new>

namespace {

constexpr std::size_t kBlock = std::size_t{2} << 20;
constexpr std::size_t kAliasedFrom = std::size_t{1} << 30;
constexpr std::size_t kPastIntMax = (std::size_t{INT_MAX} + 1) * sizeof(DWORD);
static_assert(kPastIntMax % kBlock == 0);

// One live aliased mapping. A null start marks a free slot, and size is the rounded length that
// munmap needs.
struct AliasedRegion {
    void* start;
    std::size_t size;
};
AliasedRegion regions[4]; // a growing array holds two at a time
// The descriptor of the shared block, made at the first large request and kept for later ones; -1
// means not yet made.
int block = -1;

// Returns the end of regions when nothing matches. Called with null, it finds a free slot.
AliasedRegion* RegionAt(const void* start)
{
    return std::find_if(std::begin(regions), std::end(regions),
                        [start](const AliasedRegion& region) { return region.start == start; });
}

void* MapAliased(std::size_t size)
{
    if (block == -1) {
        block = memfd_create("aliased-block", 0);
        if (block == -1 || ftruncate(block, static_cast<off_t>(2 * kBlock)) != 0) {
            throw std::bad_alloc();
        }
    }
    const std::size_t mapped = (size + kBlock - 1) / kBlock * kBlock;
    void* reserved = mmap(nullptr, mapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto* start = static_cast<char*>(reserved);
    for (std::size_t offset = 0; offset < mapped; offset += kBlock) {
        const off_t blockOffset = offset == kPastIntMax ? static_cast<off_t>(kBlock) : 0;
        if (mmap(start + offset, kBlock, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED | MAP_POPULATE, block,
                 blockOffset) == MAP_FAILED) {
            munmap(start, mapped);
            throw std::bad_alloc();
        }
    }
    AliasedRegion* slot = RegionAt(nullptr);
    if (slot == std::end(regions)) {
        munmap(start, mapped);
        throw std::bad_alloc();
    }
    *slot = AliasedRegion{start, mapped};
    return start;
}

bool UnmapAliased(const void* storage)
{
    // Null is sorted out first because it would match a free slot. It then counts as not aliased
    // and ends in free, which ignores it.
    AliasedRegion* region = storage == nullptr ? std::end(regions) : RegionAt(storage);
    if (region == std::end(regions)) {
        return false;
    }
    munmap(region->start, region->size);
    *region = AliasedRegion{nullptr, 0};
    return true;
}

TEST(ContainsPastIntMax, SearchesEveryElement)
{
    CDWordArray dwa;
    const INT_PTR size = INT_PTR{INT_MAX} + 2;
    for (INT_PTR added = 0; added < size; ++added) {
        dwa.Add(1);
    }
    ASSERT_GT(dwa.GetSize(), INT_MAX);
    EXPECT_FALSE(dwa CONTAINS 2);
    EXPECT_FALSE(dwa CONTAINS_HARDWAY 2);

    dwa[size - 1] = 2;
    ASSERT_EQ(dwa[INT_MAX], 1U) << "the last element is aliased below INT_MAX";
    ASSERT_EQ(dwa[(size - 1) % static_cast<INT_PTR>(kBlock / sizeof(DWORD))], 1U)
        << "the last element is aliased below INT_MAX";
    EXPECT_TRUE(dwa CONTAINS 2);
    EXPECT_TRUE(dwa CONTAINS_HARDWAY 2);
}

} // namespace

void* replaced_allocation::Allocate(std::size_t size)
{
    if (size >= kAliasedFrom) {
        return MapAliased(size);
    }
    if (void* storage = std::malloc(size == 0 ? 1 : size)) {
        return storage;
    }
    throw std::bad_alloc();
}

void replaced_allocation::Release(void* storage) noexcept
{
    if (!UnmapAliased(storage)) {
        std::free(storage);
    }
}
