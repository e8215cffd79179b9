// A named token passed to operator< again through std::move, in either
// family: it holds one carrier at a time, freeing the one of the expression
// before, so nothing leaks.
#include "tests/support/CountingAllocator.h"

#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"
#include "platform/MemoryException.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

template <class Token>
class TokenReuse : public testing::Test {};

using Tokens = testing::Types<CQuorbixToken__op_contains, CQuorbixToken_containshardway>;
TYPED_TEST_SUITE(TokenReuse, Tokens);

TYPED_TEST(TokenReuse, KeepsOnlyItsLatestCarrier)
{
    AllocationWindow window;
    {
        CString s(L"Happy Birthday");
        CDWordArray dwa = Fibonacci();
        const long operands = window.Live();
        TypeParam token;
        // std::move(token), each time: the misuse under test.
        const auto again = [&token]() -> TypeParam&& { return std::move(token); };
        EXPECT_TRUE((s < again()) > L"Birth");
        EXPECT_EQ(window.Live(), operands + 1);
        EXPECT_TRUE((s < again()) > L"day");
        EXPECT_EQ(window.Live(), operands + 1) << "the first carrier was not freed";
        EXPECT_FALSE((L"Happy" < again()) > L"Birth");
        EXPECT_TRUE((CString(L"x21") < again()) > L"21");
        EXPECT_TRUE((dwa < again()) > 8);
        EXPECT_EQ(window.Live(), operands + 1) << "the token holds its latest carrier only";
    }
    EXPECT_EQ(window.Live(), 0);
}

// The carrier of the expression before is freed first; when the new one
// cannot be made, the token must hold neither.
TYPED_TEST(TokenReuse, WhoseNextCarrierCannotBeMadeFreesTheFirstOnce)
{
    AllocationWindow window;
    {
        CString s(L"Happy Birthday");
        TypeParam token;
        const auto again = [&token]() -> TypeParam&& { return std::move(token); };
        EXPECT_TRUE((s < again()) > L"Birth");
        const ScopedAllocationFailure failure(1);
        EXPECT_THROW(static_cast<void>((s < again()) > L"day"), CMemoryException);
    }
    EXPECT_EQ(window.Live(), 0);
    EXPECT_EQ(window.Releases(), window.Allocations()) << "a carrier was freed twice or never";
}

} // namespace
