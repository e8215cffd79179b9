/*
 * Checks CDWordArray through its public calls: the index that Add returns, the refusal of an index
 * out of range, the independence of copies and moved arrays, and the state left by a growth that
 * finds no memory. The copy and range tests start from arrays built by the shared helpers. The
 * last test also counts allocations, and makes a chosen one fail, to compare the array before and
 * after.
 */
#include "platform/DWordArray.h"
#include "platform/MemoryException.h"

#include "tests/support/CountingAllocator.h"
#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(DWordArray, AddAppendsInCallOrder)
{
    CDWordArray array;
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(array.Add(7), 0);
    EXPECT_EQ(array.Add(4294967295u), 1);
    EXPECT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array[0], 7u);
    EXPECT_EQ(array[1], 4294967295u);
    array[0] = 9;
    EXPECT_EQ(array[0], 9u);
}

// The message gives the size as the upper bound, which is itself refused: with three elements,
// index 3 is outside 0..3.
struct OutsideCase {
    std::vector<DWORD> elements;
    INT_PTR index;
    const char* message;
};

class DWordArrayOutside : public testing::TestWithParam<OutsideCase> {};

// Through the array and through a const view of it.
TEST_P(DWordArrayOutside, ThrowsSayingWhichIndexAndTheRange)
{
    CDWordArray array = ArrayOf(GetParam().elements);
    // The auto& parameter deduces const for the const view, so one body exercises both forms of
    // operator[].
    const auto expectRefused = [](auto& indexed, const char* through) {
        try {
            static_cast<void>(indexed[GetParam().index]);
            ADD_FAILURE() << "no exception through " << through;
        } catch (const CInvalidArgException& failure) {
            EXPECT_STREQ(failure.what(), GetParam().message) << "through " << through;
        }
    };
    expectRefused(array, "the array");
    expectRefused(std::as_const(array), "a const view");
}

// elements, index, message
INSTANTIATE_TEST_SUITE_P(Cases, DWordArrayOutside,
                         testing::Values(OutsideCase{{}, 0, "CDWordArray: index 0 outside 0..0"},
                                         OutsideCase{{1}, 1, "CDWordArray: index 1 outside 0..1"},
                                         OutsideCase{{1, 2, 3}, 3, "CDWordArray: index 3 outside 0..3"},
                                         OutsideCase{{1, 2, 3}, -1, "CDWordArray: index -1 outside 0..3"},
                                         OutsideCase{{1, 2, 3},
                                                     INTPTR_MIN,
                                                     INTPTR_MIN == INT32_MIN
                                                         ? "CDWordArray: index -2147483648 outside 0..3"
                                                         : "CDWordArray: index -9223372036854775808 outside 0..3"}));

TEST(DWordArray, CopiesAndMovesOwnTheirElements)
{
    CDWordArray original = Fibonacci();
    CDWordArray copy(original);
    // Written after the copy was made: a shared buffer would show 99 in the copy too.
    original[0] = 99;
    EXPECT_EQ(copy[0], 1u);
    EXPECT_EQ(copy.GetSize(), 8);

    CDWordArray assigned = ArrayOf({7});
    assigned = original;
    EXPECT_EQ(assigned.GetSize(), 8);
    EXPECT_EQ(assigned[0], 99u);
    assigned = ArrayOf({4, 5});
    EXPECT_EQ(assigned.GetSize(), 2);
    EXPECT_EQ(assigned[1], 5u);
    // Assigning through a reference to itself: freeing the old elements before copying would lose
    // both.
    const CDWordArray& self = assigned;
    assigned = self;
    EXPECT_EQ(assigned.GetSize(), 2);

    CDWordArray moved(std::move(original));
    EXPECT_EQ(moved.GetSize(), 8);
    EXPECT_EQ(moved[7], 21u);
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move): moved from is empty
    EXPECT_EQ(original.GetSize(), 0);
    EXPECT_EQ(original.Add(3), 0);
}

TEST(DWordArray, FailedGrowthLeavesTheArrayAsItWas)
{
    AllocationWindow window;
    {
        CDWordArray array;
        // Raised only after Add returns, so at the throw it equals the number of elements stored.
        INT_PTR added = 0;
        bool thrown = false;
        {
            const ScopedAllocationFailure failure(2); // the second growth
            try {
                // The bound ends the loop should no growth fail; thrown then stays false and the
                // assertion below stops the test.
                for (; added < 1000; ++added) {
                    array.Add(static_cast<DWORD>(added * 3));
                }
            } catch (const CMemoryException&) {
                thrown = true;
            }
        }
        ASSERT_TRUE(thrown);
        ASSERT_EQ(array.GetSize(), added);
        for (INT_PTR i = 0; i < added; ++i) {
            EXPECT_EQ(array[i], static_cast<DWORD>(i * 3));
        }
        // A fresh window, so the growths above are not counted. The refused Add needed room, so
        // the retry must allocate exactly once; zero would mean a capacity raised without its
        // buffer.
        const AllocationWindow afterFailure;
        EXPECT_EQ(array.Add(7), added);
        EXPECT_EQ(afterFailure.Allocations(), 1) << "the array was full, and must grow";
        EXPECT_EQ(array[added], 7u);
    }
    // Read after the inner block, once the array is destroyed.
    EXPECT_EQ(window.Live(), 0);
}

} // namespace
