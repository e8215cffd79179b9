// The named-operator mechanics, seen through the hand-written contains
// operator and global allocation: one carrier per evaluation, owned by the
// token and freed at the end of the full expression. (The paths by an
// exception, for both families, are facility_test.cpp's.)
#include "tests/support/CountingAllocator.h"

#include "operators/ContainsHardWay.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

namespace {

class Mechanics : public testing::Test {
protected:
    CDWordArray dwa = Fibonacci();
    CString s{L"Happy Birthday, a string too long for any small-string buffer"};
};

// Records how many allocations are live while a result is consumed.
struct LiveWhileConsumed {
    explicit LiveWhileConsumed(const AllocationWindow& counted) : window(counted) {}
    bool operator()(bool result)
    {
        live = window.Live();
        return result;
    }
    const AllocationWindow& window;
    long live = -1;
};

TEST_F(Mechanics, OneCarrierPerEvaluationFreedAtTheEndOfTheStatement)
{
    AllocationWindow window;
    LiveWhileConsumed consume(window);
    EXPECT_TRUE(consume(dwa CONTAINS_HARDWAY 8));
    EXPECT_EQ(consume.live, 1) << "the carrier lives while the result is consumed";
    EXPECT_EQ(window.Allocations(), 1);
    EXPECT_EQ(window.Live(), 0);

    EXPECT_TRUE(consume(s CONTAINS_HARDWAY L"Birth"));
    EXPECT_EQ(consume.live, 1);
    EXPECT_EQ(window.Allocations(), 2);
    EXPECT_EQ(window.Live(), 0);
}

TEST_F(Mechanics, TwoKeywordsInOneExpressionHaveTwoCarriers)
{
    AllocationWindow window;
    LiveWhileConsumed consume(window);
    EXPECT_TRUE(consume((dwa CONTAINS_HARDWAY 8) && (s CONTAINS_HARDWAY L"Birth")));
    EXPECT_EQ(consume.live, 2);
    EXPECT_EQ(window.Live(), 0);
}

TEST_F(Mechanics, ManyEvaluationsBalance)
{
    AllocationWindow window;
    int found = 0;
    for (int value = 0; value < 100; ++value) {
        found += (dwa CONTAINS_HARDWAY value) ? 1 : 0;
        found += (s CONTAINS_HARDWAY L"z") ? 1 : 0;
        found += (L"x12y" CONTAINS_HARDWAY value) ? 1 : 0;
    }
    EXPECT_EQ(found, 7 + 3); // 1, 2, 3, 5, 8, 13, 21 in the array; 1, 2, 12 in the text
    EXPECT_EQ(window.Live(), 0);
}

TEST_F(Mechanics, GroupsLikeARelationalOperator)
{
    CString report;
    report += dwa CONTAINS_HARDWAY 8 ? L"true" : L"false";
    report += dwa CONTAINS_HARDWAY 9 ? L"true" : L"false";
    EXPECT_EQ(report, L"truefalse");

    EXPECT_TRUE(L"x12y" CONTAINS_HARDWAY 10 + 2) << "arithmetic on the right binds tighter";
    EXPECT_TRUE(dwa CONTAINS_HARDWAY 4 << 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses" // the grouping is what is tested
    EXPECT_TRUE(dwa CONTAINS_HARDWAY 9 == false) << "== compares the result";
#pragma GCC diagnostic pop
    const bool both = dwa CONTAINS_HARDWAY 8 && s CONTAINS_HARDWAY L"Happy";
    EXPECT_TRUE(both);
}

TEST_F(Mechanics, ByValueCarrierCopiesThePointerNotTheText)
{
    wchar_t text[] = L"abc";
    const wchar_t* pointer = text;
    EXPECT_FALSE(pointer CONTAINS_HARDWAY L"z");
    // cppcheck-suppress unreadVariable
    text[1] = L'z'; // read when the body runs, not when the carrier was made
    EXPECT_TRUE(pointer CONTAINS_HARDWAY L"z");
}

} // namespace
