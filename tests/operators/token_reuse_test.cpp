// A named token moved into a second expression already owns the carrier of
// the first: it frees that one before it takes the new one, so nothing leaks.
#include "operators/Contains.h"
#include "tests/support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <utility>

TEST(TokenReuse, AReusedTokenFreesItsFirstCarrier)
{
    CString s(L"Happy Birthday");
    AllocationWindow window;
    {
        CQuorbixToken__op_contains token;
        EXPECT_TRUE((s < std::move(token)) > L"Birth");
        EXPECT_EQ(window.Live(), 1);
        // cppcheck-suppress accessMoved
        EXPECT_TRUE((s < std::move(token)) > L"day"); // NOLINT(bugprone-use-after-move): the reuse under test
        EXPECT_EQ(window.Allocations(), 2);
        EXPECT_EQ(window.Live(), 1);
    }
    EXPECT_EQ(window.Live(), 0);
}
