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
        // std::move(token), each time: the misuse under test.
        const auto again = [&token]() -> CQuorbixToken_containshardway&& { return std::move(token); };
        EXPECT_TRUE((s < again()) > L"Birth");
        EXPECT_TRUE((s < again()) > L"day");
        EXPECT_FALSE((L"Happy" < again()) > L"Birth");
        EXPECT_TRUE((CString(L"x21") < again()) > L"21");
        EXPECT_TRUE((dwa < again()) > 8);
        EXPECT_EQ(window.Live(), operands + 1) << "the token holds its latest carrier only";
    }
    EXPECT_EQ(window.Live(), 0);
}

} // namespace
