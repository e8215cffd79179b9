// The declaration facility: the generated contains operator runs the same
// allocation sequence as the hand-written one (carriers of the same sizes,
// the operand referred to and not copied), plus the nested evaluation of its
// text rows.
#include "tests/support/CountingAllocator.h"
#include "tests/support/FailEachAllocation.h"

#include "operators/Contains.h"
#include "operators/ContainsHardWay.h"

#include "tests/support/TestArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using TextCarrier = CQuorbixHelper__op_contains_leftparam_T<const wchar_t*>;
using StringCarrier = CQuorbixHelper__op_contains_leftparamref_T<CString>;
using ArrayCarrier = CQuorbixHelper__op_contains_leftparamref_T<CDWordArray>;

// Generic code can ask whether an operator applies: a misuse is invalid, a
// declared use valid.
template <class L, class R>
concept Contains = requires(L left, R right)
{
    left CONTAINS right;
};
static_assert(!Contains<double, const wchar_t*>);
static_assert(!Contains<CDWordArray&, const wchar_t*>);
static_assert(Contains<CDWordArray&, int>);
static_assert(Contains<CString, int>);
static_assert(std::is_same_v<decltype(std::declval<CDWordArray&>() CONTAINS 8), bool>);

// Long enough that a string of it is never kept in a small-string buffer.
const wchar_t* const kLongText = L"Happy 21st Birthday, a text too long for any small-string buffer";

// The evaluation has to give true, so callers pass only searches that succeed. A trace that
// overflowed would be incomplete and could look equal by accident, hence the second check.
std::vector<AllocationEvent> TraceOf(const std::function<bool()>& evaluate)
{
    AllocationTrace trace;
    const bool result = evaluate();
    EXPECT_TRUE(result);
    EXPECT_FALSE(trace.Overflowed());
    return trace.Events();
}

// Drops both the allocation and the release that carry this id and keeps the order of the rest.
std::vector<AllocationEvent> Without(const std::vector<AllocationEvent>& events, int id)
{
    std::vector<AllocationEvent> kept;
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                 [id](const AllocationEvent& event) { return event.id != id; });
    return kept;
}

// The operands that the rows read.
struct Operands {
    CDWordArray dwa = Fibonacci();
    CString s{kLongText};
};

struct RowCase {
    const char* name;
    std::function<bool(Operands&)> handWritten;
    std::function<bool(Operands&)> generated;
    std::size_t carrier; // the generated row's (outer) carrier
    bool nests;          // the generated row evaluates the string row on a temporary string
};

void PrintTo(const RowCase& row, std::ostream* os)
{
    *os << row.name;
}

// name, hand-written row, generated row, the generated carrier, whether it nests
const RowCase kRows[] = {
    {"TextInText", [](Operands&) { return kLongText CONTAINS_HARDWAY L"Birth"; },
     [](Operands&) { return kLongText CONTAINS L"Birth"; }, sizeof(TextCarrier), true},
    {"NumberInText", [](Operands&) { return kLongText CONTAINS_HARDWAY 21; },
     [](Operands&) { return kLongText CONTAINS 21; }, sizeof(TextCarrier), true},
    {"TextInString", [](Operands& o) { return o.s CONTAINS_HARDWAY L"Birth"; },
     [](Operands& o) { return o.s CONTAINS L"Birth"; }, sizeof(StringCarrier), false},
    {"ValueInArray", [](Operands& o) { return o.dwa CONTAINS_HARDWAY 8; }, [](Operands& o) { return o.dwa CONTAINS 8; },
     sizeof(ArrayCarrier), false},
};

class FacilityRows : public testing::TestWithParam<RowCase> {
protected:
    Operands operands;
};

// The same sequence as the hand-written row: one carrier made and freed,
// the operand referred to and not copied; a nesting row adds one carrier,
// alive inside the outer one.
TEST_P(FacilityRows, AllocateAsTheHandWrittenOperator)
{
    const RowCase& row = GetParam();
    const auto handWritten = TraceOf([&] { return row.handWritten(operands); });
    const auto generated = TraceOf([&] { return row.generated(operands); });

    ASSERT_FALSE(generated.empty());
    const AllocationEvent outer = generated.front();
    EXPECT_TRUE(outer.allocation);
    EXPECT_EQ(outer.size, row.carrier);
    EXPECT_FALSE(generated.back().allocation);
    EXPECT_EQ(generated.back().id, outer.id) << "the outer carrier is freed last, at the end of the statement";
    if (!row.nests) {
        const std::string carrier = std::to_string(row.carrier);
        EXPECT_EQ(TraceText(generated), "+" + carrier + " -" + carrier);
        EXPECT_EQ(TraceText(handWritten), TraceText(generated));
        return;
    }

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

// Each allocation of an evaluation failing in turn reaches the caller and
// leaves nothing allocated, in both families; the generated row fails at
// one more, its nested carrier.
TEST_P(FacilityRows, EveryFailedAllocationLeavesNothingAllocated)
{
    const RowCase& row = GetParam();
    const long handWritten = FailEachAllocation([&] { return row.handWritten(operands); });
    const long generated = FailEachAllocation([&] { return row.generated(operands); });
    EXPECT_EQ(generated, handWritten + (row.nests ? 1 : 0));
    if (!row.nests) {
        EXPECT_EQ(handWritten, 1) << "the carrier only";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FacilityRows, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<RowCase>& param) { return std::string(param.param.name); });

TEST(Facility, ThrowingConsumerStillFreesBothFamiliesCarriers)
{
    struct Refused {};
    auto refuse = [](bool) -> bool { throw Refused(); };
    Operands o;
    AllocationWindow window;
    EXPECT_THROW(refuse((o.dwa CONTAINS 8) && (o.s CONTAINS_HARDWAY L"Birth")), Refused);
    EXPECT_EQ(window.Allocations(), 2);
    EXPECT_EQ(window.Live(), 0);
}

} // namespace
