// A named hand-written token passed to operator< again through std::move:
// it holds one carrier at a time and frees each.
#include "tests/support/CountingAllocator.h"

#include "operators/ContainsHardWay.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(HardWayToken, ReusedThroughMoveKeepsOnlyItsLatestCarrier)
{
    AllocationWindow window;
    {
        CString s(L"Happy Birthday");
        CDWordArray dwa = Fibonacci();
        const long operands = window.Live();
        CQuorbixToken_containshardway token;
        // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move): the misuse under test
        EXPECT_TRUE((s < std::move(token)) > L"Birth");
        EXPECT_TRUE((s < std::move(token)) > L"day");
        EXPECT_FALSE((L"Happy" < std::move(token)) > L"Birth");
        EXPECT_TRUE((CString(L"x21") < std::move(token)) > L"21");
        EXPECT_TRUE((dwa < std::move(token)) > 8);
        // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
        EXPECT_EQ(window.Live(), operands + 1) << "the token holds its latest carrier only";
    }
    EXPECT_EQ(window.Live(), 0);
}

} // namespace
