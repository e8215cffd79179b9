// The declaration facility: the generated contains operator runs the same
// allocation sequence as the hand-written one (carriers of the same sizes,
// the operand referred to and not copied), plus the nested evaluation of its
// text rows.
#include "tests/support/CountingAllocator.h"
#include "tests/support/FailEachAllocation.h"

#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"
#include "platform/MemoryException.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <functional>
#include <type_traits>

namespace {

using TextCarrier = CQuorbixHelper__op_contains_leftparam_T<const wchar_t*>;
using StringCarrier = CQuorbixHelper__op_contains_leftparamref_T<CString>;

// Generic code can ask whether an operator applies: a misuse is invalid, a
// declared use valid.
template <class L, class R>
concept Contains = requires(L left, R right) { left CONTAINS right; };
static_assert(!Contains<double, const wchar_t*>);
static_assert(!Contains<CDWordArray&, const wchar_t*>);
static_assert(Contains<CDWordArray&, int>);
static_assert(Contains<CString, int>);
static_assert(std::is_same_v<decltype(std::declval<CDWordArray&>() CONTAINS 8), bool>);

// Long enough that a string of it is never kept in a small-string buffer.
const wchar_t* const kLongText = L"Happy 21st Birthday, a text too long for any small-string buffer";

std::vector<AllocationEvent> TraceOf(const std::function<bool()>& evaluate)
{
    AllocationTrace trace;
    const bool result = evaluate();
    EXPECT_TRUE(result);
    EXPECT_FALSE(trace.Overflowed());
    return trace.Events();
}

std::vector<AllocationEvent> Without(const std::vector<AllocationEvent>& events, int id)
{
    std::vector<AllocationEvent> kept;
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                 [id](const AllocationEvent& event) { return event.id != id; });
    return kept;
}

class Facility : public testing::Test {
protected:
    CDWordArray dwa = Fibonacci();
    CString s{kLongText};
};

TEST_F(Facility, ByReferenceRowsAllocateExactlyAsTheHandWrittenOperator)
{
    const auto handWritten = TraceOf([&] { return s CONTAINS_HARDWAY L"Birth"; });
    EXPECT_EQ(TraceText(handWritten), "+" + std::to_string(sizeof(StringCarrier)) + " -" +
                                          std::to_string(sizeof(StringCarrier)));
    EXPECT_EQ(TraceText(TraceOf([&] { return s CONTAINS L"Birth"; })), TraceText(handWritten));
    EXPECT_EQ(TraceText(TraceOf([&] { return dwa CONTAINS 8; })),
              TraceText(TraceOf([&] { return dwa CONTAINS_HARDWAY 8; })));
}

struct TextRowCase {
    const char* name;
    std::function<bool()> handWritten;
    std::function<bool()> generated;
};

class FacilityTextRows : public Facility, public testing::WithParamInterface<int> {
protected:
    TextRowCase Row() const
    {
        if (GetParam() == 1) {
            return {"TextInText", [] { return kLongText CONTAINS_HARDWAY L"Birth"; },
                    [] { return kLongText CONTAINS L"Birth"; }};
        }
        return {"NumberInText", [] { return kLongText CONTAINS_HARDWAY 21; }, [] { return kLongText CONTAINS 21; }};
    }
};

TEST_P(FacilityTextRows, AddOneNestedCarrierAliveInsideTheOuterOne)
{
    const TextRowCase row = Row();
    const auto handWritten = TraceOf(row.handWritten);
    const auto generated = TraceOf(row.generated);

    ASSERT_FALSE(generated.empty());
    const AllocationEvent outer = generated.front();
    EXPECT_TRUE(outer.allocation);
    EXPECT_EQ(outer.size, sizeof(TextCarrier));
    EXPECT_FALSE(generated.back().allocation);
    EXPECT_EQ(generated.back().id, outer.id) << "the outer carrier is freed last, at the end of the statement";

    int nested = -1;
    for (const AllocationEvent& event : generated) {
        if (event.allocation && event.size == sizeof(StringCarrier)) {
            EXPECT_EQ(nested, -1) << "one nested carrier only";
            nested = event.id;
        }
    }
    ASSERT_NE(nested, -1) << TraceText(generated);
    const auto nestedEvents = std::count_if(generated.begin(), generated.end(),
                                            [nested](const AllocationEvent& event) { return event.id == nested; });
    EXPECT_EQ(nestedEvents, 2) << "allocated and freed between the outer carrier's allocation and release";
    EXPECT_EQ(TraceText(Without(generated, nested)), TraceText(handWritten))
        << "otherwise the same sequence: " << TraceText(generated);
}

INSTANTIATE_TEST_SUITE_P(Rows, FacilityTextRows, testing::Values(1, 2),
    [](const testing::TestParamInfo<int>& param) { return param.param == 1 ? "TextInText" : "NumberInText"; });

TEST_F(Facility, EveryFailedAllocationLeavesNothingAllocated)
{
    EXPECT_EQ(FailEachAllocation([&] { return kLongText CONTAINS L"Birth"; }),
              FailEachAllocation([&] { return kLongText CONTAINS_HARDWAY L"Birth"; }) + 1);
    EXPECT_EQ(FailEachAllocation([&] { return kLongText CONTAINS 21; }),
              FailEachAllocation([&] { return kLongText CONTAINS_HARDWAY 21; }) + 1);
    EXPECT_EQ(FailEachAllocation([&] { return s CONTAINS L"Birth"; }), 1);
    EXPECT_EQ(FailEachAllocation([&] { return dwa CONTAINS 8; }), 1);
}

TEST_F(Facility, ThrowingConsumerStillFreesBothFamiliesCarriers)
{
    struct Refused {};
    auto refuse = [](bool) -> bool { throw Refused(); };
    AllocationWindow window;
    EXPECT_THROW(refuse((dwa CONTAINS 8) && (s CONTAINS_HARDWAY L"Birth")), Refused);
    EXPECT_EQ(window.Allocations(), 2);
    EXPECT_EQ(window.Live(), 0);
}

TEST_F(Facility, LeftOperandsAreOnlyRead)
{
    EXPECT_TRUE(s CONTAINS L"21st");
    EXPECT_TRUE(s CONTAINS 21);
    EXPECT_TRUE(dwa CONTAINS 21);
    EXPECT_EQ(s, kLongText);
    EXPECT_EQ(dwa.GetSize(), 8);
}

} // namespace
